/*
 * Finds the letter after the first single '&' of a caption, skipping "&&" pairs, and compares
 * access keys in upper case.
 */
#include "platform/forms/access_key.h"

#include <cctype>

namespace forms {

char accessKeyOf(std::string_view caption) {
    // A trailing '&' has no letter after it and is ignored; "Save && E&xit" gives 'X'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

bool accessKeyMatches(std::string_view caption, char letter) {
    const char key = accessKeyOf(caption);
    // The key != 0 test stops a letter of 0 from matching a caption with no key.
    return key != 0 && key == static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace forms
