/*
 * Reads the DOS edition's simple record files through one frame. importRecords checks the tag,
 * reads the record count and adds one row per record, and each kind's fill lambda consumes that
 * record's lines in order. No transaction surrounds the loop, so each row is kept as soon as it is
 * updated.
 */
#include "transfer/dos_record_readers.h"

#include <functional>
#include <string>

#include "platform/db/database.h"
#include "platform/runtime/numbers.h"
#include "transfer/dos_file.h"

namespace quill {
namespace {

struct DosRecordKind {
    std::string tag;
    std::string refusal;
    std::string table;
    // It must read exactly one record's lines, since the next record's lines start wherever it
    // stops.
    std::function<void(DosFile&, db::Recordset&)> fill;  // one record's lines into the new row
};

// The frame of the three kinds: tag, count, then one stored row per record.
bool importRecords(const std::filesystem::path& path, const DosRecordKind& kind) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    DosFile file(path);
    if (file.refusesTag(kind.tag, kind.refusal)) {
        return false;
    }
    // The count is read right after the tag. A count of zero or below adds no row and still
    // answers true.
    const int count = file.count();
    db::Recordset rows = database.OpenRecordset(kind.table);
    for (int record = 0; record < count; ++record) {
        // Marked is set before fill, so a fill that wrote Marked would overwrite it.
        rows.AddNew();
        rows.Fields("Marked").setValue(false);
        kind.fill(file, rows);
        rows.Update();
    }
    return true;
}

// Three date lines in this fixed order. Each is written only when it holds a valid month/day/year
// date; otherwise the column is left unwritten.
void setDates(DosFile& file, db::Recordset& rows) {
    for (const char* column : {"DateLent", "DateDue", "DateReturned"}) {
        SetOptionalDate(rows, column, file.line());
    }
}

}  // namespace

bool ImportDosInventory(const std::filesystem::path& file) {
    return importRecords(
        file, {"QYDOS1-TROOPINVENTORY", "This is not a Quillery for DOS (INVENTORY) Import/Export File",
               "Inventory", [](DosFile& lines, db::Recordset& rows) {
                   rows.Fields("Name").setValue(lines.line());
                   rows.Fields("Value").setValue(runtime::textToNumber(lines.line()));
                   rows.Fields("Condition").setValue(lines.line());
                   rows.Fields("LentTo").setValue(lines.line());
                   setDates(lines, rows);
                   rows.Fields("Comments").setValue(lines.lines(2));
               }});
}

bool ImportDosLibrary(const std::filesystem::path& file) {
    return importRecords(
        file, {"QYDOS1-LIBRARY", "This is not a Quillery for DOS (LIBRARY) Import/Export File", "Library",
               [](DosFile& lines, db::Recordset& rows) {
                   rows.Fields("Name").setValue(lines.line());
                   rows.Fields("LentTo").setValue(lines.line());
                   setDates(lines, rows);
                   rows.Fields("Comments").setValue(lines.lines(2));
               }});
}

bool ImportDosTroopInfo(const std::filesystem::path& file) {
    return importRecords(file, {"QYDOS1-TROOPINFORMATION",
                                "This is not a Quillery for DOS (TROOP INFORMATION) Import/Export File",
                                "Troop Information", [](DosFile& lines, db::Recordset& rows) {
                                    rows.Fields("Name").setValue(lines.line());
                                    rows.Fields("MeetingDay").setValue(lines.line());
                                    rows.Fields("Time").setValue(lines.line());
                                    rows.Fields("Location").setValue(lines.lines(3));
                                    // Only the exact text "Y" stores true; "y", "N" or an empty
                                    // line store false.
                                    rows.Fields("Financial").setValue(lines.line() == "Y");
                                    rows.Fields("Comments").setValue(lines.lines(2));
                                }});
}

}  // namespace quill
