#pragma once
// The find dialog: the window that opened it (FindCaller) offers its fields; the user picks one, types,
// picks or dates a value, and each find button moves the caller's rows to the first, next, previous or last
// row that matches. The dialog stays open for further finds; it writes nothing.
#include <optional>
#include <string>

#include "money/find_subject.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/date_combo.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"

namespace quill {

// The direction of a find (FindDirection): 1 first, 2 next, 3 previous, 4 last.
enum class FindDirection { First = 1, Next = 2, Previous = 3, Last = 4 };

class frmFind : public forms::Form {
  public:
    frmFind();

    // --- controls ---
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::ComboBox cmbList{this, "cmbList"};
    forms::TextBox Text1{this, "Text1"};
    forms::DateCombo dteFind{this, "dteFind"};
    forms::ComboBox cmbFind{this, "cmbFind"};
    forms::CommandButton cmdFindFirst{this, "cmdFindFirst"};
    forms::CommandButton cmdFindNext{this, "cmdFindNext"};
    forms::CommandButton cmdFindPrevious{this, "cmdFindPrevious"};
    forms::CommandButton cmdFindLast{this, "cmdFindLast"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::Label Label1{this, "Label1"};

    // --- handlers ---
    void Form_Load() override;
    void cmbList_Click();
    void cmdFindFirst_Click();
    void cmdFindNext_Click();
    void cmdFindPrevious_Click();
    void cmdFindLast_Click();
    void cmdClose_Click();

  private:
    void RunFind(FindDirection direction);
    bool GuardPasses() const;
    std::string ShownValue() const;
    std::optional<FindField> ChosenField() const;
};

}  // namespace quill
