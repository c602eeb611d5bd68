/*
 * Adds and removes one owner's rows on a data control whose grid shows them. Each public step runs
 * its parts through CarryOn and reports the last failure with ReportErrorEncountered. A row is
 * started only after every value for it has been converted. The rows are read again only after a
 * stored or deleted row.
 */
#include "members/owner_rows.h"

#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/data_control.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"

namespace quill {
namespace {

void readRowsAgain(forms::DataControl& rows, forms::DBGrid& grid) {
    rows.Refresh();
    // The grid is bound again after the refresh so it shows the rows as now read.
    grid.ReBind();
}

// Every value is worked out before the row is started; a row whose store fails is dropped, not left pending.
void storeNewRow(forms::DataControl& rowsControl, const std::string& ownerId,
                 const std::vector<EntryText>& entries) {
    forms::DataRecordset& rows = rowsControl.Recordset();
    std::vector<std::pair<std::string, runtime::Variant>> values;
    // The owner ID is converted like any entry, so an ID the ID column cannot take raises here,
    // before AddNew.
    values.emplace_back("ID", ColumnValue(rows.Fields("ID"), ownerId));
    for (const EntryText& entry : entries) {
        values.emplace_back(entry.field, ColumnValue(rows.Fields(entry.field), entry.text));
    }
    rows.AddNew();
    try {
        for (const auto& [field, value] : values) {
            rows.Fields(field).setValue(value);
        }
        rowsControl.UpdateRecord();
    } catch (...) {
        // Cancels only a pending new row, then rethrows so AddOwnerRow sees the step fail and
        // skips reading again and resetting the entries.
        if (rows.EditMode() != db::EditMode::None) {
            rows.CancelUpdate();
        }
        throw;
    }
}

}  // namespace

void RefuseEntry(const std::string& message, const std::string& title, forms::Control& field) {
    Ask(message, forms::vbOKOnly, title);
    runtime::CarryOn steps;
    steps.step([&field] { field.SetFocus(); });
    ReportErrorEncountered(steps);
}

void AddOwnerRow(forms::DataControl& rows, forms::DBGrid& grid, const std::string& ownerId,
                 const std::vector<EntryText>& entries, const std::function<void()>& resetEntries) {
    runtime::CarryOn steps;
    if (steps.step([&] { storeNewRow(rows, ownerId, entries); })) {
        steps.step([&] { readRowsAgain(rows, grid); });
        steps.step(resetEntries);
    }
    ReportErrorEncountered(steps);
}

void RemoveCurrentOwnerRow(forms::DataControl& rowsControl, forms::DBGrid& grid) {
    runtime::CarryOn steps;
    bool deleted = false;
    steps.step([&rowsControl, &deleted] {
        forms::DataRecordset& rows = rowsControl.Recordset();
        // Both at once means no rows, so nothing is asked.
        if (rows.isBOF() && rows.isEOF()) {
            return;
        }
        if (Ask("Are You Sure?", forms::vbYesNo, "Delete") == forms::vbYes) {
            rows.Delete();
            deleted = true;
        }
    });
    if (deleted) {
        steps.step([&] { readRowsAgain(rowsControl, grid); });
    }
    ReportErrorEncountered(steps);
}

}  // namespace quill
