/*
 * Reads a delivered data file line by line. Each line loses a trailing CR and the first line also
 * loses a UTF-8 byte order mark. Comment and empty lines are skipped and the rest are split at
 * every TAB. The first split line becomes the header, and every later one becomes a row that must
 * have as many fields as the header.
 */
#include "schema/data_file.h"

#include <fstream>
#include <string_view>

#include "schema/build_error.h"

namespace schema {
namespace {

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // No quoting is recognised. "a\t\tb" gives three fields with an empty middle one, and a line
    // ending in TAB gives an empty last field.
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        fields.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

bool carriesNoData(std::string_view line) {
    return line.empty() || line.front() == '#';
}

// std::getline leaves the CR of a CRLF line ending in place; dropping it keeps it out of the last
// field.
void dropLineEnd(std::string& line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}

void dropByteOrderMark(std::string& line) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (line.starts_with(kBom))
        line.erase(0, kBom.size());
}

}  // namespace

DataFile readDataFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        failBuild(file, 0, "cannot be read");
    DataFile data{file, {}, {}};
    std::string line;
    // number counts every physical line, including skipped ones, so a row reports its real line in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        dropLineEnd(line);
        if (number == 1)
            dropByteOrderMark(line);
        if (carriesNoData(line))
            continue;
        auto fields = splitFields(line);
        if (data.header.empty()) {
            data.header = std::move(fields);
        } else if (fields.size() != data.header.size()) {
            failBuild(file, number,
                      "has " + std::to_string(fields.size()) + " fields, the header names " +
                          std::to_string(data.header.size()));
        } else {
            data.rows.push_back({number, std::move(fields)});
        }
    }
    if (data.header.empty())
        failBuild(file, 0, "has no header line");
    return data;
}

}  // namespace schema
