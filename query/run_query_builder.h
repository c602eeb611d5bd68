#pragma once
// The one way a window that selects its records by query opens the query builder: modally, for the record
// kind given (query_kinds.h), handing back the statement the user built, or nothing when the user closed the
// builder or ran it without a condition.
//
//     if (const std::optional<std::string> sql = query::runQueryBuilder(query::FinanceQuery)) {
//         db::Recordset selected = database.OpenRecordset(*sql);
//         ...
//     }
//
// Kinds 1 to 7 give a whole SELECT; kind 8 (FundraiserConditionQuery) gives only a WHERE clause that begins
// with a blank and tests a bare Account column, to be appended to "SELECT * FROM [Fundraiser-GiveScout]"
// and the like. The report window ticks the builder's "All Troops" box through its own chkAll.
//
// It sets QueryOutcome, QueryMode and QueryForReport as the builder expects of a modal opener. A builder left
// open modeless by the main window or the troop information window is closed first, so the modal one starts
// on the kind asked for.
#include <optional>
#include <string>

#include "query/query_kinds.h"

namespace query {

std::optional<std::string> runQueryBuilder(QueryMode queryMode);

}  // namespace query
