/*
 * Reads the DOS edition's person files by a layout that each kind supplies. ImportDosPeople checks
 * the tag and asks its question, then calls importPerson once per counted record. importPerson
 * adds the person row from the fixed lines, then hands each section in turn to addEntries, which
 * reads entries of the size linesOf computes and turns their lines into fields through
 * writeColumns and writeColumn. Every read goes through one DosFile in file order, so a kind's
 * column lists and sections must add up to the file's lines exactly, or every later field is taken
 * from the wrong line.
 */
#include "transfer/dos_person_frame.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <optional>

#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/date.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"
#include "transfer/dos_file.h"
#include "window_kit/ask.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

// The DOS edition's names of the Challenges and of two other awards, cut to 29 characters, and the names
// the award catalogues know them by. A name not listed is stored as read.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kShortenedAwardNames = {{
    {"Caring and Coping: Facing F..", "Caring and Coping: Facing Facing Family Crises CI"},
    {"Decisions for Your Life: Pr..", "Decisions for Your Life: Preventing Teenage Pre CI"},
    {"Developing Health & Fitness..", "Developing Health & Fitness.."},
    {"Earth Matters: A Challenge...", "Earth Matters: A Challenge for Env Action CI"},
    {"Girls are Great: Growing Up..", "Girls are Great: Growing Up Female CI"},
    {"Into the World of Today and..", "Into the World of Today and Tomorrow: Leading CI"},
    {"Reaching Out: Preventing Yo..", "Reaching Out: Preventing Youth Suicide CI"},
    {"Right to Read: Literacy", "Right to Read: Literacy"},
    {"Staying Safe: Preventing Ch..", "Staying Safe: Preventing Child Abuse CI"},
    {"Tune In to Well Being, Say...", "Tune In to Well Being, Say No to Drugs: Subs Ab CI"},
    {"Valuing Differences: Promot..", "Valuing Differences: Promoting Pluralism"},
}};

// The match is exact and case-sensitive, so a line that differs in any character, such as a
// trailing space, comes back unchanged.
std::string fullAwardName(const std::string& line) {
    for (const auto& [shortened, full] : kShortenedAwardNames) {
        if (line == shortened) {
            return std::string(full);
        }
    }
    return line;
}

int linesOf(DosRule rule) {
    switch (rule) {
        case DosRule::TwoLines:
            return 2;
        case DosRule::ThreeLines:
        case DosRule::BridgeSlot:
            return 3;
        default:
            return 1;
    }
}

// An entry's size is the sum over its rules. A date, a type, hours and a use make 4 lines, and a
// row of five bridge slots makes 15.
int linesOf(const std::vector<DosColumn>& columns) {
    return std::accumulate(columns.begin(), columns.end(), 0,
                           [](int sum, const DosColumn& column) { return sum + linesOf(column.rule); });
}

// Reads exactly `lines` lines, so the entry's 1-based numbers match what writeColumn and the
// section tests look up.
DosEntry readEntry(DosFile& file, int lines) {
    std::vector<std::string> read;
    read.reserve(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        read.push_back(file.line());
    }
    return DosEntry(std::move(read));
}

// Any line that parseUs rejects, the empty line included, becomes 1 January 1990.
runtime::Date requiredDate(const std::string& line) {
    return runtime::Date::parseUs(line).value_or(DosDefaultDate());
}

// Writes one column from the entry's lines starting at `at` (1-based).
void writeColumn(db::Recordset& row, const DosColumn& column, const DosEntry& entry, int at) {
    // `at` always points at this column's first line, because writeColumns advances past every
    // earlier column; the two- and three-line rules read on from it.
    const std::string& line = entry.line(at);
    const std::string name(column.column);
    switch (column.rule) {
        case DosRule::Text:
        case DosRule::AsRead:
            row.Fields(name).setValue(line);
            break;
        case DosRule::TwoLines:
            row.Fields(name).setValue(line + "\r\n" + entry.line(at + 1));
            break;
        case DosRule::ThreeLines:
            row.Fields(name).setValue(line + "\r\n" + entry.line(at + 1) + "\r\n" + entry.line(at + 2));
            break;
        case DosRule::OptionalDate:
            SetOptionalDate(row, name, line);
            break;
        case DosRule::RequiredDate:
            row.Fields(name).setValue(requiredDate(line));
            break;
        case DosRule::NumberWhenNumeric:
            if (runtime::isNumericText(line)) {
                row.Fields(name).setValue(line);
            }
            break;
        case DosRule::PhoneDashesEmpty:
            row.Fields(name).setValue(line == "--" ? std::string() : line);
            break;
        case DosRule::PhoneDashesUnwritten:
            if (line != "--") {
                row.Fields(name).setValue(line);
            }
            break;
        case DosRule::StatusCode:
            // Only the exact text "I" counts as incomplete, so "i" or an empty line stores
            // Complete.
            row.Fields(name).setValue(line == "I" ? "Incomplete" : "Complete");
            break;
        case DosRule::AwardedFlag:
            // The value is stored inverted into an Unawarded column: "TRUE" gives false, and
            // anything else, empty included, gives true.
            row.Fields(name).setValue(line != "TRUE");
            break;
        case DosRule::ShortenedAwardName:
            row.Fields(name).setValue(fullAwardName(line));
            break;
        case DosRule::BridgeSlot:
            // The column name is a suffix, so for "1" the fields are DateEarned1, Status1 and
            // Unawarded1. A slot whose first line is no valid date writes none of the three,
            // though its three lines were still read.
            if (const std::optional<runtime::Date> date = runtime::Date::parseUs(line)) {
                row.Fields("DateEarned" + name).setValue(*date);
                row.Fields("Status" + name).setValue(entry.line(at + 1) == "I" ? "Incomplete" : "Complete");
                row.Fields("Unawarded" + name).setValue(entry.line(at + 2) != "TRUE");
            }
            break;
    }
}

void writeColumns(db::Recordset& row, const std::vector<DosColumn>& columns, const DosEntry& entry) {
    int at = 1;
    for (const DosColumn& column : columns) {
        writeColumn(row, column, entry, at);
        at += linesOf(column.rule);
    }
}

// The person's fixed lines as a new row of her table; the database gives her ID, read back from the table's
// last row.
std::int32_t addPerson(db::Database& database, DosFile& file, const DosPersonKind& kind) {
    const DosEntry lines = readEntry(file, linesOf(kind.personColumns));
    db::Recordset people = database.OpenRecordset(kind.personTable);
    people.AddNew();
    people.Fields("Marked").setValue(false);
    people.Fields("Troop").setValue(shared().CurrentTroop);
    writeColumns(people, kind.personColumns, lines);
    people.Update();
    people.Close();

    // The table is reopened after Update so the set holds the saved row. MoveLast takes the
    // table's last row as hers, and every history row of this record is filed under the ID read
    // from it.
    people = database.OpenRecordset(kind.personTable);
    people.MoveLast();
    const std::int32_t id = people.Fields("ID").Value().toLong();
    people.Close();
    return id;
}

// Every entry of the section that is not empty as a row of the person's; gives the section's last line.
std::string addEntries(db::Database& database, DosFile& file, const DosSection& section,
                       std::int32_t person) {
    // Every entry is read whether or not it is stored, so the file moves on by entries × lines;
    // for example, 20 entries of 4 lines take 80 lines.
    const int lines = linesOf(section.columns);
    db::Recordset rows = database.OpenRecordset(section.table);
    std::string lastLine;
    for (int i = 0; i < section.entries; ++i) {
        const DosEntry entry = readEntry(file, lines);
        lastLine = entry.last();
        if (!section.stored(entry)) {
            continue;
        }
        rows.AddNew();
        rows.Fields("ID").setValue(person);
        writeColumns(rows, section.columns, entry);
        // Fixed values are written after the read columns, so a fixed column named like a read one
        // replaces it.
        for (const auto& [column, value] : section.fixed) {
            rows.Fields(column).setValue(value);
        }
        rows.Update();
    }
    rows.Close();
    return lastLine;
}

// The test ignores case, so "eof", "Eof" and "EOF" all end the notes.
bool isEndLine(const std::string& line) {
    return runtime::UCase(line) == "EOF";
}

// The notes lines up to the end line, each on a line of its own; an empty line is lost while the notes are
// still empty. No value when the block holds no line before its end (or the fixed lines already ended it).
std::optional<std::string> readNotes(DosFile& file, const std::string& lastFixedLine) {
    std::optional<std::string> notes;
    if (isEndLine(lastFixedLine)) {
        return notes;
    }
    for (std::string line = file.line(); !isEndLine(line); line = file.line()) {
        // Once the notes hold text, each line is added after a CR LF; while they are still empty,
        // the line replaces them. The lines "", "a", "", "b" give "", then "a", then "a\r\n", then
        // "a\r\n\r\nb". A block of only empty lines still yields empty notes, which are written.
        notes = notes && !notes->empty() ? *notes + "\r\n" + line : line;
    }
    return notes;
}

// Writes to the table's last row, the one addPerson just added in the same transaction.
void writeNotes(db::Database& database, std::string_view personTable, const std::string& notes) {
    db::Recordset people = database.OpenRecordset(personTable);
    people.MoveLast();
    people.Edit();
    people.Fields("Notes").setValue(notes);
    people.Update();
    people.Close();
}

void importPerson(db::Database& database, DosFile& file, const DosPersonKind& kind) {
    // Every row of this person is written inside this transaction. A throw from any read or write
    // below leaves before commit, so none of her rows is kept.
    db::Transaction record(database);
    const std::int32_t person = addPerson(database, file, kind);
    std::string lastLine;
    // Sections are read in vector order, which must be the file's order. Only the final line of
    // the last section is kept, for the notes test.
    for (const DosSection& section : kind.sections) {
        lastLine = addEntries(database, file, section, person);
    }
    if (const std::optional<std::string> notes = readNotes(file, lastLine)) {
        writeNotes(database, kind.personTable, *notes);
    }
    record.commit();
}

}  // namespace

runtime::Date DosDefaultDate() {
    return runtime::Date::fromYmd(1990, 1, 1);
}

std::vector<DosColumn> DosVehicleColumns() {
    using enum DosRule;
    return {
        {"VType1", Text},     {"VCapacity1", AsRead}, {"VInsCo1", Text},      {"VInsAmt1", AsRead},
        {"VLicense1", Text},  {"VType2", Text},       {"VCapacity2", AsRead}, {"VInsCo2", Text},
        {"VInsAmt2", AsRead}, {"VLicense2", Text},
    };
}

std::vector<DosColumn> joinedColumns(const std::vector<std::vector<DosColumn>>& parts) {
    std::vector<DosColumn> columns;
    for (const std::vector<DosColumn>& part : parts) {
        columns.insert(columns.end(), part.begin(), part.end());
    }
    return columns;
}

// Tests the entry's line `number`, counted from 1. A number beyond the entry's lines throws
// out_of_range from DosEntry::line.
std::function<bool(const DosEntry&)> lineGiven(int number) {
    return [number](const DosEntry& entry) { return !entry.line(number).empty(); };
}

// True only when parseUs accepts the line, so an empty or malformed date makes the whole entry one
// that is skipped.
std::function<bool(const DosEntry&)> dateGiven(int number) {
    return [number](const DosEntry& entry) { return runtime::Date::parseUs(entry.line(number)).has_value(); };
}

std::function<bool(const DosEntry&)> everyEntry() {
    return [](const DosEntry&) { return true; };
}

bool ImportDosPeople(const std::filesystem::path& path, const DosPersonKind& kind) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    DosFile file(path);
    if (file.refusesTag(kind.tag, kind.refusal)) {
        return false;
    }
    if (Ask(kind.information, forms::vbOKCancel, "Information") == forms::vbCancel) {
        return false;
    }
    // The count is read once, after the question. A count of zero reads nothing and still answers
    // true.
    for (int record = file.count(); record > 0; --record) {
        importPerson(database, file, kind);
    }
    return true;
}

}  // namespace quill
