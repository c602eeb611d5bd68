#include "shell/upkeep_compact.h"

#include <string>
#include <vector>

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

struct PurgeGroup {
    std::string text;  // shown on Label2 while the group runs
    std::vector<std::string> statements;
};

// The rows of a history table whose owner (its ID) is not a row of the person table any more.
std::string orphans(const std::string& history, const std::string& person) {
    const std::string t = "[" + history + "]";
    const std::string p = "[" + person + "]";
    return "DELETE * FROM " + t + " WHERE (" + t + ".ID NOT IN (SELECT " + t + ".ID FROM " + t +
           " INNER JOIN " + p + " on " + t + ".ID=" + p + ".ID))";
}

std::string scoutOrphans(const std::string& history) {
    return orphans(history, "Scout - Personal");
}

std::string adultOrphans(const std::string& history) {
    return orphans(history, "Adult - Personal");
}

std::string marked(const std::string& table) {
    return "DELETE * From [" + table + "] WHERE Marked = True";
}

// Marked people go first, so that the orphan statements after them also take their history rows.
const std::vector<PurgeGroup>& purgeGroups() {
    static const std::vector<PurgeGroup> groups = {
        {"Working on: Scout Information - Part 1 of 4",
         {marked("Scout - Personal"), scoutOrphans("Scout - CadLeadership"),
          scoutOrphans("Scout - CadSvcHours"), scoutOrphans("Scout - CadTraining"),
          scoutOrphans("Scout - SenLeadership")}},
        {"Working on: Scout Information - Part 2 of 4",
         {scoutOrphans("Scout - SenSvcHours"), scoutOrphans("Scout - SenTraining"),
          scoutOrphans("Scout - Attendance"), scoutOrphans("Scout - Dues"), scoutOrphans("Scout - Events")}},
        {"Working on: Scout Information - Part 3 of 4",
         {scoutOrphans("Scout - Groups"), scoutOrphans("Scout - Hiking"),
          scoutOrphans("Scout - NonDuesMoney"), scoutOrphans("Scout - Positions"),
          scoutOrphans("Scout - Shots")}},
        {"Working on: Scout Information - Part 4 of 4",
         {scoutOrphans("Scout - Badges"), scoutOrphans("Scout - Bridges"),
          scoutOrphans("Scout - OtherAwards"), scoutOrphans("Scout - Patches"),
          scoutOrphans("Scout - TryIts")}},
        {"Working on: Adult Information - Part 1 of 2",
         {marked("Adult - Personal"), adultOrphans("Adult - Awards"), adultOrphans("Adult - Events"),
          adultOrphans("Adult - Groups")}},
        {"Working on: Adult Information - Part 2 of 2",
         {adultOrphans("Adult - Positions"), adultOrphans("Adult - Shots"), adultOrphans("Adult - Training"),
          adultOrphans("Adult - TroopHistory")}},
        {"Working on: Miscellaneous - Part 1 of 2",
         {marked("Inventory"), marked("Library"), marked("Troop Information"), marked("Finance-Records")}},
        {"Working on: Miscellaneous - Part 2 of 2",
         {marked("Fundraiser-GiveStock"), marked("Fundraiser-GiveScout"), marked("Fundraiser-ReceiveScout"),
          marked("Permission")}},
    };
    return groups;
}

void showCompacting(const UpkeepStatus& status) {
    status.Image1.SetVisible(false);
    status.Label1.SetCaption("Now Compacting.....  Please Wait.");
    status.Label1.SetVisible(true);
    forms::DoEvents();
}

// All or nothing: the first failing statement undoes the purge, and so does a disk that refuses its commit.
// It is in the file when this returns, before anything says the compaction is complete. Inside the
// transaction the labels are only repainted, not given waiting events, so that no other window's writes can
// join (and be undone with) it.
void purge(const UpkeepStatus& status) {
    db::Database database = db::OpenDatabase(LiveDatabase);
    db::writeThrough(database, [&] {
        db::Transaction transaction(database);
        for (const PurgeGroup& group : purgeGroups()) {
            status.Label2.SetCaption(group.text);
            status.Label2.SetVisible(true);
            status.Label2.Refresh();
            for (const std::string& statement : group.statements) {
                database.Execute(statement);
            }
        }
        transaction.commit();
    });
    database.Close();
}

void hideStatus(const UpkeepStatus& status) {
    status.Label1.SetVisible(false);
    status.Label2.SetVisible(false);
    status.Image1.SetVisible(true);
}

}  // namespace

void RunCompactDatabase(const UpkeepStatus& status) {
    const OneUpkeepAtATime run;
    if (!run.claimed()) {
        return;
    }
    if (Ask("This will compact the database.  All records marked for deletion will be deleted.  Choose 'OK' "
            "to Compact or 'Cancel' to Cancel.",
            forms::vbOKCancel, "Compact Confirmation") != forms::vbOK) {
        return;
    }
    showCompacting(status);
    runtime::CarryOn steps;
    // The purge deletes rows only when the copy that keeps them exists.
    if (steps.step([] { WriteCompactedCopy(LiveDatabase, CompactedCopy); })) {
        steps.step([&] { purge(status); });
    }
    hideStatus(status);
    if (steps.failed()) {
        ReportErrorEncountered(steps);
        return;
    }
    Ask("Compact complete.  Database has been backed up to 'QUILRY.CDB'.", forms::vbOKCancel,
        "Compact Complete");
}

}  // namespace quill
