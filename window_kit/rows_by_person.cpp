/*
 * Reads one table's rows for many people with a single IN statement and groups them by the
 * person's key. The statement puts the key column first; each row read has that value taken off
 * and is appended under it, so the rows hold only the values asked for, and the column names are
 * kept without the key. Lookups by column name and by person then work on that grouped store.
 */
#include "window_kit/rows_by_person.h"

#include <algorithm>

#include "platform/db/database.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strings.h"

namespace quill {
namespace {

// The person's key first, then the values asked for; the IDs are bound to the '?'s.
std::string select(const PersonRowsQuery& query, std::size_t people) {
    // With the header's positions query and three IDs the text reads SELECT [ID], [Name] FROM
    // [Scout - Positions] WHERE [ID] IN (?,?,?) AND (IsNull(DateTo)) ORDER BY [ID], DateFrom,
    // rowid.
    std::string sql = "SELECT [" + query.key + "]";
    if (query.columns.empty()) {
        sql += ", *";
    }
    for (const std::string& column : query.columns) {
        sql += ", [" + column + "]";
    }
    sql += " FROM [" + query.table + "] WHERE [" + query.key + "] IN (";
    for (std::size_t i = 0; i < people; ++i) {
        sql += i == 0 ? "?" : ",?";
    }
    sql += ")";
    if (!query.condition.empty()) {
        sql += " AND (" + query.condition + ")";
    }
    // Rows of equal order keep the order the table keeps them in, as a statement per person reads them.
    const std::string within = query.order.empty() ? "rowid" : query.order + ", rowid";
    return sql + " ORDER BY [" + query.key + "], " + within;
}

}  // namespace

RowsByPerson::RowsByPerson(db::Database& database, const PersonRowsQuery& query, std::span<const long> ids) {
    // With no IDs nothing is read: columns stay empty, so place raises for any name and of gives
    // no rows.
    if (ids.empty()) {
        return;
    }
    const std::vector<std::string> names = database.readRows(
        select(query, ids.size()), PersonRow(ids.begin(), ids.end()), [this](PersonRow&& values) {
            const long person = values.front().toLong();
            values.erase(values.begin());
            rows_[person].push_back(std::move(values));
        });
    columns_.assign(names.begin() + 1, names.end());
}

std::size_t RowsByPerson::place(std::string_view column) const {
    const auto found = std::find_if(columns_.begin(), columns_.end(), [&](const std::string& name) {
        return runtime::equalsNoCase(name, column);
    });
    if (found == columns_.end()) {
        runtime::raise(runtime::err::ItemNotFound);
    }
    return static_cast<std::size_t>(found - columns_.begin());
}

const std::vector<PersonRow>& RowsByPerson::of(long id) const {
    // The empty vector is static, so the reference handed back stays valid after the call.
    static const std::vector<PersonRow> none;
    const auto found = rows_.find(id);
    return found == rows_.end() ? none : found->second;
}

const PersonRow& RowsByPerson::rowOf(long id) const {
    const std::vector<PersonRow>& rows = of(id);
    if (rows.empty()) {
        runtime::raise(runtime::err::NoCurrentRecord);
    }
    return rows.front();
}

}  // namespace quill
