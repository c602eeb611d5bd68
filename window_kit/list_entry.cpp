/*
 * Builds and parses the "name (ID)" entries shown in list boxes. The parsers use one-based string
 * positions, where 0 means no match.
 */
#include "window_kit/list_entry.h"

#include <charconv>

#include "platform/runtime/error.h"
#include "platform/runtime/strings.h"

namespace quill {

std::string PersonEntry(const std::string& lastName, const std::string& firstName,
                        const std::string& middleName, long id) {
    std::string entry = lastName + ", " + firstName;
    if (!middleName.empty()) {
        // Only the first letter of the middle name is kept: "Smith, Jane M (12)".
        entry += " " + runtime::Left(middleName, 1);
    }
    return entry + " (" + std::to_string(id) + ")";
}

std::string RecordEntry(const std::string& name, long id) {
    return name + " (" + std::to_string(id) + ")";
}

std::string IdFromEntry(const std::string& entry) {
    const std::size_t bracket = runtime::InStrRev(entry, "(");
    const std::size_t length = runtime::Len(entry);
    if (bracket == 0 || bracket >= length) {
        return {};
    }
    // For "Picnic (7)", the length is 10 and the bracket is at 8, so Mid from 9 for one character
    // gives "7".
    return runtime::Mid(entry, bracket + 1, length - bracket - 1);
}

std::optional<long> IdNumber(std::string_view text) {
    // Digits only, so a sign or a blank never reaches from_chars; an overflowing value fails there
    // and yields nothing.
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    long number = 0;
    if (!digitsOnly || std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

long IdNumberFromEntry(const std::string& entry) {
    const std::optional<long> id = IdNumber(IdFromEntry(entry));
    if (!id) {
        runtime::raise(runtime::err::InvalidProcedureCall);
    }
    return *id;
}

std::string NameFromEntry(const std::string& entry) {
    const std::size_t bracket = runtime::InStr(entry, "(");
    // A bracket at position 1 would give a negative count; for "Picnic (7)", the bracket at 8
    // keeps 6 characters, "Picnic".
    if (bracket < 2) {
        runtime::raise(runtime::err::InvalidProcedureCall);
    }
    return runtime::Left(entry, bracket - 2);
}

}  // namespace quill
