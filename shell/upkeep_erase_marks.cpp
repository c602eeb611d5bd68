/*
 * Clears the Unawarded marks in the live database once the user confirms. Each bridges row has its
 * five slot flags set false, and each award table's marked rows, opened through a query, have
 * their flag set false. All the edits run in one transaction inside db::writeThrough, and the
 * commit comes only after every table is done. The run holds the OneUpkeepAtATime slot, shows its
 * progress in Label1 and reports through message boxes.
 */
#include "shell/upkeep_erase_marks.h"

#include <string>

#include "platform/db/database.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/runtime/carry_on.h"
#include "shell/upkeep_copy.h"
#include "shell/upkeep_one_at_a_time.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"

namespace quill {
namespace {

// Every bridges row is rewritten, marked or not.
void eraseBridgeMarks(db::Database& database) {
    db::Recordset bridges = database.OpenRecordset("Scout - Bridges");
    while (!bridges.isEOF()) {
        bridges.Edit();
        for (const char* field : {"Unawarded1", "Unawarded2", "Unawarded3", "Unawarded4", "Unawarded5"}) {
            bridges.Fields(field).setValue(false);
        }
        bridges.Update();
        bridges.MoveNext();
    }
    bridges.Close();
}

void eraseAwardMarks(db::Database& database, const std::string& markedAwards) {
    db::Recordset awards = database.OpenRecordset(markedAwards);
    while (!awards.isEOF()) {
        awards.Edit();
        awards.Fields("Unawarded").setValue(false);
        awards.Update();
        awards.MoveNext();
    }
    awards.Close();
}

// All or nothing, and in the file when this returns: the completion message follows only marks the file no
// longer holds.
void eraseMarks() {
    db::Database database = db::OpenDatabase(LiveDatabase);
    db::writeThrough(database, [&] {
        // The transaction spans the bridges table and all four award tables, so they are committed
        // together or not at all.
        db::Transaction transaction(database);
        eraseBridgeMarks(database);
        for (const char* markedAwards :
             {"SELECT * FROM [Scout - Tryits] WHERE [Scout - TryIts].Unawarded=YES",
              "SELECT * FROM [Scout - Badges] WHERE [Scout - Badges].Unawarded=YES",
              "SELECT * FROM [Scout - Patches] WHERE [Scout - Patches].Unawarded=YES",
              "SELECT * FROM [Scout - OtherAwards] WHERE [Scout - OtherAwards].Unawarded=YES"}) {
            eraseAwardMarks(database, markedAwards);
        }
        // Reached only when every table was edited without raising; any exception skips the
        // commit.
        transaction.commit();
    });
    database.Close();
}

}  // namespace

void RunEraseUnawardedBadgeMarks(const UpkeepStatus& status) {
    const OneUpkeepAtATime run;
    // A second start while another upkeep runs returns at once, before the question is asked.
    if (!run.claimed()) {
        return;
    }
    if (Ask("Are You Sure?", forms::vbYesNo, "Erase Unawarded Badge Marks") != forms::vbYes) {
        return;
    }
    status.Label1.SetCaption("Now Erasing Marks....");
    status.Label1.SetVisible(true);
    // Lets the caption paint before the erase runs on this thread.
    forms::DoEvents();
    runtime::CarryOn steps;
    // CarryOn records a failure instead of letting it propagate, so the label is hidden in both
    // cases before the result is shown.
    steps.step(eraseMarks);
    status.Label1.SetVisible(false);
    if (steps.failed()) {
        ReportErrorEncountered(steps);
        return;
    }
    Ask("Erase Unawarded Badge Marks complete.", forms::vbOKCancel, "Erase Complete");
}

}  // namespace quill
