/*
 * Reads text files as report Tables. readTextLines resolves the name in the current folder and
 * reads the bytes. It keeps well-formed UTF-8 sequences, re-encodes every other byte as the
 * character of that byte's value, and splits on LF, dropping a trailing CR. readLineSource turns
 * each line into a one-column row. readLendingSource scans for records that open with "Item: " and
 * fills five text columns from the lines that follow.
 */
#include "platform/report/text_sources.h"

#include <vector>

#include "platform/report/report_errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strings.h"
#include "platform/runtime/utf8.h"

namespace report {

namespace {

// The length of a well-formed UTF-8 character at offset, or 0.
std::size_t utf8Length(const std::string& bytes, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(bytes[offset]);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4;
    // a continuation byte or any other lead gives 0.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A sequence cut off by the end of the bytes is not well formed.
    if (length == 0 || offset + length > bytes.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        // Every following byte must be a continuation byte 10xxxxxx.
        if ((static_cast<unsigned char>(bytes[offset + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

std::string decodeText(const std::string& bytes) {
    std::string out;
    // This is only a starting size; re-encoded single bytes take two bytes each.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8Length(bytes, i);
        if (length > 0) {
            out.append(bytes, i, length);
            i += length;
        } else {
            // For example, lead 0xE9 followed by 'a' fails the continuation test, so 0xE9 alone is
            // appended as one character and 'a' is read next.
            runtime::utf8::append(out, static_cast<unsigned char>(bytes[i]));
            ++i;
        }
    }
    return out;
}

// The lines of the file; none when it does not exist.
std::vector<std::string> readTextLines(const std::string& fileName) {
    const auto path = runtime::resolveInCurrentFolder(fileName);
    if (!runtime::fileExists(path)) {
        // A missing file is an empty source, not an error.
        return {};
    }
    std::string bytes;
    try {
        bytes = runtime::readWholeFile(path);
    } catch (const runtime::RuntimeError& e) {
        // The read error keeps its own description, prefixed with the file name.
        fail(err::TextFileUnreadable, fileName + ": " + e.description());
    }
    const std::string text = decodeText(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop stops when start reaches the end, so a final LF adds no empty line: "a\n" gives
    // ["a"] and an empty file gives none.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        // Only a CR right before LF is dropped; a lone CR stays in the line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool startsWith(const std::string& line, std::string_view prefix) {
    // A line shorter than the prefix compares unequal.
    return line.compare(0, prefix.size(), prefix) == 0;
}

// The text after a label up to the next label (or the end): "Date Due: " in "... Date Due: 3/5/2026  Date
// ...".
std::string between(const std::string& line, std::string_view label, std::string_view next) {
    const std::size_t at = line.find(label);
    if (at == std::string::npos) {
        return std::string();
    }
    const std::size_t start = at + label.size();
    // An empty next label means the value runs to the end of the line.
    const std::size_t end = next.empty() ? std::string::npos : line.find(next, start);
    // The value is trimmed; a missing label gives empty text.
    return runtime::Trim(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

}  // namespace

Table readLineSource(const std::string& fileName) {
    Table table(fileName, {{"Line", ValueType::Text}});
    for (std::string& line : readTextLines(fileName)) {
        table.addRow({runtime::Variant(std::move(line))});
    }
    return table;
}

Table readLendingSource(const std::string& fileName) {
    Table table(fileName, {{"Item", ValueType::Text},
                           {"LentTo", ValueType::Text},
                           {"DateLent", ValueType::Text},
                           {"DateDue", ValueType::Text},
                           {"DateReturned", ValueType::Text}});
    const std::vector<std::string> lines = readTextLines(fileName);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines outside a record, such as the empty separators, are skipped.
        if (!startsWith(lines[i], "Item: ")) {
            continue;
        }
        // 6 is the length of "Item: ".
        const std::string item = lines[i].substr(6);
        std::string lentTo;
        std::size_t j = i + 1;
        // "Lent to" runs to the dates line, whatever its lines say: a name may well begin "Item: ".
        if (j < lines.size() && startsWith(lines[j], "Lent to: ")) {
            // 9 is the length of "Lent to: "; continuation lines are joined with CR LF.
            lentTo = lines[j].substr(9);
            for (++j; j < lines.size() && !startsWith(lines[j], "Date Lent: "); ++j) {
                lentTo += "\r\n" + lines[j];
            }
        }
        // Without a "Date Lent: " line at j, dates is empty and all three date columns come out
        // empty.
        std::string dates =
            j < lines.size() && startsWith(lines[j], "Date Lent: ") ? lines[j] : std::string();
        table.addRow({item, lentTo, between(dates, "Date Lent: ", "Date Due: "),
                      between(dates, "Date Due: ", "Date Returned: "),
                      between(dates, "Date Returned: ", "")});
        // With no dates line, i is set to j - 1 so the loop's ++i examines line j, which may be
        // the next "Item: ", again.
        i = dates.empty() ? j - 1 : j;
    }
    return table;
}

}  // namespace report
