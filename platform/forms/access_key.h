#pragma once
// The "&" access key of a caption: "&Add" has the key A; "&&" is a plain ampersand.
#include <string_view>

namespace forms {

// The access letter in upper case, or 0 when the caption has none.
char accessKeyOf(std::string_view caption);
bool accessKeyMatches(std::string_view caption, char letter);

}  // namespace forms
