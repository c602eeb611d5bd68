/*
 * Loads a folder of .tsv files into the catalogue's tables. Each file is matched to a table by its
 * stem, and the files are sorted into catalogue order. Each file is then read, its header mapped
 * to the table's columns, and its rows added one at a time through a table recordset. Any failure
 * is raised as BuildError naming the file and, for a row, its line.
 */
#include "schema/data_loader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/error.h"
#include "schema/build_error.h"
#include "schema/catalogue.h"
#include "schema/data_file.h"

namespace schema {
namespace {

struct TableFile {
    const TableSpec* table;
    std::filesystem::path path;
};

std::vector<TableFile> tableFilesIn(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        failBuild(folder, 0, "is not a folder");
    std::vector<TableFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".tsv")
            continue;
        const TableSpec* table = findTable(entry.path().stem().string());
        if (!table)
            failBuild(entry.path(), 0, "names no table of the database");
        files.push_back({table, entry.path()});
    }
    // Catalogue order, so that every build adds the rows in the same order.
    std::ranges::sort(files, {}, [](const TableFile& f) { return f.table - tables().data(); });
    return files;
}

std::vector<const ColumnSpec*> headerColumns(const TableSpec& table, const DataFile& data) {
    std::vector<const ColumnSpec*> columns;
    for (const std::string& name : data.header) {
        const ColumnSpec* column = findColumn(table, name);
        if (!column)
            failBuild(data.path, 0, "table " + std::string(table.name) + " has no column " + name);
        // Duplicates are compared by pointer, so "ID" and "id" in one header count as the same
        // column.
        if (std::ranges::find(columns, column) != columns.end())
            failBuild(data.path, 0, "names " + name + " twice");
        columns.push_back(column);
    }
    return columns;
}

runtime::Variant fieldValue(const ColumnSpec& column, const std::string& field) {
    // An empty field gives the empty text in a Text or Memo column, but Null in a Date, Long or
    // YesNo column.
    if (field.empty() && !isTextual(column.type))
        return runtime::Variant::null();
    return runtime::Variant(field);
}

void addRow(db::Recordset& rows, const std::vector<const ColumnSpec*>& columns, const DataFile& data,
            const DataRow& row) {
    // at lives outside the try so the catch can name the column being set. Once every field is set
    // it equals columns.size(), so a failure in Update names no column.
    std::size_t at = 0;
    try {
        rows.AddNew();
        for (; at < columns.size(); ++at) {
            rows.Fields(columns[at]->name).setValue(fieldValue(*columns[at], row.fields[at]));
        }
        rows.Update();
    } catch (const runtime::RuntimeError& error) {
        const std::string where =
            at < columns.size() ? "column " + std::string(columns[at]->name) + ": " : "";
        failBuild(data.path, row.line,
                  where + error.description() + " (" + std::to_string(error.number()) + ")");
    }
}

void loadTableFile(db::Database& database, const TableFile& file) {
    const DataFile data = readDataFile(file.path);
    const auto columns = headerColumns(*file.table, data);
    db::Recordset rows = database.OpenRecordset(file.table->name, db::RecordsetType::Table);
    for (const DataRow& row : data.rows)
        addRow(rows, columns, data, row);
    rows.Close();
}

}  // namespace

void loadDataFolder(db::Database& database, const std::filesystem::path& folder) {
    for (const TableFile& file : tableFilesIn(folder))
        loadTableFile(database, file);
}

}  // namespace schema
