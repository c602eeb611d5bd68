#pragma once
// The delivered data files: UTF-8 text, one table per file named after the table plus ".tsv". Lines starting
// with "#" are comments and empty lines are skipped; the first other line names the columns, separated by one
// TAB, and every later line is one row with its fields in the header's order.
#include <filesystem>
#include <string>
#include <vector>

namespace schema {

struct DataRow {
    int line;  // 1-based line number in the file, for messages
    std::vector<std::string> fields;
};

struct DataFile {
    std::filesystem::path path;
    std::vector<std::string> header;
    std::vector<DataRow> rows;
};

// Reads and splits a data file. Raises BuildError when the file cannot be read, has no header line, or a row
// has another number of fields than the header.
DataFile readDataFile(const std::filesystem::path& file);

}  // namespace schema
