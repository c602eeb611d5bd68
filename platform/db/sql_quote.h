#pragma once
// The one way a value from a user or from stored data enters the text of a statement or a find criterion.
// Ordinary values give exactly the text the windows always built ("Name = 'Troop 12'", "Name=\"Aerospace\""),
// and values holding quotes or wildcards stay plain text ("O'Brien", "Girls' \"Can Do\"", "Tickets #5").
#include <string>
#include <string_view>

#include "platform/runtime/date.h"

namespace db {

// The text wrapped in the quote character, that character doubled inside: 'St. Mary''s Troop'.
std::string sqlQuoted(std::string_view text, char quote = '\'');

// A LIKE pattern that finds the text anywhere, quoted: '*Tickets [#]5*'. The dialect's wildcard characters
// [ * ? # in the text are escaped as [[] [*] [?] [#] so they match only themselves.
std::string sqlLikeContains(std::string_view text, char quote = '\'');

// A date literal of the dialect, month/day/year whatever the locale: #3/15/2024#.
std::string sqlDate(runtime::Date d);

}  // namespace db
