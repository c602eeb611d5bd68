#include "members/history_window.h"

#include <utility>

#include "members/person_lookups.h"
#include "members/person_title.h"
#include "platform/db/database.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/control.h"
#include "platform/forms/data_control.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/carry_on.h"
#include "platform/runtime/error.h"
#include "shell/error_encountered.h"
#include "shell/shared_state.h"
#include "shell/window_sizing.h"

namespace quill {
namespace {

constexpr int kEnter = 13;
constexpr int kCtrlE = 5;

}  // namespace

HistoryWindow::HistoryWindow(std::string className, HistoryTable table)
    : Form(std::move(className)), table_(std::move(table)) {
    SetKeyPreview(true);
}

bool HistoryWindow::OwnerIsScout() const {
    return quill::OwnerIsScout(table_.owner);
}

void HistoryWindow::Form_Load() {
    SharedState& state = shared();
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
    RowsControl().SetRecordSource(rows.beforeOwner + std::to_string(OwnerIdNumber(OwnerID)) +
                                  rows.afterOwner);
    RowsControl().Refresh();
}

void HistoryWindow::FillPickList() {
    forms::ComboBox* names = PickList();
    const std::string& table = OwnerIsScout() ? table_.scoutPickList : table_.adultPickList;
    if (names == nullptr || table.empty()) {
        return;
    }
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    quill::FillPickList(database, *names, table);
    database.Close();
}

void HistoryWindow::EnableSubRecordEditing() {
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
    if (!state.EditModeAtOpen) {
        state.EditMode = false;
    }
}

void HistoryWindow::RefuseEntry(const std::string& message, const std::string& title, forms::Control& field) {
    shared().MsgAnswer = forms::MsgBox(message, forms::vbOKOnly, title);
    runtime::CarryOn steps;
    steps.step([&field] { field.SetFocus(); });
    ReportErrorEncountered(steps);
}

void HistoryWindow::AddRow(const std::vector<EntryText>& entries, const std::function<void()>& resetEntries) {
    runtime::CarryOn steps;
    if (steps.step([&] { StoreNewRow(entries); })) {
        steps.step([this] { ReadRowsAgain(); });
        steps.step(resetEntries);
    }
    ReportErrorEncountered(steps);
}

// Every value is worked out before the row is started; a row whose store fails is dropped, not left pending.
void HistoryWindow::StoreNewRow(const std::vector<EntryText>& entries) {
    forms::DataRecordset& rows = RowsControl().Recordset();
    std::vector<std::pair<std::string, runtime::Variant>> values;
    values.emplace_back("ID", ColumnValue(rows.Fields("ID"), OwnerID));
    for (const EntryText& entry : entries) {
        values.emplace_back(entry.field, ColumnValue(rows.Fields(entry.field), entry.text));
    }
    rows.AddNew();
    try {
        for (const auto& [field, value] : values) {
            rows.Fields(field).setValue(value);
        }
        RowsControl().UpdateRecord();
    } catch (...) {
        if (rows.EditMode() != db::EditMode::None) {
            rows.CancelUpdate();
        }
        throw;
    }
}

void HistoryWindow::ReadRowsAgain() {
    RowsControl().Refresh();
    Grid().ReBind();
}

void HistoryWindow::RemoveCurrentRow() {
    runtime::CarryOn steps;
    bool deleted = false;
    steps.step([this, &deleted] {
        forms::DataRecordset& rows = RowsControl().Recordset();
        if (rows.isBOF() && rows.isEOF()) {
            return;
        }
        shared().MsgAnswer = forms::MsgBox("Are You Sure?", forms::vbYesNo, "Delete");
        if (shared().MsgAnswer == forms::vbYes) {
            rows.Delete();
            deleted = true;
        }
    });
    if (deleted) {
        steps.step([this] { ReadRowsAgain(); });
    }
    ReportErrorEncountered(steps);
}

}  // namespace quill
