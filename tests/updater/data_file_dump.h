#pragma once
// A database file written out as text, to compare two files or one file before and after a run: each table's
// fields (name, type, size, attributes, default, empty-text rule) and indexes, and its rows.
#include <string>

namespace testsupport {

// The fields and indexes of every table, by table and field name (a field appended to an older file stands
// last, one built into a new file in its place; nothing reads these by position).
std::string layoutOf(const std::string& file);

// Every row of every table, field by field as text, in stored order.
std::string rowsOf(const std::string& file);

}  // namespace testsupport
