/*
 * Each write opens its own db::Database on the file, runs one bound statement, closes the database
 * and then commits the program's pending writes.
 */
#include "tests/support/table_rows.h"

#include "platform/db/database.h"

namespace testsupport {

long addRow(const std::filesystem::path& file, const std::string& table, const Columns& columns) {
    std::string names;
    std::string marks;
    std::vector<runtime::Variant> values;
    // Columns {Name: "O'Neil", Age: 12} on table T build INSERT INTO [T] (Name, Age) VALUES (?,
    // ?), with the values bound in the same order.
    for (const auto& [name, value] : columns) {
        names += (names.empty() ? "" : ", ") + name;
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(value);
    }
    db::Database database = db::OpenDatabase(file.string());
    database.Execute("INSERT INTO [" + table + "] (" + names + ") VALUES (" + marks + ")", values);
    // Read before Close, while the connection that made the insert is still open.
    const long id = static_cast<long>(database.lastInsertedId());
    database.Close();
    // Committed after Close so the row is on the file before the caller goes on.
    db::commitPendingWrites();
    return id;
}

long addRow(const std::string& table, const Columns& columns) {
    return addRow("QUILRY.MDB", table, columns);
}

void execute(const std::string& sql, const std::vector<runtime::Variant>& values) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.Execute(sql, values);
    database.Close();
    db::commitPendingWrites();
}

}  // namespace testsupport
