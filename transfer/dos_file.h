#pragma once
// A transfer file of the DOS edition, read line by line: single-byte text in code page 1252 (each line handed
// out as UTF-8), lines ended by CR or CR LF, every field one whole line at a fixed place. Line 1 holds the
// kind's tag and, for most kinds, line 2 the record count. The readers of the single kinds take their lines
// from here and share its conversions. Only the line in hand is held, so a large file picked by mistake is
// refused at its first line, and memory never grows beyond the longest line.
//
//     DosFile file(path);                          // 53 when missing
//     if (file.refusesTag("QYDOS1-LIBRARY", "This is not ... File")) return false;  // the box was shown
//     for (int n = file.count(); n > 0; --n) { ... file.line() ... }
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/db/database.h"

namespace quill {

class DosFile {
  public:
    explicit DosFile(const std::filesystem::path& file);

    // The next line; 62 when the file has no more.
    std::string line();
    // The next lines joined with CR LF between them; empty lines keep their place.
    std::string lines(int count);
    // Reads line 1; when it is not exactly the tag, shows the refusal (OK and Cancel, title "Error"), keeps
    // the answer in MsgAnswer and answers true.
    bool refusesTag(const std::string& tag, const std::string& refusal);
    // Reads the count line: its number, 0 for a count below 1; 13 when it is not a number.
    int count();
    // No line is left: the trailing name lists of some kinds run to the end of the file.
    bool atEnd();

  private:
    std::ifstream bytes_;
};

// Writes the line to the date column only when it is a valid month/day/year date.
void SetOptionalDate(db::Recordset& rows, const std::string& column, const std::string& line);

}  // namespace quill
