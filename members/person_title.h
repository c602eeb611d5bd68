#pragma once
// The person windows' title: the window's stem and the names as the boxes show them.
#include <string>

namespace quill {

// stem + first name + (" " + the whole middle name, when there is one) + " " + last name.
std::string PersonBaseTitle(const std::string& stem, const std::string& firstName,
                            const std::string& middleName, const std::string& lastName);

}  // namespace quill
