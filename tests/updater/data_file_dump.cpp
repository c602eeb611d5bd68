/*
 * Turns a database file into text so two files, or one file before and after a run, can be
 * compared as strings: layoutOf gives one line per field and per index of each table, rowsOf one
 * line per stored row. Both open the file, walk its tables sorted by name and close it before
 * returning.
 */
#include "tests/updater/data_file_dump.h"

#include <algorithm>
#include <vector>

#include "platform/db/database.h"

namespace testsupport {

namespace {

std::string describe(const db::FieldDef& field) {
    // The field type is written as its enumerator's number, so a changed type shows as a changed
    // number.
    return field.Name() + " type " + std::to_string(static_cast<int>(field.Type())) + " size " +
           std::to_string(field.Size()) + " attributes " + std::to_string(field.Attributes()) + " default [" +
           field.DefaultValue() + "] empty " + (field.AllowZeroLength() ? "yes" : "no");
}

std::string describe(const db::IndexDef& index) {
    return "index " + index.Name() + " on " + index.Fields() + (index.Primary() ? " primary" : "") +
           (index.Unique() ? " unique" : "");
}

std::string describe(const db::TableDef& table) {
    std::vector<std::string> lines;
    for (const db::FieldDef& field : table.Fields().all()) {
        lines.push_back(describe(field));
    }
    for (const db::IndexDef& index : table.Indexes().all()) {
        lines.push_back(describe(index));
    }
    // Field and index lines are sorted together, so a field appended last to an older file gives
    // the same text as one built in its place.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& line : lines) {
        out += table.Name() + ": " + line + "\n";
    }
    return out;
}

std::vector<db::TableDef> tablesByName(db::Database& database) {
    std::vector<db::TableDef> tables = database.TableDefs().all();
    // Sorting by name makes the text independent of the order in which the tables were created.
    std::sort(tables.begin(), tables.end(),
              [](const db::TableDef& a, const db::TableDef& b) { return a.Name() < b.Name(); });
    return tables;
}

}  // namespace

std::string layoutOf(const std::string& file) {
    db::Database database = db::OpenDatabase(file);
    std::string out;
    for (const db::TableDef& table : tablesByName(database)) {
        out += describe(table);
    }
    database.Close();
    return out;
}

std::string rowsOf(const std::string& file) {
    db::Database database = db::OpenDatabase(file);
    std::string out;
    for (const db::TableDef& table : tablesByName(database)) {
        // The name is bracketed because table names hold spaces and hyphens, as in "Scout -
        // Personal".
        db::Recordset rows = database.OpenRecordset("[" + table.Name() + "]");
        for (; !rows.isEOF(); rows.MoveNext()) {
            out += table.Name() + ":";
            for (int i = 0; i < rows.FieldCount(); ++i) {
                // Each field is written as name=text, in the recordset's field order.
                out += " " + rows.Fields(i).Name() + "=" + rows.Fields(i).text();
            }
            out += "\n";
        }
        rows.Close();
    }
    database.Close();
    return out;
}

}  // namespace testsupport
