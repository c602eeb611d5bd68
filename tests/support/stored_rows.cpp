/*
 * Each call opens its own db::Database on the file, reads every row of the select through a
 * Recordset and closes both. Each row becomes its fields' texts joined by "|". rows and column
 * name the file relatively, so it resolves against the current folder.
 */
#include "tests/support/stored_rows.h"

#include "platform/db/database.h"

namespace testsupport {
namespace {

std::string fieldText(db::Recordset& set, int index, NullShown null) {
    // Only Marked turns Null into "<null>"; Blank leaves Null to text(), as a bound text box shows
    // it.
    if (null == NullShown::Marked && set.Fields(index).Value().isNull()) {
        return "<null>";
    }
    return set.Fields(index).text();
}

std::vector<std::string> read(const std::filesystem::path& file, const std::string& select,
                              const std::vector<runtime::Variant>& values, NullShown null,
                              bool firstFieldOnly) {
    db::Database database = db::OpenDatabase(file.string());
    db::Recordset set = database.OpenRecordset(select, values);
    std::vector<std::string> texts;
    for (; !set.isEOF(); set.MoveNext()) {
        // With firstFieldOnly set, a row of A, B, C gives just "A".
        const int fields = firstFieldOnly ? 1 : set.FieldCount();
        std::string row;
        for (int i = 0; i < fields; ++i) {
            row += (i == 0 ? "" : "|") + fieldText(set, i, null);
        }
        texts.push_back(row);
    }
    // Both are closed before returning, so no read stays open on the file when the test goes on.
    set.Close();
    database.Close();
    return texts;
}

}  // namespace

std::vector<std::string> rowsIn(const std::filesystem::path& file, const std::string& select,
                                const std::vector<runtime::Variant>& values, NullShown null) {
    return read(file, select, values, null, false);
}

std::vector<std::string> rows(const std::string& select, const std::vector<runtime::Variant>& values) {
    return read("QUILRY.MDB", select, values, NullShown::Blank, false);
}

std::vector<std::string> column(const std::string& select, const std::vector<runtime::Variant>& values) {
    return read("QUILRY.MDB", select, values, NullShown::Blank, true);
}

}  // namespace testsupport
