#pragma once
// The lending-history file of a register: a plain text file in the current folder that grows by one record
// of four lines for each returned loan, until the user clears it:
//
//     (an empty line)
//     Item: Tent (large)
//     Lent to: Ann Baker
//     Date Lent: 03/01/2027  Date Due: 03/15/2027  Date Returned: 03/14/2027
//
// Lines end in CR LF; a several-line "Lent to" is written with its own line breaks. The history reports read
// the file back through the report engine's lending source.
#include <string>

namespace quill {

// A loan as the window's boxes showed it when it was returned; the dates are the boxes' texts.
struct ReturnedLoan {
    std::string item;
    std::string lentTo;
    std::string dateLent;
    std::string dateDue;
    std::string dateReturned;
};

// The four lines of one history record.
std::string LendingHistoryRecord(const ReturnedLoan& loan);

// Adds the loan's record at the end of the file, creating it when missing. The whole file is written anew
// beside the old one and renamed over it, so a failed append leaves the history as it was.
void AppendLendingHistory(const std::string& file, const ReturnedLoan& loan);

// Creates the file empty when it is missing; an existing file is left alone.
void CreateLendingHistoryWhenMissing(const std::string& file);

// Leaves the file existing and empty, whether or not it was there.
void ClearLendingHistory(const std::string& file);

}  // namespace quill
