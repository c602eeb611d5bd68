#pragma once
// Names of tables, columns, indexes and triggers as they enter the SQL this layer writes itself.
#include <string>
#include <string_view>

namespace db::detail {

// The name as an SQL identifier: in double quotes, any double quote doubled ("Scout - Personal").
std::string quoteIdentifier(std::string_view name);

// schema.name, both quoted ("main"."Troops").
std::string qualifiedName(std::string_view schema, std::string_view name);

// Case-blind equality of names (ASCII letters), as table and column names are matched.
bool sameName(std::string_view a, std::string_view b);

// The name without surrounding brackets: "[Scout - Personal]" -> "Scout - Personal".
std::string_view unbracketed(std::string_view name);

// The last part of a dotted reference without brackets: "[Scout - Personal].[Troop]" -> "Troop".
std::string lastNamePart(std::string_view reference);

}  // namespace db::detail
