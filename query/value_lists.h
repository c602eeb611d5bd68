#pragma once
// The values the builder offers for an item: fixed words, the names of a pick list, catalogue or named list,
// the items of the fundraiser or the names of every scout. Items without a list take a typed value.
#include <string>
#include <vector>

#include "query/condition_rules.h"
#include "query/query_kinds.h"

namespace query {

// The entries of the item's value list, in the order they are read (the value box sorts them). The "Item"
// list of the fundraiser kinds holds the items of the active fundraiser only, unless allAccounts is set.
// Reading fails as the database does; an award catalogue without entries fails with 3021, no current record.
std::vector<std::string> readValueList(QueryMode queryMode, const ConditionRule& rule, bool allAccounts,
                                       const std::string& activeAccount);

// A scout as the fundraiser windows name her: "O'Brien, Mary A", the middle name's first letter only when
// there is one.
std::string scoutListName(const std::string& lastName, const std::string& firstName,
                          const std::string& middleName);

}  // namespace query
