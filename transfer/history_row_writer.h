#pragma once
// Writes a person's rows of one history table into the target under her new ID: the owner column first, then
// the table's columns, an optional run (hours, an end date, a dated bridge slot) only when its first column
// holds a value, so that it otherwise stays empty in the copy. Where each column stands in the rows read is
// found once, not once a row; every value is converted to its field's type as a field write converts it.
//
// Her rows go in their order, those that write the same runs together (db::TableInsert): a thousand people
// cost SQLite a few statements each rather than one a row.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/db/table_insert.h"
#include "transfer/transfer_tables.h"
#include "window_kit/rows_by_person.h"

namespace quill {

// Runs one step of a copy: the export carries on past a failing step, the import stops at the first.
using CopyStep = std::function<void(const std::function<void()>&)>;

class HistoryRowWriter {
  public:
    // 3265 when the rows read or the target's table lack one of the table's columns.
    HistoryRowWriter(db::Database& target, const HistoryTable& table, const RowsByPerson& read);

    // Writes her rows under the new ID. Rows that cannot be written together are written each on its own,
    // each a step, so that only a failing row is left out; but when their failure undid what the target had
    // pending (db::WritesUndone), it is raised.
    void write(std::span<const PersonRow> rows, long newId, const CopyStep& step);

  private:
    struct Column {
        std::size_t place;  // in the rows read
        bool emptyTextForNull;
    };
    struct Run {
        std::vector<std::string> names;
        std::vector<Column> columns;
        bool optional;
    };
    std::uint32_t runsWritten(const PersonRow& row) const;
    db::TableInsert::Row values(const PersonRow& row, std::uint32_t runsWritten, long newId) const;
    db::TableInsert& insert(std::uint32_t runsWritten);

    db::Database& target_;
    const HistoryTable& table_;
    std::vector<Run> runs_;
    std::size_t columnCount_ = 0;                       // of all the runs
    std::map<std::uint32_t, db::TableInsert> inserts_;  // by the runs written, flagged in the bits
};

}  // namespace quill
