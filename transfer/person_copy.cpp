#include "transfer/person_copy.h"

#include <vector>

#include "platform/db/field_type.h"
#include "platform/db/field_value.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"
#include "shell/list_entry.h"

namespace quill {
namespace {

using Values = std::vector<runtime::Variant>;

std::string bracketed(std::string_view name) {
    return "[" + std::string(name) + "]";
}

// The INSERT of one row: the columns named, a ? for each value.
std::string insertStatement(std::string_view table, const std::vector<std::string>& columns) {
    std::string names;
    std::string marks;
    for (const std::string& column : columns) {
        names += (names.empty() ? "" : ", ") + column;
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + bracketed(table) + " (" + names + ") VALUES (" + marks + ")";
}

runtime::Variant copiedValue(const HistoryTable& table, const db::Recordset& row, std::string_view column) {
    runtime::Variant value = row.Fields(column).Value();
    for (std::string_view emptied : table.emptyTextForNull) {
        if (value.isNull() && emptied == column) {
            return runtime::Variant(std::string());
        }
    }
    return value;
}

void copyHistoryRow(const HistoryTable& table, const db::Recordset& row, db::Database& target,
                    TargetFields& fields, long newId) {
    const db::FieldDefs& targetFields = fields.of(table.name);
    std::vector<std::string> columns{std::string(table.ownerColumn)};
    Values values{runtime::Variant(newId)};
    for (const CopiedColumns& run : table.columns) {
        if (run.optional && row.Fields(run.names.front()).Value().isNull()) {
            continue;
        }
        for (std::string_view column : run.names) {
            columns.emplace_back(column);
            values.push_back(db::ValueForField(targetFields(column), copiedValue(table, row, column)));
        }
    }
    target.Execute(insertStatement(table.name, columns), values);
}

void copyHistoryTable(const HistoryTable& table, db::Database& source, db::Database& target,
                      TargetFields& fields, long oldId, long newId, const CopyStep& step) {
    db::Recordset rows;
    step([&] {
        rows = source.OpenRecordset(
            "Select * FROM " + bracketed(table.name) + " WHERE " + std::string(table.ownerColumn) + "=?",
            Values{runtime::Variant(oldId)});
    });
    if (!rows.isOpen()) {
        return;
    }
    for (; !rows.isEOF(); rows.MoveNext()) {
        step([&] { copyHistoryRow(table, rows, target, fields, newId); });
    }
    rows.Close();
}

}  // namespace

long PersonIdOfEntry(const std::string& entry) {
    return runtime::toWholeNumber(runtime::textToNumber(IdFromEntry(entry)));
}

db::Recordset OpenPersonRow(db::Database& source, PersonKind kind, long id) {
    return source.OpenRecordset("Select * FROM " + bracketed(PersonTable(kind)) + " WHERE ID=?",
                                Values{runtime::Variant(id)});
}

const db::FieldDefs& TargetFields::of(std::string_view table) {
    auto known = tables_.find(table);
    if (known == tables_.end()) {
        known = tables_.emplace(std::string(table), target_.TableDefs(table).Fields()).first;
    }
    return known->second;
}

long CopyPersonRow(db::Recordset& personRow, db::Database& target, TargetFields& fields, PersonKind kind) {
    const std::string table(PersonTable(kind));
    const db::FieldDefs& targetFields = fields.of(table);
    std::vector<std::string> columns;
    Values values;
    for (int i = 0; i < personRow.FieldCount(); ++i) {
        const db::Field field = personRow.Fields(i);
        const db::FieldDef column = targetFields(field.Name());
        if ((column.Attributes() & db::AutoIncrField) != 0) {
            continue;
        }
        // The target's own spelling of the name enters the statement, never the file's.
        columns.push_back(bracketed(column.Name()));
        values.push_back(db::ValueForField(column, field.Value()));
    }
    target.Execute(insertStatement(table, columns), values);
    if (target.RecordsAffected() != 1) {
        runtime::raise(runtime::err::NoCurrentRecord, "The person's row was not copied.");
    }
    return static_cast<long>(target.lastInsertedId());
}

void CopyHistory(db::Database& source, db::Database& target, TargetFields& fields, PersonKind kind,
                 long oldId, long newId, const CopyStep& step) {
    for (const HistoryTable& table : HistoryTables(kind)) {
        copyHistoryTable(table, source, target, fields, oldId, newId, step);
    }
}

}  // namespace quill
