#pragma once
// Text files a report reads as its rows: a bare name in the current folder, any letter case. A missing file
// is an empty source; a file that exists but cannot be read raises 29007. Text is UTF-8, bytes that are not
// UTF-8 read as Latin-1; CR LF and LF end lines alike.
#include <string>

#include "platform/report/table.h"

namespace report {

// One row per line, column Line; the notepad document.
Table readLineSource(const std::string& fileName);

// The lending history of the inventory or library: records of an empty line, "Item: " name, "Lent to: " text
// (continued over further lines up to the next "Date Lent: " line), then "Date Lent: a  Date Due: b  Date
// Returned: c". One row per record, in file order: Item, LentTo, DateLent, DateDue, DateReturned, all text.
Table readLendingSource(const std::string& fileName);

}  // namespace report
