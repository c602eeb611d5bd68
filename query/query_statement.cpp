/*
 * Builds a query's SQL text and its description from the record kind, the stored conditions and
 * the filters. baseStatement picks the SELECT for the kind. assembleQuery then appends the
 * conditions, the Inactive filter and the troop or account filter, in that order, each opening
 * with " WHERE " when nothing came before it and " AND " otherwise. The unnamed helpers decide
 * which table and which column a kind's filters test.
 */
#include "query/query_statement.h"

#include "platform/db/sql_quote.h"
#include "query/query_kinds.h"

namespace query {

namespace {

// Both person kinds list the ID and a Name column built as "LastName, FirstName" with the &
// operator, for example "[Scout - Personal].LastName & ', ' & [Scout - Personal].FirstName AS
// Name".
std::string personBase(const std::string& table) {
    return "Select DISTINCTROW [" + table + "].ID, [" + table + "].LastName & ', ' & [" + table +
           "].FirstName AS Name FROM [" + table + "]";
}

// The table whose Inactive column the filter tests; "" for kinds that have none.
std::string inactiveTable(QueryMode queryMode) {
    switch (queryMode) {
        case ScoutQuery:
            return "Scout - Personal";
        case AdultQuery:
            return "Adult - Personal";
        default:
            return "";
    }
}

// The column the troop or account filter tests; "" for kinds that have none.
std::string filterColumn(QueryMode queryMode) {
    switch (queryMode) {
        case ScoutQuery:
        case AdultQuery:
            return "Troop";
        case FinanceQuery:
            return "finAccount";
        case GiveScoutQuery:
        case GiveStockQuery:
        case ReceiveScoutQuery:
        case FundraiserConditionQuery:
            return "Account";
        default:
            return "";
    }
}

// The separator goes only between parts, so {"(A)", "(B)"} joined by " AND " gives "(A) AND (B)",
// one part comes back unchanged, and an empty list gives "".
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : separator) + parts[i];
    }
    return text;
}

}  // namespace

std::string baseStatement(QueryMode queryMode) {
    switch (queryMode) {
        case ScoutQuery:
            return personBase("Scout - Personal");
        case AdultQuery:
            return personBase("Adult - Personal");
        case TroopInformationQuery:
            return "Select DISTINCTROW [Troop Information].ID, [Troop Information].Name FROM [Troop "
                   "Information]";
        case FinanceQuery:
            return "Select * FROM [Finance-Records]";
        case GiveScoutQuery:
            return "Select * FROM [Fundraiser-GiveScout]";
        case GiveStockQuery:
            return "Select * FROM [Fundraiser-GiveStock]";
        case ReceiveScoutQuery:
            return "Select * FROM [Fundraiser-ReceiveScout]";
        // Every kind without a case here, FundraiserConditionQuery among them, gets an empty base,
        // so its result starts with " WHERE " and can be appended to another SELECT.
        default:
            return "";
    }
}

QueryStatement assembleQuery(QueryMode queryMode, const std::vector<std::string>& conditions,
                             const std::vector<std::string>& lines, const QueryFilters& filters) {
    std::string sql = baseStatement(queryMode);
    // hasWhere records whether a WHERE has been written yet, so each later filter joins with AND
    // instead of opening a second WHERE.
    bool hasWhere = !conditions.empty();
    if (hasWhere) {
        sql += " WHERE " + joined(conditions, " AND ");
    }
    const std::string inactive = inactiveTable(queryMode);
    if (filters.inactivePrint == "No" && !inactive.empty()) {
        sql += (hasWhere ? " AND [" : " WHERE [") + inactive + "].Inactive=No";
        hasWhere = true;
    }
    const std::string column = filterColumn(queryMode);
    if (!filters.allTroopsOrAccounts && !column.empty()) {
        const bool byTroop = column == "Troop";
        // Only the two person kinds filter on Troop; every other kind that has a column tests the
        // active account instead. With no conditions, Inactive "No" and a scout query, the SQL
        // reads "... WHERE [Scout - Personal].Inactive=No AND Troop=" followed by the quoted
        // troop.
        sql += (hasWhere ? " AND " : " WHERE ") + column + "=" +
               db::sqlQuoted(byTroop ? filters.currentTroop : filters.activeAccount);
    }
    // The description is built from the lines alone, separately from the conditions, and joined by
    // ", ".
    return {sql, joined(lines, ", ")};
}

}  // namespace query
