#pragma once
// The selection-formula language of the report control: braced fields ({scout - personal.id}), whole numbers,
// 'text', Date(y, m, d), =, <>, >, AND, OR, parentheses, "field in date to date" and a Yes/No field alone.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/expression.h"
#include "platform/report/table.h"

namespace report {

// "{Scout - Personal.LastName}" without its braces, split at the last ".".
struct BracedField {
    std::string table;
    std::string column;
};
std::optional<BracedField> splitBracedField(std::string_view inside);

// Parses a formula over the rows of a source; "" (or blanks) gives nullptr, which selects every row. Raises
// 29003 for a syntax error, a field of another table or an unknown column, and a comparison of mismatched
// types. Chains of "{t.id}=n" joined by OR become one set lookup, so thousands of IDs cost one test per row.
NodePtr parseSelectionFormula(std::string_view formula, const Table& source);

// A text literal of the formula language for any text, stored names included: 'Girl''s Fund'.
std::string formulaQuoted(std::string_view text);

// The rows a parsed formula selects, in natural order.
std::vector<std::size_t> selectRows(const Node* formula, const Table& source);

}  // namespace report
