/*
 * Reads whole database tables into report Tables. The database is opened at the first read and
 * kept open; each table is read as a Table-type recordset, with its columns typed from its fields.
 * Any runtime error becomes a DatabaseUnreadable failure that names the table and the error.
 */
#include "platform/report/database_reader.h"

#include <utility>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/error.h"

namespace report {

namespace {

ValueType valueType(db::FieldType type) {
    switch (type) {
        case db::FieldType::Text:
        case db::FieldType::Memo:
            return ValueType::Text;
        case db::FieldType::DateTime:
            return ValueType::Date;
        case db::FieldType::YesNo:
            return ValueType::Boolean;
        // Any other field type is treated as a number.
        default:
            return ValueType::Number;
    }
}

Table readAll(db::Recordset& rs, const std::string& name) {
    std::vector<Column> columns;
    const int count = rs.FieldCount();
    for (int i = 0; i < count; ++i) {
        const db::Field f = rs.Fields(i);
        columns.push_back({f.Name(), valueType(f.Type())});
    }
    Table table(name, std::move(columns));
    // Each row's values are copied field by field as the recordset moves to its end, so the table
    // keeps the recordset's order.
    for (; !rs.isEOF(); rs.MoveNext()) {
        std::vector<runtime::Variant> values;
        values.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            values.push_back(rs.Fields(i).Value());
        }
        table.addRow(std::move(values));
    }
    return table;
}

}  // namespace

DatabaseReader::DatabaseReader(std::string file) : file_(std::move(file)) {}

std::shared_ptr<const Table> DatabaseReader::readTable(const std::string& name) {
    try {
        if (!database_.isOpen()) {
            database_ = db::OpenDatabase(file_);
        }
        // The name is wrapped in brackets as a quoted table name.
        db::Recordset rs = database_.OpenRecordset("[" + name + "]", db::RecordsetType::Table);
        auto table = std::make_shared<const Table>(readAll(rs, name));
        rs.Close();
        return table;
    } catch (const runtime::RuntimeError& e) {
        fail(err::DatabaseUnreadable, name + ": " + std::to_string(e.number()) + " " + e.description());
    }
}

}  // namespace report
