#pragma once
// String functions of the windows' code. Positions and lengths count characters of UTF-8 text; positions are
// 1-based, and 0 means "not found".
#include <string>
#include <string_view>

namespace runtime {

std::size_t Len(std::string_view s);
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
std::string Mid(std::string_view s, std::size_t start);  // start is 1-based; raises 5 for 0
std::string Mid(std::string_view s, std::size_t start, std::size_t length);
std::size_t InStr(std::string_view s, std::string_view find);
std::size_t InStr(std::size_t start, std::string_view s, std::string_view find);
std::size_t InStrRev(std::string_view s, std::string_view find);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// The Trim family removes blanks (spaces) only, as the windows' code expects.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// The same as Trim, as a view of the text's own characters.
std::string_view trimBlanks(std::string_view s);
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
std::string Space(std::size_t n);
// Case-blind equality of two texts (ASCII and Latin-1 letters fold), as names are compared.
bool equalsNoCase(std::string_view a, std::string_view b);
// Case-blind ordering of two texts by folded code points: negative, zero or positive (the text collation).
int compareNoCase(std::string_view a, std::string_view b);

}  // namespace runtime
