/*
 * Runs a find dialog over the fields offered by the current find subject. Form_Load fills the
 * field list from CurrentFindSubject. A click in that list swaps in the matching value box, and
 * each find button passes a direction to RunFind. RunFind checks that a field and a value are
 * present and lets the chosen field check the value. It then builds that field's criterion and
 * moves the subject's recordset with the matching Find call, saying so when nothing matches.
 * Fields are fetched from the subject again on each use, so the dialog always works from the
 * subject current at that moment.
 */
#include "money/frmFind.h"

#include <vector>

#include "platform/forms/data_control.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/date.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmFind);

namespace {

// Compared exactly with the field list's text; the date box, the date rule in GuardPasses and
// ShownValue all key on this name.
constexpr const char* kDateField = "Date";

// True only when runtime::Date::parseUs yields a value, so GuardPasses refuses any date text that
// parser cannot read.
bool holdsDate(const std::string& text) {
    return runtime::Date::parseUs(text).has_value();
}

// With no find subject the list is empty, so the field list stays empty and ChosenField finds
// nothing.
std::vector<FindField> callerFields() {
    FindSubject* subject = CurrentFindSubject();
    return subject == nullptr ? std::vector<FindField>{} : subject->FindFields();
}

}  // namespace

frmFind::frmFind() : Form("frmFind") {
    SetCaption("Find");
    // Inside, the lowest buttons with a margin below them.
    designClientSize(4890, 2265);
    Label1.at(120, 60, 4695, 435).caption("Find").centred().font("MS Sans Serif", 18, true);
    cmbList.at(120, 600, 2655, 315).tab(0);
    // The text box, date box and pick list share one place (120, 1080); cmbList_Click decides
    // which one is visible.
    Text1.at(120, 1080, 2655, 285).tab(1);
    dteFind.at(120, 1080, 2655, 315).hidden().tab(2);
    cmbFind.at(120, 1080, 2655, 315).sorted().hidden().tab(3);
    cmdFindFirst.at(3000, 600, 1815, 330).caption("&Find First").tab(4);
    cmdFindNext.at(3000, 1005, 1815, 330).caption("Find &Next").tab(5);
    cmdFindPrevious.at(3000, 1410, 1815, 330).caption("Find &Previous").tab(6);
    cmdFindLast.at(3000, 1815, 1815, 330).caption("Find &Last").tab(7);
    cmdClose.at(120, 1815, 1215, 330).caption("&Close").tab(8);

    cmbList.Click = [this] { cmbList_Click(); };
    cmdFindFirst.Click = [this] { cmdFindFirst_Click(); };
    cmdFindNext.Click = [this] { cmdFindNext_Click(); };
    cmdFindPrevious.Click = [this] { cmdFindPrevious_Click(); };
    cmdFindLast.Click = [this] { cmdFindLast_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmFind::Form_Load() {
    // Failures in either step are collected in steps and reported once by ReportErrorEncountered.
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    steps.step([this] {
        for (const FindField& field : callerFields()) {
            cmbList.AddItem(field.name);
        }
    });
    ReportErrorEncountered(steps);
}

// The value box of the chosen field: the date field for "Date", the pick list for a field with a list of
// values, the text box otherwise. The text box and the date field keep what they hold.
void frmFind::cmbList_Click() {
    runtime::CarryOn steps;
    cmbFind.SetVisible(false);
    const bool dated = cmbList.Text() == kDateField;
    dteFind.SetVisible(dated);
    Text1.SetVisible(!dated);
    // The pick list is emptied on every click so entries of the previously chosen field never stay
    // behind.
    cmbFind.Clear();
    const std::optional<FindField> field = ChosenField();
    // A PickList field overrides the date or text choice made above; its entries load inside a
    // step, so a failing entries() call is reported while the list is still shown.
    if (field && field->kind == FindValueKind::PickList) {
        steps.step([&] {
            for (const std::string& entry : field->entries()) {
                cmbFind.AddItem(entry);
            }
        });
        dteFind.SetVisible(false);
        Text1.SetVisible(false);
        cmbFind.SetVisible(true);
    }
    ReportErrorEncountered(steps);
}

void frmFind::cmdFindFirst_Click() {
    RunFind(FindDirection::First);
}

void frmFind::cmdFindNext_Click() {
    RunFind(FindDirection::Next);
}

void frmFind::cmdFindPrevious_Click() {
    RunFind(FindDirection::Previous);
}

void frmFind::cmdFindLast_Click() {
    RunFind(FindDirection::Last);
}

void frmFind::cmdClose_Click() {
    Unload();
}

// A field and a value are needed: any text in the text box or the pick list, or a valid date for "Date".
bool frmFind::GuardPasses() const {
    // Example: field "Item" with an empty text box and "Pens" in the pick list passes; an empty
    // field name fails at once.
    const std::string& field = cmbList.Text();
    if (field.empty()) {
        return false;
    }
    if (field == kDateField) {
        return holdsDate(dteFind.Text());
    }
    return !Text1.Text().empty() || !cmbFind.Text().empty();
}

// The text of the value box shown; a field name typed rather than picked keeps the box shown before.
std::string frmFind::ShownValue() const {
    // For "Date" the date box is always used, even if the pick list was left showing by an earlier
    // click.
    if (cmbList.Text() == kDateField) {
        return dteFind.Text();
    }
    if (cmbFind.Visible()) {
        return cmbFind.Text();
    }
    if (dteFind.Visible()) {
        return dteFind.Text();
    }
    return Text1.Text();
}

// The caller's field whose name the field list holds, exactly and with letter case.
std::optional<FindField> frmFind::ChosenField() const {
    // Iterates by reference over the returned copy so the match can be moved out; with duplicate
    // names the first one wins.
    for (FindField& field : callerFields()) {
        if (field.name == cmbList.Text()) {
            return std::move(field);
        }
    }
    return std::nullopt;
}

void frmFind::RunFind(FindDirection direction) {
    // A failed guard returns silently, with no message.
    if (!GuardPasses()) {
        return;
    }
    runtime::CarryOn steps;
    std::optional<FindField> field;
    // A failure in the subject's FindFields is reported, and field stays empty so no find runs.
    steps.step([&] { field = ChosenField(); });
    FindSubject* subject = CurrentFindSubject();
    if (field && subject != nullptr) {
        const std::string value = ShownValue();
        // A refusal shows its message and skips the search; only a refusal that asks for it clears
        // the text box.
        if (const std::optional<FindRefusal> refusal = field->check(value)) {
            Ask(refusal->message, forms::vbOKOnly, "Invalid Entry");
            if (refusal->clearsTextBox) {
                Text1.SetText("");
            }
        } else {
            forms::DataRecordset& rows = subject->FindRows().Recordset();
            // found is the step's success, not a match; NoMatch is read only when the Find call
            // itself ran without error.
            const bool found = steps.step([&] {
                const std::string criterion = field->criterion(value);
                switch (direction) {
                    case FindDirection::First:
                        rows.FindFirst(criterion);
                        break;
                    case FindDirection::Next:
                        rows.FindNext(criterion);
                        break;
                    case FindDirection::Previous:
                        rows.FindPrevious(criterion);
                        break;
                    case FindDirection::Last:
                        rows.FindLast(criterion);
                        break;
                }
            });
            if (found && rows.NoMatch()) {
                Ask("No Records Found", forms::vbOKOnly, "No Match");
            }
        }
    }
    ReportErrorEncountered(steps);
}

}  // namespace quill
