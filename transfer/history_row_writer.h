#pragma once
// Writes a person's rows of one history table into the target under her new ID, each with the table's INSERT:
// the owner column first, then the table's columns, an optional run (hours, an end date, a dated bridge slot)
// only when its first column holds a value, so that it otherwise stays empty in the copy. Where each column
// stands in the rows read, its field in the target and each statement's text are found once, not once a
// row; every value is converted to its field's type as a field write converts it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "transfer/transfer_tables.h"
#include "window_kit/rows_by_person.h"

namespace quill {

class HistoryRowWriter {
  public:
    // 3265 when the rows read or the target's table lack one of the table's columns.
    HistoryRowWriter(const HistoryTable& table, const RowsByPerson& read, const db::FieldDefs& targetFields);

    void write(const PersonRow& row, db::Database& target, long newId);

  private:
    struct Column {
        std::string name;
        std::size_t place;   // in the rows read
        db::FieldDef field;  // in the target
        bool emptyTextForNull;
    };
    struct Run {
        std::vector<Column> columns;
        bool optional;
    };
    const std::string& statement(std::uint32_t runsWritten);

    const HistoryTable& table_;
    std::vector<Run> runs_;
    std::map<std::uint32_t, std::string> statements_;
};

}  // namespace quill
