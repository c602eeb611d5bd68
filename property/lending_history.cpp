/*
 * Writes a register's lending-history file in the current folder: it builds the text of one
 * record, and it appends a record, creates the file or empties it.
 */
#include "property/lending_history.h"

#include "platform/runtime/files.h"

namespace quill {

namespace {

constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string LendingHistoryRecord(const ReturnedLoan& loan) {
    // The record opens with a line end, so each record follows a blank line; the three dates share
    // one line, separated by two spaces.
    return std::string(kLineEnd) + "Item: " + loan.item + kLineEnd + "Lent to: " + loan.lentTo + kLineEnd +
           "Date Lent: " + loan.dateLent + "  Date Due: " + loan.dateDue +
           "  Date Returned: " + loan.dateReturned + kLineEnd;
}

void AppendLendingHistory(const std::string& file, const ReturnedLoan& loan) {
    const auto path = runtime::resolveInCurrentFolder(file);
    // A missing file counts as empty; the file is read whole and written back whole with the
    // record added at the end.
    const std::string earlier = runtime::fileExists(path) ? runtime::readWholeFile(path) : std::string();
    runtime::writeWholeFile(path, earlier + LendingHistoryRecord(loan));
}

void CreateLendingHistoryWhenMissing(const std::string& file) {
    const auto path = runtime::resolveInCurrentFolder(file);
    if (!runtime::fileExists(path)) {
        runtime::writeWholeFile(path, "");
    }
}

void ClearLendingHistory(const std::string& file) {
    runtime::writeWholeFile(runtime::resolveInCurrentFolder(file), "");
}

}  // namespace quill
