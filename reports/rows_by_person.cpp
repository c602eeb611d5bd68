/*
 * Reads one table's rows for a whole batch of people with a single statement and files them by key
 * value, so each person's rows are found without a statement per person.
 */
#include "reports/rows_by_person.h"

#include "platform/db/database.h"
#include "platform/runtime/error.h"

namespace quill {
namespace {

// E.g. key ID, columns Name and DateEarned, IDs 4 and 9, condition Unawarded=-1: SELECT [ID],
// [Name], [DateEarned] FROM [t] WHERE [ID] IN (4,9) AND (Unawarded=-1) ORDER BY [ID], rowid.
std::string select(const PersonRowsQuery& query, std::span<const ListedPerson> batch) {
    std::string sql = "SELECT [" + query.key + "]";
    for (const std::string& column : query.columns) {
        sql += ", [" + column + "]";
    }
    sql += " FROM [" + query.table + "] WHERE [" + query.key + "] IN (";
    for (std::size_t i = 0; i < batch.size(); ++i) {
        sql += (i == 0 ? "" : ",") + std::to_string(batch[i].id);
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

RowsByPerson::RowsByPerson(db::Database& database, const PersonRowsQuery& query,
                           std::span<const ListedPerson> batch) {
    // Skips the statement that an empty IN list would make; every lookup then finds nothing.
    if (batch.empty()) {
        return;
    }
    db::Recordset rows = database.OpenRecordset(select(query, batch));
    const int columns = static_cast<int>(query.columns.size());
    for (; !rows.isEOF(); rows.MoveNext()) {
        PersonRow row;
        row.reserve(query.columns.size());
        // Column 0 is the key, so a PersonRow's index 0 holds the first of query.columns.
        for (int c = 1; c <= columns; ++c) {
            row.push_back(rows.Fields(c).Value());
        }
        rows_[rows.Fields(0).Value().toLong()].push_back(std::move(row));
    }
    rows.Close();
}

const std::vector<PersonRow>& RowsByPerson::of(long id) const {
    // A person without rows gets this empty list, whose reference stays valid.
    static const std::vector<PersonRow> none;
    const auto found = rows_.find(id);
    return found == rows_.end() ? none : found->second;
}

const PersonRow& RowsByPerson::rowOf(long id) const {
    const std::vector<PersonRow>& rows = of(id);
    // No row raises NoCurrentRecord; with several rows, the first in statement order is returned.
    if (rows.empty()) {
        runtime::raise(runtime::err::NoCurrentRecord);
    }
    return rows.front();
}

}  // namespace quill
