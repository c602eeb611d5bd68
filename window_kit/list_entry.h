#pragma once
// The list entries through which windows list records in combo and list boxes, the record's ID at their end:
//     person entry  "Smith, Jane M (12)"  (last name, ", ", first name, the middle initial when there is one)
//     record entry  "Picnic (7)"          (the record's name, or a permission slip's activity)
// and the two helpers that take an entry apart again.
#include <optional>
#include <string>
#include <string_view>

namespace quill {

std::string PersonEntry(const std::string& lastName, const std::string& firstName,
                        const std::string& middleName, long id);
std::string RecordEntry(const std::string& name, long id);

// The text between the last "(" and the final character, whatever that character is: "Smith (Jones), Jane
// (12)" gives "12". A text without "(" gives "".
std::string IdFromEntry(const std::string& entry);

// The one reader of a record ID the system has: a text of digits only (an AutoNumber), as a number; nothing
// for any other text (empty, a sign, blanks, letters, too large).
std::optional<long> IdNumber(std::string_view text);

// The ID of an entry as a number, so that only a number ever enters a statement or criterion built from it.
// Raises InvalidProcedureCall (5) when the text between the brackets is not a whole number.
long IdNumberFromEntry(const std::string& entry);

// The text before the first "(" less the one character before it (the blank of " ("): a name that itself
// holds "(" is cut short there. Raises InvalidProcedureCall (5) for a text without "(" or starting with it.
std::string NameFromEntry(const std::string& entry);

}  // namespace quill
