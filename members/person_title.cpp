/*
 * Joins the stem and names with single spaces. Example: "Scout: ", Jane, an empty middle name and
 * Smith give "Scout: Jane Smith".
 */
#include "members/person_title.h"

namespace quill {

std::string PersonBaseTitle(const std::string& stem, const std::string& firstName,
                            const std::string& middleName, const std::string& lastName) {
    std::string title = stem + firstName;
    if (!middleName.empty()) {
        title += " " + middleName;
    }
    return title + " " + lastName;
}

}  // namespace quill
