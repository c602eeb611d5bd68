/*
 * Carries the behaviour every history window shares, with the subclass supplying its controls and
 * table description. Load takes the owner's caption and ID, selects the owner's rows, copies the
 * owner's boxes, fills the pick list and opens editing. Each load step runs even after an earlier
 * failure. Unload stores the size, copies back while editing and restores EditMode. Add and Remove
 * pass the window's data control and grid to the owner-rows steps.
 */
#include "members/history_window.h"

#include <utility>

#include "members/owner_rows.h"
#include "members/person_lookups.h"
#include "members/person_title.h"
#include "platform/db/database.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control.h"
#include "platform/forms/data_control.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {
namespace {

constexpr int kEnter = 13;
constexpr int kCtrlE = 5;

}  // namespace

HistoryWindow::HistoryWindow(std::string className, HistoryTable table)
    : Form(std::move(className)), table_(std::move(table)) {
    // Lets the window see keys typed into any of its controls, which the Enter and Ctrl+E check
    // needs.
    SetKeyPreview(true);
}

bool HistoryWindow::OwnerIsScout() const {
    return quill::OwnerIsScout(table_.owner);
}

void HistoryWindow::Form_Load() {
    SharedState& state = shared();
    // Kept so unload can tell whether editing was opened inside this window.
    state.EditModeAtOpen = state.EditMode;
    runtime::CarryOn steps;
    steps.step([this] { sizeWindowOnLoad(*this); });
    steps.step([this] { TakeOwner(); });
    steps.step([this] { SelectOwnerRows(); });
    steps.step([this] { CopyFromOwner(OwnerBoxes(table_.owner)); });
    steps.step([this] { FillPickList(); });
    steps.step([this] { EnableSubRecordEditing(); });
    ReportErrorEncountered(steps);
}

void HistoryWindow::TakeOwner() {
    const PersonBoxes owner = OwnerBoxes(table_.owner);
    SetCaption(PersonBaseTitle(table_.captionPrefix, owner.FirstName.Text(), owner.MiddleName.Text(),
                               owner.LastName.Text()));
    OwnerID = owner.ID.Text();
}

void HistoryWindow::SelectOwnerRows() {
    const OwnerRowsStatement& rows = OwnerIsScout() ? table_.scoutRows : table_.adultRows;
    // The ID passes through OwnerIdNumber, so only a number reaches the statement: ID text "42"
    // gives the text before the owner, then 42, then the text after.
    RowsControl().SetRecordSource(rows.beforeOwner + std::to_string(OwnerIdNumber(OwnerID)) +
                                  rows.afterOwner);
    RowsControl().Refresh();
}

void HistoryWindow::FillPickList() {
    forms::ComboBox* names = PickList();
    const std::string& table = OwnerIsScout() ? table_.scoutPickList : table_.adultPickList;
    // Without a combo or a table name, no database is opened.
    if (names == nullptr || table.empty()) {
        return;
    }
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    quill::FillPickList(database, *names, table);
    database.Close();
}

void HistoryWindow::EnableSubRecordEditing() {
    // Does nothing outside edit mode, so calling it again once editing is open only re-enables the
    // same controls.
    if (!shared().EditMode) {
        return;
    }
    Grid().SetAllowUpdate(true);
    for (forms::Control* control : EditingControls()) {
        control->SetEnabled(true);
    }
}

void HistoryWindow::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == kEnter || KeyAscii == kCtrlE) {
        shared().EditMode = true;
        // KeyAscii keeps its value; the key is not consumed here.
        EnableSubRecordEditing();
    }
}

// Closing reports nothing: a failing step is passed over so that the window always closes.
void HistoryWindow::Form_Unload(int& /*Cancel*/) {
    SharedState& state = shared();
    runtime::CarryOn quietly;
    quietly.step([this] { storeWindowSizeOnUnload(*this); });
    if (state.EditMode) {
        quietly.step([this] {
            PersonBoxes owner = OwnerBoxes(table_.owner);
            CopyToOwner(owner);
        });
    }
    // Turns EditMode off only when it was off at load, so a window opened in edit mode leaves it
    // on.
    if (!state.EditModeAtOpen) {
        state.EditMode = false;
    }
}

void HistoryWindow::RefuseEntry(const std::string& message, const std::string& title, forms::Control& field) {
    quill::RefuseEntry(message, title, field);
}

void HistoryWindow::AddRow(const std::vector<EntryText>& entries, const std::function<void()>& resetEntries) {
    AddOwnerRow(RowsControl(), Grid(), OwnerID, entries, resetEntries);
}

void HistoryWindow::RemoveCurrentRow() {
    RemoveCurrentOwnerRow(RowsControl(), Grid());
}

}  // namespace quill
