#pragma once
// The person windows' title: the window's stem and the names as the boxes show them, and the deletion mark as
// the hidden Marked box shows it.
#include <string>

namespace quill {

// stem + first name + (" " + the whole middle name, when there is one) + " " + last name.
std::string PersonBaseTitle(const std::string& stem, const std::string& firstName,
                            const std::string& middleName, const std::string& lastName);

// The Marked box holds a non-zero number ("-1"); "0" and an empty box (no row, a new row) are not marked.
bool MarkedBoxSet(const std::string& markedText);

inline constexpr const char* kMarkedSuffix = " - Marked for Deletion";
inline constexpr const char* kEditModeSuffix = " - Edit Mode";

}  // namespace quill
