#include "transfer/history_row_writer.h"

#include <algorithm>

#include "platform/db/field_value.h"

namespace quill {

HistoryRowWriter::HistoryRowWriter(const HistoryTable& table, const RowsByPerson& read,
                                   const db::FieldDefs& targetFields)
    : table_(table) {
    for (const CopiedColumns& copied : table.columns) {
        Run& run = runs_.emplace_back(Run{{}, copied.optional});
        for (std::string_view name : copied.names) {
            const bool emptied = std::find(table.emptyTextForNull.begin(), table.emptyTextForNull.end(),
                                           name) != table.emptyTextForNull.end();
            run.columns.push_back({std::string(name), read.place(name), targetFields(name), emptied});
        }
    }
}

// The INSERT of a row whose runs flagged in the bits are written.
const std::string& HistoryRowWriter::statement(std::uint32_t runsWritten) {
    auto known = statements_.find(runsWritten);
    if (known == statements_.end()) {
        std::vector<std::string> columns{std::string(table_.ownerColumn)};
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            if ((runsWritten & (1U << r)) != 0) {
                for (const Column& column : runs_[r].columns) {
                    columns.push_back(column.name);
                }
            }
        }
        known = statements_.emplace(runsWritten, InsertStatement(table_.name, columns)).first;
    }
    return known->second;
}

void HistoryRowWriter::write(const PersonRow& row, db::Database& target, long newId) {
    std::uint32_t runsWritten = 0;
    std::vector<runtime::Variant> values{runtime::Variant(newId)};
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        if (run.optional && row[run.columns.front().place].isNull()) {
            continue;
        }
        runsWritten |= 1U << r;
        for (const Column& column : run.columns) {
            const runtime::Variant& value = row[column.place];
            const bool emptied = column.emptyTextForNull && value.isNull();
            values.push_back(
                db::ValueForField(column.field, emptied ? runtime::Variant(std::string()) : value));
        }
    }
    target.Execute(statement(runsWritten), values);
}

}  // namespace quill
