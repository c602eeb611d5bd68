#include "members/person_title.h"

#include "platform/runtime/numbers.h"

namespace quill {

std::string PersonBaseTitle(const std::string& stem, const std::string& firstName,
                            const std::string& middleName, const std::string& lastName) {
    std::string title = stem + firstName;
    if (!middleName.empty()) {
        title += " " + middleName;
    }
    return title + " " + lastName;
}

bool MarkedBoxSet(const std::string& markedText) {
    return runtime::Val(markedText) != 0;
}

}  // namespace quill
