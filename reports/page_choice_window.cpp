/*
 * Builds and runs a book-printing window from an InformationBook description. The constructor lays
 * out one check box and one Yes/No list per section, then the buttons and a hidden wait label.
 * Form_Load copies the shared selection formula and loads the saved choices, writing the file with
 * all-ticked defaults when it is missing. Print turns each section's box and choice into two
 * report parameters, lets the subclass add parameters and fill its work table, runs the report,
 * then blanks every parameter field it may have set.
 */
#include "reports/page_choice_window.h"

#include <algorithm>
#include <filesystem>

#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/report/report.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/main_window_controls.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {
namespace {

// Box lines are compared whole: only a line exactly equal to kTicked loads as ticked, and anything
// else loads as clear.
constexpr const char* kTicked = " 1 ";
constexpr const char* kClear = " 0 ";
constexpr const char* kNewPage = "Yes";
constexpr int kNewPageIndexOffset = 21;  // "sectnp" n stands at index 21 + n in both books

// Layout, in twips.
constexpr double kMargin = 120;
constexpr double kHeadingTop = 600;
constexpr double kFirstRowTop = 960;
// Rows sit 360 apart and are 300 high, which leaves 60 twips between rows.
constexpr double kRowPitch = 360;
constexpr double kRowHeight = 300;
constexpr double kChoiceWidth = 975;
constexpr double kNewPageHeadingWidth = 1440;

std::string spelled(bool value) {
    return value ? "True" : "False";
}

std::filesystem::path inWorkingFolder(const std::string& name) {
    return runtime::resolveInCurrentFolder(name);
}

}  // namespace

// Example: section 3, ticked, with no new page, sets index 2 to "sect3;True;TRUE" and index 24 to
// "sectnp3;False;TRUE".
void AddSectionParameters(ReportRequest& request, int section, bool chosen, bool newPage) {
    const std::string n = std::to_string(section);
    request.parameters[section - 1] = "sect" + n + ";" + spelled(chosen) + ";TRUE";
    request.parameters[kNewPageIndexOffset + section] = "sectnp" + n + ";" + spelled(newPage) + ";TRUE";
}

PageChoiceWindow::PageChoiceWindow(const std::string& windowName, InformationBook book)
    : Form(windowName), book_(std::move(book)) {
    SetCaption(book_.caption);
    designClientSize(book_.insideWidth, book_.insideHeight);
    Label1.at(kMargin, 120, book_.insideWidth - 2 * kMargin, 375)
        .caption("Select Sections")
        .font("MS Sans Serif", 13.5, true)
        .centred();
    DesignSections();

    // Scout book, 9300 wide: a third of 8820 is 2940, so the buttons take the 1695 cap and the gap
    // is (9300 − 5085) / 4 ≈ 1054. Adult book, 4560 wide: the width is 1360 and the gap 120.
    const double buttonWidth = std::min(1695.0, (book_.insideWidth - 4 * kMargin) / 3);
    const double gap = (book_.insideWidth - 3 * buttonWidth) / 4;
    const double buttonTop = book_.insideHeight - 540;
    // Boxes take tabs 2i and choices 2i + 1, so the buttons follow the last choice. SectionCount
    // counts the boxes, so DesignSections must already have run.
    const int firstTab = 2 * SectionCount();
    cmdPrint.at(gap, buttonTop, buttonWidth, 420).caption("&Print").tab(firstTab);
    cmdSave.at(2 * gap + buttonWidth, buttonTop, buttonWidth, 420)
        .caption("&Save as Default")
        .tab(firstTab + 1);
    cmdClose.at(3 * gap + 2 * buttonWidth, buttonTop, buttonWidth, 420).caption("&Close").tab(firstTab + 2);

    wait_ = std::make_unique<forms::Label>(this, book_.waitLabel);
    // Placed just under the last row of a full column, e.g. for the scout book 960 + 11 × 360 + 60
    // = 4980.
    wait_->at(0, kFirstRowTop + book_.sectionsPerColumn * kRowPitch + 60, book_.insideWidth, 435)
        .caption("Please Wait......")
        .font("MS Sans Serif", 18, true)
        .centred()
        .hidden();

    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

// Each column: the headings "Sections" and "New Page After", then per section its box and, to its right, its
// choice.
void PageChoiceWindow::DesignSections() {
    const int count = static_cast<int>(book_.sections.size());
    // Rounds up: 22 sections at 11 per column give 2 columns, and 9 at 9 give 1.
    const int columns = (count + book_.sectionsPerColumn - 1) / book_.sectionsPerColumn;
    const double columnWidth = (book_.insideWidth - 2 * kMargin) / columns;
    for (int column = 0; column < columns; ++column) {
        const double left = kMargin + column * columnWidth;
        headings_.push_back(std::make_unique<forms::Label>(this, "lblSections" + std::to_string(column + 1)));
        headings_.back()->at(left, kHeadingTop, 1500, 255).caption("Sections").font("MS Sans Serif", 8, true);
        headings_.push_back(std::make_unique<forms::Label>(this, "lblNewPage" + std::to_string(column + 1)));
        headings_.back()
            ->at(left + columnWidth - kNewPageHeadingWidth - kMargin / 2, kHeadingTop, kNewPageHeadingWidth,
                 255)
            .caption("New Page After")
            .font("MS Sans Serif", 8, true);
    }
    for (int i = 0; i < count; ++i) {
        // Section 12 (i = 11) of the scout book lands in column 1, row 0, at top 960.
        const int column = i / book_.sectionsPerColumn;
        const double left = kMargin + column * columnWidth;
        // The choice's right edge lines up with the right edge of its column's "New Page After"
        // heading, half a margin inside the column.
        const double choiceLeft = left + columnWidth - kChoiceWidth - kMargin / 2;
        const double top = kFirstRowTop + (i % book_.sectionsPerColumn) * kRowPitch;
        const std::string n = std::to_string(i + 1);
        boxes_.push_back(std::make_unique<forms::CheckBox>(this, "chkPage" + n));
        boxes_.back()
            ->at(left, top, choiceLeft - left - kMargin, kRowHeight)
            .caption(book_.sections[i])
            .tab(2 * i);
        choices_.push_back(std::make_unique<forms::ComboBox>(this, "cmbPage" + n));
        choices_.back()
            ->at(choiceLeft, top, kChoiceWidth, kRowHeight)
            .dropDownList()
            .items({"Yes", "No"})
            .tab(2 * i + 1);
    }
}

// --- loading and unloading ---

void PageChoiceWindow::Form_Load() {
    // CarryOn keeps going after a failed step and remembers the error, so loading still runs when
    // sizing fails.
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    // Copied once here; Print uses this copy, not whatever the shared value holds later.
    formula_ = shared().ReportSelection;
    LoadPageChoices(steps);
    // A last error of file-not-found is left unreported; any other error is reported.
    if (steps.lastErrorNumber() != runtime::err::FileNotFound) {
        ReportErrorEncountered(steps);
    }
}

// Every box ticked and every choice "Yes" until the file says otherwise; a missing file is first written so.
// Each line is read in turn: when the file ends early, every remaining item takes the value of its last line.
void PageChoiceWindow::LoadPageChoices(runtime::CarryOn& steps) {
    for (int n = 1; n <= SectionCount(); ++n) {
        chkPage(n).SetValue(forms::vbChecked);
        cmbPage(n).SetText(kNewPage);
    }
    std::optional<std::vector<std::string>> lines;
    const auto open = [&] { lines = runtime::readLines(inWorkingFolder(book_.choicesFile)); };
    // Only a missing file is recreated: the defaults set above are saved, then the file is opened
    // again. Any other open failure leaves lines empty, and every read then fails.
    if (!steps.step(open) && steps.lastErrorNumber() == runtime::err::FileNotFound) {
        steps.step([this] { SavePageChoices(); });
        steps.step(open);
    }
    std::size_t next = 0;
    std::string lastRead;
    const auto readLine = [&] {
        steps.step([&] {
            if (!lines) {
                // With no file read, each read fails its step and leaves lastRead as it was.
                runtime::raise(runtime::err::BadFileNameOrNumber);
            }
            if (next >= lines->size()) {
                runtime::raise(runtime::err::InputPastEndOfFile);
            }
            lastRead = (*lines)[next++];
        });
        // A failed read returns the previous line. For example, a file holding only the box lines
        // gives every choice " 1 " or " 0 ", which is not "Yes", so every choice loads as "No".
        return lastRead;
    };
    std::vector<bool> chosen;
    for (int n = 1; n <= SectionCount(); ++n) {
        chosen.push_back(readLine() == kTicked);
    }
    // Boxes are set here, together with the choices, only after all their lines are read.
    for (int n = 1; n <= SectionCount(); ++n) {
        const bool newPage = readLine() == kNewPage;
        chkPage(n).SetValue(chosen[static_cast<std::size_t>(n - 1)] ? forms::vbChecked : forms::vbUnchecked);
        cmbPage(n).SetText(newPage ? "Yes" : "No");
    }
}

void PageChoiceWindow::Form_Unload(int& /*Cancel*/) {
    storeWindowSizeOnUnload(*this);
}

// --- handlers ---

void PageChoiceWindow::SavePageChoices() {
    // The line order matches LoadPageChoices: all boxes first, then all choices.
    std::vector<std::string> lines;
    for (int n = 1; n <= SectionCount(); ++n) {
        lines.emplace_back(chkPage(n).Value() == forms::vbChecked ? kTicked : kClear);
    }
    for (int n = 1; n <= SectionCount(); ++n) {
        // Each choice's text is written as shown, and a load compares it against "Yes".
        lines.push_back(cmbPage(n).Text());
    }
    runtime::writeLines(inWorkingFolder(book_.choicesFile), lines);
}

void PageChoiceWindow::cmdSave_Click() {
    runtime::CarryOn steps;
    steps.step([this] { SavePageChoices(); });
    ReportErrorEncountered(steps);
}

void PageChoiceWindow::cmdClose_Click() {
    Unload();
}

void PageChoiceWindow::ShowWait(bool shown) {
    // Print is disabled for as long as the wait label shows.
    cmdPrint.SetEnabled(!shown);
    wait_->SetVisible(shown);
}

// A clear section prints without a page break, whatever its choice shows. The work table is filled before
// the settings go onto the control, so a fill that fails runs no report.
void PageChoiceWindow::cmdPrint_Click() {
    ReportRun run;
    ReportRequest request{.file = book_.templateFile, .formula = formula_};
    bool anyChosen = false;
    for (int n = 1; n <= SectionCount(); ++n) {
        const bool chosen = chkPage(n).Value() == forms::vbChecked;
        AddSectionParameters(request, n, chosen, chosen && cmbPage(n).Text() == kNewPage);
        anyChosen = anyChosen || chosen;
    }
    if (!anyChosen) {
        // The answer is not used: either button returns without printing.
        Ask("You have not selected any pages", forms::vbOKCancel, "Error Box");
        return;
    }
    run.step([this] {
        ShowWait(true);
        // Lets the wait label paint before the fill runs.
        forms::DoEvents();
    });
    // Book parameters go in after the section flags; the scout book adds index 44.
    AddBookParameters(request);
    // The report prints only when the fill step succeeds.
    if (run.fill([this] { FillWorkTable(); })) {
        run.print(request);
    }
    // The wait label is hidden whether or not the report ran.
    ShowWait(false);
    run.step([this] {
        report::Report& control = MainWindow().ReportControl();
        // Blanks indices 0 through lastParameterIndex on the main window's report control,
        // covering every field this window sets: 0 to 30 for the adult book, 0 to 44 for the scout
        // book.
        for (int index = 0; index <= book_.lastParameterIndex; ++index) {
            control.SetParameterFields(index, "");
        }
    });
    run.reportFailure();
}

// The default adds nothing; the adult book keeps it.
void PageChoiceWindow::AddBookParameters(ReportRequest& /*request*/) const {}

// The default fills nothing, so the adult book prints with no work-table step.
void PageChoiceWindow::FillWorkTable() {}

}  // namespace quill
