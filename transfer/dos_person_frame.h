#pragma once
// The frame of the DOS edition's scout and adult files. After the tag and an information box (OK/Cancel)
// comes the record count, then the records: a person's fixed lines, her history sections (a fixed number of
// entries of fixed lines each, empty entries present as empty lines and skipped by a test on one of them),
// and her notes lines ended by "EOF" in any case. A kind gives its layout as tables of columns and the rule
// each line follows, so the reader of a kind reads like its file's description.
//
// Each record is stored whole or not at all: a record that cannot be read (a file cut short, a line a column
// cannot take) leaves nothing of that person, while the people read before it stay.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/variant.h"

namespace quill {

// The date the DOS edition's files stand for where a date is required and none is written: 1 January 1990.
runtime::Date DosDefaultDate();

// How a column is filled from the file: most rules read one line, the joined texts two or three, a bridge
// slot three.
enum class DosRule {
    Text,                  // as read, also when empty
    TwoLines,              // two lines joined by CR LF
    ThreeLines,            // three lines joined by CR LF
    OptionalDate,          // written only for a valid month/day/year date
    RequiredDate,          // a line that is no valid date stores DosDefaultDate()
    NumberWhenNumeric,     // written only for numeric text; otherwise the column keeps its default
    AsRead,                // written untested: a line a numeric column cannot take halts the import
    PhoneDashesEmpty,      // "--" stores the empty text (scouts)
    PhoneDashesUnwritten,  // "--" leaves the column unwritten (adults)
    StatusCode,            // "I" stores "Incomplete", anything else "Complete"
    AwardedFlag,           // "TRUE" stores Unawarded False, anything else True
    ShortenedAwardName,    // the DOS edition's award names cut to 29 characters, given back whole
    BridgeSlot,            // date, status code and awarded flag of bridge n (the column names n): all or none
};

struct DosColumn {
    std::string_view column;
    DosRule rule;
};

// An entry's lines, numbered from 1 as the file's description numbers them.
class DosEntry {
  public:
    explicit DosEntry(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    const std::string& line(int number) const { return lines_.at(static_cast<std::size_t>(number - 1)); }
    const std::string& last() const { return lines_.back(); }

  private:
    std::vector<std::string> lines_;
};

struct DosSection {
    std::string_view table;
    int entries;
    std::vector<DosColumn> columns;               // one entry's lines in file order
    std::function<bool(const DosEntry&)> stored;  // false: the entry is empty and makes no row
    std::vector<std::pair<std::string_view, runtime::Variant>> fixed = {};  // written to every row as well
};

struct DosPersonKind {
    std::string tag;
    std::string refusal;
    std::string information;
    std::string_view personTable;
    std::vector<DosColumn> personColumns;
    std::vector<DosSection> sections;
};

// The two vehicles' lines, alike in both files: type, capacity, insurer, insured amount, licence.
std::vector<DosColumn> DosVehicleColumns();
// Column lists one after the other.
std::vector<DosColumn> joinedColumns(const std::vector<std::vector<DosColumn>>& parts);

// Entry tests.
std::function<bool(const DosEntry&)> lineGiven(int number);  // the line is not empty
std::function<bool(const DosEntry&)> dateGiven(int number);  // the line is a valid date
std::function<bool(const DosEntry&)> everyEntry();           // never skipped

// Reads every person of the file into the kind's tables of QUILRY.MDB, each under the current troop. Answers
// false when the tag was refused or the information box cancelled (nothing was written); the last box's
// answer is in MsgAnswer.
bool ImportDosPeople(const std::filesystem::path& file, const DosPersonKind& kind);

}  // namespace quill
