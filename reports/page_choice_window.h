#pragma once
// The twin windows that print the scout and the adult information book: one box per section of the book
// (print it or not) and beside it the new-page choice ("Yes" starts a new page after the section). The
// choices open from a small text file in the working folder, which "&Save as Default" rewrites: the boxes,
// one line each, " 1 " ticked or " 0 " clear, then the choices, "Yes" or "No". "&Print" runs the book for the
// people selected in the report window, passing each section's two flags as report parameters.
//
// frmSelectPages (scouts) and frmSelectPagesA (adults) give the book's sections, file and template and add
// what is their own: the scout book's spare-field parameter and its award work table.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/report_run.h"

namespace quill {

struct InformationBook {
    std::string caption;                // the window's caption
    std::vector<std::string> sections;  // the section captions, section 1 first
    int sectionsPerColumn = 0;          // the sections of the left column; the rest stand in a right one
    double insideWidth = 0;             // the inside area as designed, in twips
    double insideHeight = 0;
    std::string choicesFile;     // "pages.ini"
    std::string templateFile;    // "scoutper.rpt"
    std::string waitLabel;       // the name of the "Please Wait......" label
    int lastParameterIndex = 0;  // the parameter fields cleared after a run run from 0 to here
};

// The parameter fields of one section: "sect1;True;TRUE" at index 0 and "sectnp1;False;TRUE" at index 22.
void AddSectionParameters(ReportRequest& request, int section, bool chosen, bool newPage);

class PageChoiceWindow : public forms::Form {
  public:
    // --- controls ---
    forms::Label Label1{this, "Label1"};  // "Select Sections"
    forms::CommandButton cmdPrint{this, "cmdPrint"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::Resizer ReSize1{this, "ReSize1"};

    // Section n (from 1): its box and its new-page choice.
    forms::CheckBox& chkPage(int n) { return *boxes_.at(static_cast<std::size_t>(n - 1)); }
    forms::ComboBox& cmbPage(int n) { return *choices_.at(static_cast<std::size_t>(n - 1)); }
    forms::Label& WaitLabel() { return *wait_; }
    int SectionCount() const { return static_cast<int>(boxes_.size()); }

    // --- handlers ---
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdPrint_Click();
    void cmdSave_Click();
    void cmdClose_Click();

  protected:
    PageChoiceWindow(const std::string& windowName, InformationBook book);

    // What a book adds to the run: its own parameters, and its work table, filled right before the run.
    virtual void AddBookParameters(ReportRequest& request) const;
    virtual void FillWorkTable();

  private:
    void DesignSections();
    void LoadPageChoices(runtime::CarryOn& steps);
    // Writes the choices file from the controls as they stand, replacing it only once it is complete.
    void SavePageChoices();
    void ShowWait(bool shown);

    InformationBook book_;
    std::string formula_;  // the report window's selection formula, copied at load
    std::vector<std::unique_ptr<forms::Label>> headings_;
    std::vector<std::unique_ptr<forms::CheckBox>> boxes_;
    std::vector<std::unique_ptr<forms::ComboBox>> choices_;
    std::unique_ptr<forms::Label> wait_;
};

}  // namespace quill
