/*
 * Builds and reads the find-list entries: a name, then the row ID in brackets. The ID is read from
 * the last bracket and the name from before the first.
 */
#include "shell/list_entry.h"

#include <charconv>

#include "platform/runtime/error.h"
#include "platform/runtime/strings.h"

namespace quill {

// Example: ("Smith", "Ann", "Marie", 42) gives "Smith, Ann M (42)"; an empty middle name gives
// "Smith, Ann (42)".
std::string PersonEntry(const std::string& lastName, const std::string& firstName,
                        const std::string& middleName, long id) {
    std::string entry = lastName + ", " + firstName;
    if (!middleName.empty()) {
        entry += " " + runtime::Left(middleName, 1);
    }
    return entry + " (" + std::to_string(id) + ")";
}

std::string RecordEntry(const std::string& name, long id) {
    return name + " (" + std::to_string(id) + ")";
}

std::string IdFromEntry(const std::string& entry) {
    // Positions count from 1. For "Brownies (7)" the length is 12 and the bracket is at 10, so Mid
    // takes 1 character from 11, which gives "7" and leaves out ")".
    const std::size_t bracket = runtime::InStrRev(entry, "(");
    const std::size_t length = runtime::Len(entry);
    if (bracket == 0 || bracket >= length) {
        return {};
    }
    return runtime::Mid(entry, bracket + 1, length - bracket - 1);
}

long IdNumberFromEntry(const std::string& entry) {
    const std::string id = IdFromEntry(entry);
    long number = 0;
    // An empty ID, extra characters as in "7a", or a number too large for a long all raise
    // InvalidProcedureCall.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
        runtime::raise(runtime::err::InvalidProcedureCall);
    }
    return number;
}

std::string NameFromEntry(const std::string& entry) {
    // For "Brownies (7)" the bracket is at 10, so Left keeps 8 characters, "Brownies", without the
    // blank before the bracket. A missing bracket (0) or one at position 1 raises.
    const std::size_t bracket = runtime::InStr(entry, "(");
    if (bracket < 2) {
        runtime::raise(runtime::err::InvalidProcedureCall);
    }
    return runtime::Left(entry, bracket - 2);
}

}  // namespace quill
