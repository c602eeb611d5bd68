#pragma once
// One condition of a query: the item, quantifier and value the user chose turned into one parenthesised SQL
// condition, and the line the condition list shows for it.
//
// Every value enters the SQL as data: quoted values double their quote character, contains values also make
// the wildcard characters * ? # [ literal, numbers and Yes/No words stand bare only when they are one, and
// dates are written from a valid date. A value an item cannot take gives no condition, as an item the kind
// does not have.
#include <optional>
#include <string>

#include "query/query_kinds.h"

namespace query {

struct ConditionChoice {
    std::string item;        // the chosen item
    std::string quantifier;  // "=", "<>", "Contains", "<" or ">" (the user may type any text)
    std::string value;       // the value text of items other than dates
    std::string date;        // the date field's text (month/day/year) of date items
};

struct QueryCondition {
    std::string sql;   // "([Scout - Personal].Patrol=\"Daisy\")"
    std::string line;  // "Patrol = Daisy"; date items run together: "Birthday<3/15/2010"
};

// The condition of a choice for a record kind (QueryMode); nothing for an empty item or quantifier, an item
// the kind does not have, or a value the item cannot take. spareField is the caption of the scouts' spare
// field item.
std::optional<QueryCondition> buildCondition(QueryMode queryMode, const ConditionChoice& choice,
                                             const std::string& spareField);

}  // namespace query
