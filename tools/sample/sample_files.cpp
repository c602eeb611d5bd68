/*
 * Writes the sample troop's notepad and its inventory and library lending histories into the
 * current folder, each only when its file is not there yet. writeSampleFiles calls the helpers in
 * turn. Every date is counted back from the day it runs, and each history loan goes through the
 * program's own AppendLendingHistory, one loan at a time.
 */
#include "tools/sample/sample_files.h"

#include <string>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "property/lending_history.h"

namespace sample {
namespace {

using runtime::Date;

// Steps back on the day serial, so daysAgo(120) is the day 120 days before today, in the padded US
// form.
std::string daysAgo(int days) {
    return Date::fromSerial(Date::today().serial() - days).toUsPadded();
}

void writeNotes() {
    const auto path = runtime::resolveInCurrentFolder("notes.txt");
    // A notepad already in the folder keeps its text.
    if (runtime::fileExists(path)) {
        return;
    }
    runtime::writeWholeFile(path,
                            "Leaders' notes\r\n"
                            "\r\n"
                            "- Order the bridging patches before the ceremony.\r\n"
                            "- Ask the parish hall about the summer meeting dates.\r\n"
                            "- Camp-out: collect the permission slips and the $35 at the next meeting.\r\n"
                            "\r\n"
                            "Cookie sale: booth sign-up sheet is in the troop binder.\r\n");
}

// Returned loans, oldest first, as the lending window appends them.
void writeHistory(const std::string& file, const std::vector<quill::ReturnedLoan>& loans) {
    // Checked once, before the first loan, so a history that is already there gets no loan added,
    // even on a later run.
    if (runtime::fileExists(runtime::resolveInCurrentFolder(file))) {
        return;
    }
    for (const quill::ReturnedLoan& loan : loans) {
        quill::AppendLendingHistory(file, loan);
    }
}

}  // namespace

void writeSampleFiles() {
    writeNotes();
    // The borrower texts match the sample troop's girls as its name lists show them. The first
    // borrower text holds a second line after a carriage return and line feed.
    writeHistory("inventhi.txt", {{"Four-person tent", "Foster, Grace J\r\nfor the family camp weekend",
                                   daysAgo(120), daysAgo(110), daysAgo(111)},
                                  {"Camp stove", "Baker, Maya H", daysAgo(75), daysAgo(61), daysAgo(58)},
                                  {"Lantern", "Evans, Olivia C", daysAgo(40), daysAgo(26), daysAgo(27)}});
    writeHistory("librahis.txt",
                 {{"Knots and Lashings", "Diaz, Emma V", daysAgo(90), daysAgo(76), daysAgo(70)},
                  {"Star Finder for Kids", "Carter, Sophia O", daysAgo(45), daysAgo(31), daysAgo(31)}});
}

}  // namespace sample
