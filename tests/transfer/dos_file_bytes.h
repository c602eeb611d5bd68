#pragma once
// The bytes of a DOS edition transfer file for the tests: code page 1252 text (accented letters written as
// escapes), one field a line.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace transfertest {

// A file's lines as the DOS edition wrote them, each ended by CR LF (or the end given).
inline std::string dosLines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + end;
    }
    return bytes;
}

// Runs of consecutive lines, each from its first record line on.
using LineRuns = std::vector<std::pair<int, std::vector<std::string>>>;

// A scout or adult record: `fixed` lines, empty but those the runs give, then the notes block as given (its
// end line included).
inline std::vector<std::string> personRecord(int fixed, const LineRuns& runs,
                                             const std::vector<std::string>& notes = {"EOF"}) {
    std::vector<std::string> lines(static_cast<std::size_t>(fixed));
    for (const auto& [first, run] : runs) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            lines.at(static_cast<std::size_t>(first - 1) + i) = run[i];
        }
    }
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
}

}  // namespace transfertest
