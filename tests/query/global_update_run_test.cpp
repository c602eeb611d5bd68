// The global update run: every type on scouts and adults, the award rules, the requirement fill, the checks
// before anything is written, and a run that fails part way.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/query/global_update_fixture.h"
#include "tests/support/plain_sqlite.h"
#include "tests/support/refusing_disk.h"

namespace updatetest {
namespace {

using quill::frmGlobalUpdate;
using quill::shared;
using Strings = std::vector<std::string>;

// Puts a value into the window's field of that name: a date field, a text box, the Status or Value combo
// (picked when listed, else typed), or the Unawarded box (ticked).
void enter(frmGlobalUpdate& w, const std::string& field, const std::string& text) {
    // The field name is compared exactly, and any name not matched above, "cmbValue" or a
    // misspelling alike, falls to the Value combo at the end.
    if (field == "dteValue") {
        w.dteValue.userTypeOver(text);
    } else if (field == "dteUpdated") {
        w.dteUpdated.userTypeOver(text);
    } else if (field == "EvName") {
        w.EvName.userTypeOver(text);
    } else if (field == "EvDistance") {
        w.EvDistance.userTypeOver(text);
    } else if (field == "Comments") {
        w.Comments.userTypeOver(text);
    } else if (field == "cmbStatus") {
        w.cmbStatus.userTypeOver(text);
    } else if (field == "Unawarded") {
        // The text is ignored: each call clicks the box once more, so entering "Unawarded" twice
        // in one list would click it twice.
        w.Unawarded.userClick();
    } else {
        // The search is exact and case-sensitive, so "troop 7" is not picked here but typed; the
        // Troop Change case still expects "Troop 7", which shows the window matching the typed
        // text to the listed troop itself.
        for (int i = 0; i < w.cmbValue.ListCount(); ++i) {
            if (w.cmbValue.List(i) == text) {
                w.cmbValue.userPick(i);
                return;
            }
        }
        w.cmbValue.userTypeOver(text);
    }
}

using Entries = std::vector<std::pair<std::string, std::string>>;

class GlobalUpdateRun : public GlobalUpdateTest {
  protected:
    // "{ann}" and the like in a text become the person's ID.
    std::string withIds(std::string text) const {
        // Each placeholder is replaced everywhere in the text, so a row text such as "{ann}|{ann}"
        // becomes the ID twice, e.g. "5|5" if Ann's ID were 5.
        const std::pair<const char*, long> ids[] = {{"{ann}", ann}, {"{beth}", beth}, {"{dana}", dana},
                                                    {"{eve}", eve}, {"{mary}", mary}, {"{pat}", pat}};
        for (const auto& [name, id] : ids) {
            // The search starts again from the front after each replacement; this ends because a
            // decimal ID never contains the braces of a placeholder.
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) {
                text.replace(at, std::string(name).size(), std::to_string(id));
            }
        }
        return text;
    }
    // Both the query and the expected rows go through withIds, so the comparison holds whatever
    // IDs the fixture gave the people.
    Strings rowsOf(const std::string& select) const { return rows(withIds(select)); }
    // Gives the expected row texts with their placeholders replaced, in the same order, so they
    // compare with rowsOf.
    Strings expected(const Strings& texts) const {
        Strings replaced;
        for (const std::string& text : texts) {
            replaced.push_back(withIds(text));
        }
        return replaced;
    }
    // Chooses the type, enters the values and selects the people of the open window.
    void prepare(frmGlobalUpdate& w, const std::string& type, const Entries& values,
                 const std::vector<long>& people) {
        // Clearing the selection first keeps a previous case's people from being updated again;
        // field values are not cleared, so entries from an earlier run stay in the window.
        w.cmdDeselectAll.userClick();
        w.cmbType.userPick(type);
        for (const auto& [field, text] : values) {
            enter(w, field, text);
        }
        select(w, people);
    }
    // The row is dated 1/1/2026 with Comments 'old' and Unawarded 0, so a later run that edits it
    // shows as a change in each of those columns.
    void addAward(const std::string& table, long scout, const std::string& name, const std::string& status) {
        execute("INSERT INTO [" + table +
                    "] (ID, Name, DateEarned, Status, Comments, Unawarded) VALUES (?, ?, #1/1/2026#, ?, "
                    "'old', 0)",
                {scout, name, status});
    }
    // The values go in as badge, number, type, matching the column order BadgeID, ReqID,
    // BadgeType; the row is already dated 1/1/2026, so a run that dates it again would show.
    void addRequirement(long scout, long badge, int type, int number, const std::string& category = "") {
        execute(
            "INSERT INTO [Scout - Requirements] (ScoutID, BadgeID, ReqID, BadgeType, DateEarned, Category) "
            "VALUES (?, ?, ?, ?, #1/1/2026#, ?)",
            {scout, badge, number, type, category});
    }
};

// One run of the window: the update type to pick, the field entries, a query over what the type
// writes, and the rows expected after it, with placeholders for IDs.
struct TypeCase {
    std::string type;
    Entries values;
    std::string check;  // a SELECT over what the type writes
    Strings after;
};

// One table for every type: each run writes for Ann and Dana (scouts) or both adults, and only for them.
TEST_F(GlobalUpdateRun, EveryTypeWritesItsRowOrFieldForEverySelectedPerson) {
    // Eve is listed but never selected, so her row checks that a run writes only for the selected
    // people.
    const std::string people =
        "SELECT ID, Inactive, Marked, Patrol, Troop FROM [Scout - Personal] WHERE ID IN "
        "({ann}, {dana}, {eve}) ORDER BY ID";
    // The cases run in order on one window and fields keep their values, so a case with few or no
    // entries reuses earlier ones: Cadette Service Hours gets 3/3/2026 from Cadette Leadership,
    // Senior Service Hours gets "Aide", and Non-Dues Money gets 12.5 from Dues.
    const TypeCase scoutCases[] = {
        {"Attendance",
         {{"dteValue", "3/1/2026"}},
         "SELECT ID, DateAtt, Uniform FROM [Scout - Attendance] ORDER BY ID",
         {"{ann}|3/1/2026|Yes", "{dana}|3/1/2026|Yes"}},
        {"Camp",
         {{"dteValue", "3/2/2026"},
          {"EvName", "Camp O'Brien"},
          {"EvDistance", "2 nights"},
          {"Comments", "Rain"}},
         "SELECT ID, DateCamping, Name, Days, Comments FROM [Scout - Camping] ORDER BY ID",
         {"{ann}|3/2/2026|Camp O'Brien|2 nights|Rain", "{dana}|3/2/2026|Camp O'Brien|2 nights|Rain"}},
        {"Cadette Leadership",
         {{"dteValue", "3/3/2026"}, {"EvName", "Aide"}, {"EvDistance", "1.5"}, {"Comments", "Silver"}},
         "SELECT ID, DateCL, Type, Hours, UsedTowards FROM [Scout - CadLeadership] ORDER BY ID",
         {"{ann}|3/3/2026|Aide|1.5|Silver", "{dana}|3/3/2026|Aide|1.5|Silver"}},
        {"Cadette Service Hours",
         {{"EvDistance", "2"}},
         "SELECT ID, DateCSH, Hours FROM [Scout - CadSvcHours] ORDER BY ID",
         {"{ann}|3/3/2026|2", "{dana}|3/3/2026|2"}},
        {"Cadette Training",
         {{"EvDistance", ""}},
         "SELECT ID, DateCT, Hours FROM [Scout - CadTraining] ORDER BY ID",
         {"{ann}|3/3/2026|", "{dana}|3/3/2026|"}},
        {"Senior Leadership",
         {{"EvDistance", "-1"}},
         "SELECT ID, Hours FROM [Scout - SenLeadership] ORDER BY ID",
         {"{ann}|-1", "{dana}|-1"}},
        {"Senior Service Hours",
         {},
         "SELECT ID, Type FROM [Scout - SenSvcHours] ORDER BY ID",
         {"{ann}|Aide", "{dana}|Aide"}},
        {"Senior Training",
         {},
         "SELECT ID, UsedTowards FROM [Scout - SenTraining] ORDER BY ID",
         {"{ann}|Silver", "{dana}|Silver"}},
        {"Dues",
         {{"dteValue", "3/4/2026"}, {"EvName", "1042"}, {"EvDistance", "12.50"}},
         "SELECT ID, DateDues, CheckNum, Amount FROM [Scout - Dues] ORDER BY ID",
         {"{ann}|3/4/2026|1042|12.5", "{dana}|3/4/2026|1042|12.5"}},
        {"Dues", {}, "SELECT ID FROM [Scout - Dues] ORDER BY ID", {"{ann}", "{ann}", "{dana}", "{dana}"}},
        {"Non-Dues Money",
         {{"Comments", "Cookie \"bonus\""}},
         "SELECT ID, DateNDM, Amount, Comments FROM [Scout - NonDuesMoney] ORDER BY ID",
         {"{ann}|3/4/2026|12.5|Cookie \"bonus\"", "{dana}|3/4/2026|12.5|Cookie \"bonus\""}},
        {"Event",
         {{"dteValue", "3/5/2026"}, {"EvName", "Thinking Day"}},
         "SELECT ID, DateEvent, Name FROM [Scout - Events] ORDER BY ID",
         {"{ann}|3/5/2026|Thinking Day", "{dana}|3/5/2026|Thinking Day"}},
        {"Hike",
         {{"EvName", "Ridge"}, {"EvDistance", "5 mi"}, {"Comments", ""}},
         "SELECT ID, DateHiking, Name, Distance, Comments FROM [Scout - Hiking] ORDER BY ID",
         {"{ann}|3/5/2026|Ridge|5 mi|", "{dana}|3/5/2026|Ridge|5 mi|"}},
        {"Inactive (Make Scout Inactive)",
         {},
         people,
         {"{ann}|-1|0|Brownie's Bears|St. Mary's", "{dana}|-1|0||St. Mary's", "{eve}|0|0||St. Mary's"}},
        {"Active (Make Scout Active)",
         {},
         people,
         {"{ann}|0|0|Brownie's Bears|St. Mary's", "{dana}|0|0||St. Mary's", "{eve}|0|0||St. Mary's"}},
        {"Delete Record",
         {},
         people,
         {"{ann}|0|-1|Brownie's Bears|St. Mary's", "{dana}|0|-1||St. Mary's", "{eve}|0|0||St. Mary's"}},
        {"Delete Record",
         {},
         people,
         {"{ann}|0|-1|Brownie's Bears|St. Mary's", "{dana}|0|-1||St. Mary's", "{eve}|0|0||St. Mary's"}},
        {"Undelete Record",
         {},
         people,
         {"{ann}|0|0|Brownie's Bears|St. Mary's", "{dana}|0|0||St. Mary's", "{eve}|0|0||St. Mary's"}},
        {"Patrol",
         {{"cmbValue", "Daisy Chain"}},
         people,
         {"{ann}|0|0|Daisy Chain|St. Mary's", "{dana}|0|0|Daisy Chain|St. Mary's", "{eve}|0|0||St. Mary's"}},
        {"Troop Change",
         {{"cmbValue", "troop 7"}},
         people,
         {"{ann}|0|0|Daisy Chain|Troop 7", "{dana}|0|0|Daisy Chain|Troop 7", "{eve}|0|0||St. Mary's"}},
    };
    // One Scouts window serves every case below, which is what lets values carry from one case to
    // the next.
    auto& scouts = openWindow(quill::GlobalUpdateKind::Scouts);
    for (const TypeCase& c : scoutCases) {
        prepare(scouts, c.type, c.values, {ann, dana});
        start(scouts);
        // The type is streamed with each failure so the failing case can be told apart.
        EXPECT_EQ(rowsOf(c.check), expected(c.after)) << c.type;
        EXPECT_EQ(scouts.Label4.Caption(), "Update Completed") << c.type;
        // Besides the caption, the completion label must be shown after each run.
        EXPECT_TRUE(scouts.Label4.Visible());
    }
    EXPECT_EQ(boxes().size(), std::size(scoutCases));  // the confirmations only
    EXPECT_EQ(scouts.lstNames.SelCount(), 2);  // moved people stay listed until the list is read again

    // No one is selected by prepare here; Select All then takes every listed scout, Beth included,
    // so each one's grade is advanced from what it was before.
    prepare(scouts, "Grade Advance", {}, {});
    scouts.cmdSelectAll.userClick();
    start(scouts);
    EXPECT_EQ(
        rowsOf("SELECT Grade FROM [Scout - Personal] WHERE ID IN ({ann}, {beth}, {dana}, {eve}) ORDER BY ID"),
        (Strings{"6", "K", "6.5", ""}));
    // The Scouts window is closed before the Adults window is opened.
    scouts.cmdClose.userClick();

    // No WHERE clause here: the table holds just the two adults, and both are selected.
    const std::string adultPeople = "SELECT ID, Inactive, Marked, Troop FROM [Adult - Personal] ORDER BY ID";
    // Event and Training enter no date, so they write the 4/1/2026 entered for Award.
    const TypeCase adultCases[] = {
        {"Award",
         {{"dteValue", "4/1/2026"}, {"EvName", "Thanks Badge"}},
         "SELECT ID, DateAward, Name FROM [Adult - Awards] ORDER BY ID",
         {"{mary}|4/1/2026|Thanks Badge", "{pat}|4/1/2026|Thanks Badge"}},
        {"Event",
         {{"EvName", "Leader Dinner"}},
         "SELECT ID, DateEvent, Name FROM [Adult - Events] ORDER BY ID",
         {"{mary}|4/1/2026|Leader Dinner", "{pat}|4/1/2026|Leader Dinner"}},
        {"Training",
         {{"EvName", "First Aid"}, {"EvDistance", "6"}, {"Comments", "CPR"}},
         "SELECT ID, DateTraining, Name, Hours, UsedTowards FROM [Adult - Training] ORDER BY ID",
         {"{mary}|4/1/2026|First Aid|6|CPR", "{pat}|4/1/2026|First Aid|6|CPR"}},
        {"Inactive (Make Adult Inactive)",
         {},
         adultPeople,
         {"{mary}|-1|0|St. Mary's", "{pat}|-1|0|St. Mary's"}},
        {"Active (Make Adult Active)", {}, adultPeople, {"{mary}|0|0|St. Mary's", "{pat}|0|0|St. Mary's"}},
        {"Delete Record", {}, adultPeople, {"{mary}|0|-1|St. Mary's", "{pat}|0|-1|St. Mary's"}},
        {"Undelete Record", {}, adultPeople, {"{mary}|0|0|St. Mary's", "{pat}|0|0|St. Mary's"}},
        {"Troop Change", {{"cmbValue", "Troop 7"}}, adultPeople, {"{mary}|0|0|Troop 7", "{pat}|0|0|Troop 7"}},
    };
    // The adult runs check only the rows, not the caption or the number of boxes.
    auto& adults = openWindow(quill::GlobalUpdateKind::Adults);
    for (const TypeCase& c : adultCases) {
        prepare(adults, c.type, c.values, {mary, pat});
        start(adults);
        EXPECT_EQ(rowsOf(c.check), expected(c.after)) << c.type;
    }
}

// The three refusals come in this order: no one selected, no type, then No to the question; each
// box is queued before the click that shows it.
TEST_F(GlobalUpdateRun, NothingSelectedNoTypeOrNoToTheQuestionWriteNothing) {
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    w.cmbType.userPick("Delete Record");
    ui().expectBox("You have not selected any records", "Error Box", forms::vbOK);
    w.cmdStart.userClick();
    select(w, {ann});
    // An empty typed type, with Ann now selected, reaches the second check.
    w.cmbType.userTypeOver("");
    ui().expectBox("You have not selected an update type", "Error Box", forms::vbOK);
    w.cmdStart.userClick();
    w.cmbType.userPick("Delete Record");
    ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbNo);
    w.cmdStart.userClick();
    // Exactly the three queued boxes were shown, so no further box appeared after No.
    EXPECT_EQ(boxes().size(), 3u);
    EXPECT_FALSE(w.Label4.Visible());
    EXPECT_EQ(rowsOf("SELECT Marked FROM [Scout - Personal] WHERE ID = {ann}"), Strings{"0"});

    // No new box is queued here, since start handles the question itself.
    w.cmbType.userTypeOver("delete record");  // no type of that spelling: everyone visited, nothing written
    start(w);
    EXPECT_EQ(w.Label4.Caption(), "Update Completed");
    EXPECT_EQ(rowsOf("SELECT Marked FROM [Scout - Personal] WHERE ID = {ann}"), Strings{"0"});
}

// A value that cannot be written is refused before the question, and nothing changes.
TEST_F(GlobalUpdateRun, AValueThatCannotBeWrittenIsRefusedBeforeTheQuestion) {
    // One type with entries that fail its check, and the message expected in the "Invalid Entry"
    // box.
    struct Refused {
        std::string type;
        Entries values;
        std::string message;
    };
    // Each case fails a different check: an empty or impossible date, text or a currency sign in a
    // number field, an empty or unlisted award, requirement or troop.
    const Refused cases[] = {
        {"Dues", {{"dteValue", ""}, {"EvDistance", "5"}}, "Please enter a valid date for \"Date\"."},
        {"Event",
         {{"dteValue", "02/30/2026"}, {"EvName", "Picnic"}},
         "Please enter a valid date for \"Event Date\"."},
        {"Cadette Training",
         {{"dteValue", "3/1/2026"}, {"EvDistance", "two"}},
         "Please enter a number for \"Hours\", or leave it empty."},
        {"Dues",
         {{"dteValue", "3/1/2026"}, {"EvDistance", "$5.00"}},
         "Please enter a number for \"Amount\", or leave it empty."},
        {"Try-It", {{"cmbValue", ""}, {"dteUpdated", "3/1/2026"}}, "Please choose the Try-It to record."},
        {"Proficiency Badge",
         {{"cmbValue", "Zz Knots"}, {"dteUpdated", ""}},
         "Please enter a valid date for \"Date Updated\"."},
        {"Bridge",
         {{"cmbValue", "Bridge to Nowhere"}, {"dteUpdated", "3/1/2026"}},
         "Please choose one of the five bridges."},
        {"Requirement", {{"cmbValue", "9. Made up"}}, "Please choose a requirement from the list."},
        {"Troop Change", {{"cmbValue", "Troop 99"}}, "Please choose a troop from the list."},
    };
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    // Counts every table these types would write and the scouts still in St. Mary's, so any insert
    // or troop change shows as a difference.
    const auto everything = [] {
        Strings counts;
        for (const char* table : {"Scout - Dues", "Scout - Events", "Scout - CadTraining", "Scout - TryIts",
                                  "Scout - Badges", "Scout - Bridges", "Scout - Requirements"}) {
            counts.push_back(rows(std::string("SELECT Count(*) FROM [") + table + "]").front());
        }
        // The apostrophe in the troop name is doubled to quote it in SQL.
        counts.push_back(rows("SELECT Count(*) FROM [Scout - Personal] WHERE Troop = 'St. Mary''s'").front());
        return counts;
    };
    const Strings before = everything();
    for (const Refused& c : cases) {
        pickAward("Proficiency Badges", "Zz Knots");  // used by "Requirement" only
        prepare(w, c.type, c.values, {ann, dana});
        // The count is taken before the click so that exactly one new box can be checked
        // afterwards.
        const std::size_t shown = boxes().size();
        ui().expectBox(c.message, "Invalid Entry", forms::vbOK);
        w.cmdStart.userClick();
        EXPECT_EQ(boxes().size(), shown + 1) << c.message;  // no question follows
        EXPECT_EQ(everything(), before) << c.message;
        EXPECT_FALSE(w.Label4.Visible()) << c.message;
    }
}

// Ann has no badge and gets one added; Dana's Incomplete badge is edited; Eve's Complete one,
// stored as "zz knots", is taken as the same award in spite of the case and left untouched, with
// no second row.
TEST_F(GlobalUpdateRun, AnAwardIsAddedOrEditedUnlessCompleteAndABridgeSlotLikewise) {
    addAward("Scout - Badges", dana, "Zz Knots", "Incomplete");
    addAward("Scout - Badges", eve, "zz knots", "Complete");
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    prepare(w, "Proficiency Badge",
            {{"cmbValue", "Zz Knots"},
             {"dteUpdated", "3/1/2026"},
             {"cmbStatus", "Incomplete"},
             {"Comments", "new"},
             {"Unawarded", ""}},
            {ann, dana, eve});
    start(w);
    EXPECT_EQ(
        rowsOf("SELECT ID, Name, DateEarned, Status, Comments, Unawarded FROM [Scout - Badges] ORDER BY ID"),
        expected({"{ann}|Zz Knots|3/1/2026|Incomplete|new|-1", "{dana}|Zz Knots|3/1/2026|Incomplete|new|-1",
                  "{eve}|zz knots|1/1/2026|Complete|old|0"}));

    // Eve's third bridge slot is already Complete and must stay as it is.
    execute(
        "INSERT INTO [Scout - Bridges] (ID, DateEarned3, Status3, Unawarded3) VALUES (?, #1/1/2026#, "
        "'Complete', 0)",
        {eve});
    // No date is entered, so Ann's slot gets the 3/1/2026 left from the badge run; Status2 stays
    // empty, showing that only the chosen bridge's slot is written.
    prepare(w, "Bridge", {{"cmbValue", "Bridge to Cadette"}, {"cmbStatus", "Complete"}}, {ann, eve});
    start(w);
    EXPECT_EQ(
        rowsOf("SELECT ID, DateEarned3, Status3, Unawarded3, Status2 FROM [Scout - Bridges] ORDER BY ID"),
        expected({"{ann}|3/1/2026|Complete|-1|", "{eve}|1/1/2026|Complete|0|"}));
}

// Ann's existing "Skill Builders" requirement 2 of the patch must survive next to a new
// requirement 2 of another category.
TEST_F(GlobalUpdateRun, ARequirementIsDatedOnceAndAPatchRequirementKeepsItsCategory) {
    addRequirement(ann, kSpace, 4, 2, "Skill Builders");
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    pickAward("Proficiency Badges", "Zz Knots");
    prepare(w, "Requirement", {{"cmbValue", "4. Knot 4"}, {"dteUpdated", "3/1/2026"}}, {ann});
    // After this first run Ann's Knot 4 has a date; the second run with 4/1/2026 must leave that
    // date as it is.
    start(w);
    enter(w, "dteUpdated", "4/1/2026");
    start(w);
    pickAward("Interest Project Patches", "Zz Space");
    // No date is entered here, so the 4/1/2026 typed before is used; Dana has no requirement row
    // yet and gets one.
    prepare(w, "Requirement", {{"cmbValue", "2. (T) Technology 2"}}, {ann, dana});
    start(w);
    EXPECT_EQ(
        rowsOf("SELECT ScoutID, BadgeID, ReqID, BadgeType, DateEarned, Category FROM [Scout - Requirements] "
               "ORDER BY ScoutID, BadgeID, Category"),
        expected({"{ann}|9001|4|3|3/1/2026|", "{ann}|9003|2|4|1/1/2026|Skill Builders",
                  "{ann}|9003|2|4|4/1/2026|Technology", "{dana}|9003|2|4|4/1/2026|Technology"}));
}

// With ReqAllAsk on and Yes to its question, every undated requirement of the award is dated; rows that
// exist keep their dates, and a number the texts skip is dated too.
TEST_F(GlobalUpdateRun, TheRequirementFillDatesTheAwardsUndatedRequirementsOnlyAfterYes) {
    // With this flag on, a badge run asks a second question after the confirmation.
    shared().ReqAllAsk = true;
    // Requirements 2 and 4 exist already, dated 1/1/2026; the fill must keep those dates.
    addRequirement(ann, kKnots, 3, 2);
    addRequirement(ann, kKnots, 3, 4);
    // The award is already Complete, so the badge run leaves it as it was.
    addAward("Scout - Badges", ann, "Zz Knots", "Complete");
    const auto question = [](const std::string& type) {
        return "Should all requirements for this " + type +
               " that don't currently have a date be updated with the completion date of this badge?  If you "
               "click on 'Yes', then this will take effect immediately. If you need to change the "
               "requirements "
               "back, then you will need to do so manually.";
    };
    const auto requirements = [this](long badge) {
        return rowsOf(
            "SELECT ReqID, DateEarned, Category FROM [Scout - Requirements] WHERE ScoutID = {ann} AND "
            "BadgeID = " +
            std::to_string(badge) + " ORDER BY Category, ReqID");
    };
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    prepare(w, "Proficiency Badge", {{"cmbValue", "Zz Knots"}, {"dteUpdated", "3/1/2026"}}, {ann});
    ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
    // No to the second question: the badge run goes on, but no requirement is added.
    ui().expectBox(question("Proficiency Badge"), "Update Requirements?", forms::vbNo);
    w.cmdStart.userClick();
    EXPECT_EQ(requirements(kKnots).size(), 2u);

    ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
    ui().expectBox(question("Proficiency Badge"), "Update Requirements?", forms::vbYes);
    w.cmdStart.userClick();
    // Yes: 1, 3 and 5 are added with the run's date 3/1/2026, while 2 and 4 keep 1/1/2026.
    EXPECT_EQ(requirements(kKnots),
              (Strings{"1|3/1/2026|", "2|1/1/2026|", "3|3/1/2026|", "4|1/1/2026|", "5|3/1/2026|"}));
    EXPECT_EQ(rowsOf("SELECT Status, DateEarned FROM [Scout - Badges] WHERE ID = {ann}"),
              Strings{"Complete|1/1/2026"});  // the completed award stays as it was

    // Zz Unknown gets the question and a Yes, yet has no requirements to fill.
    const std::pair<std::string, std::string> fills[] = {
        {"Try-It", "Zz Colors"}, {"Interest Project Patch", "Zz Space"}, {"Try-It", "Zz Unknown"}};
    for (const auto& [type, award] : fills) {
        prepare(w, type, {{"cmbValue", award}}, {ann});
        ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
        ui().expectBox(question(type), "Update Requirements?", forms::vbYes);
        w.cmdStart.userClick();
    }
    // The date is the 3/1/2026 still in the window from the badge run.
    EXPECT_EQ(requirements(kColors), (Strings{"1|3/1/2026|", "2|3/1/2026|", "3|3/1/2026|", "4|3/1/2026|"}));
    const Strings patch = requirements(kSpace);
    EXPECT_EQ(patch.size(), 9u);
    EXPECT_EQ(patch.front(), "1|3/1/2026|Service Projects");
    // Requirements of another award are never dated by the fill.
    EXPECT_TRUE(requirements(kDecoy).empty());
    EXPECT_EQ(rowsOf("SELECT Count(*) FROM [Scout - Requirements]"),
              Strings{"18"});  // 5 + 4 + 9: none for Zz Unknown
    // Zz Unknown is still recorded as a Try-It even though it had no requirements.
    EXPECT_EQ(rowsOf("SELECT Name FROM [Scout - TryIts] WHERE ID = {ann} ORDER BY Name"),
              (Strings{"Zz Colors", "Zz Unknown"}));

    // With the flag on, these types still show only the confirmation: one new box per run.
    for (const char* type : {"Other Award", "Bridge"}) {  // no question for these
        // The type is a C string, so it is compared through std::string rather than by pointer.
        prepare(w, type, {{"cmbValue", type == std::string("Bridge") ? "Bridge to Junior" : "Zz Helper"}},
                {ann});
        const std::size_t shown = boxes().size();
        start(w);
        EXPECT_EQ(boxes().size(), shown + 1) << type;
    }
}

// A failure part way through leaves every person as before the run, and the run says so.
TEST_F(GlobalUpdateRun, AFailurePartWayLeavesEveryPersonAsBefore) {
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    prepare(w, "Delete Record", {}, {ann, dana, eve});
    // Dana is still listed and selected in the window although her row is gone.
    execute("DELETE FROM [Scout - Personal] WHERE ID = ?", {dana});  // gone since the list was read
    ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
    ui().expectBox("Error Encountered - 3021", "Error", forms::vbOK);
    w.cmdStart.userClick();
    // Ann and Eve may be visited before or after Dana, and neither is marked, so the run's writes
    // were undone together.
    EXPECT_EQ(rowsOf("SELECT Marked FROM [Scout - Personal] WHERE ID IN ({ann}, {eve})"),
              (Strings{"0", "0"}));
    EXPECT_FALSE(w.Label4.Visible());
    // Both queued answers were used, so no box was left unshown and no other box appeared.
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
}

// Another program that reads the file while the update runs, and goes on past the wait, keeps it out: the
// window reports the failure instead of "Update Completed", and nobody is changed, also once the other
// program lets go.
TEST_F(GlobalUpdateRun, AnUpdateThatCannotBeWrittenIsReportedAndNeverArrivesLater) {
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    prepare(w, "Delete Record", {}, {ann, eve});
    // Built inside the callback so the other program starts reading only once the run is under
    // way.
    std::optional<testsupport::AnotherProgramReading> reader;
    ui().atNextDoEvents([&] { reader.emplace(std::filesystem::current_path() / "QUILRY.MDB"); });
    ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
    // The run keeps waiting for the file, passes the wait and reports this number instead of
    // completing.
    ui().expectBox("Error Encountered - 3051", "Error", forms::vbOK);
    w.cmdStart.userClick();
    EXPECT_FALSE(w.Label4.Visible());
    reader->letGo();
    // Deselecting lets the window process events again, now with the file free, so a write held
    // back would arrive here.
    w.cmdDeselectAll.userClick();  // the program waits again with the file free
    EXPECT_EQ(rowsOf("SELECT Marked FROM [Scout - Personal] WHERE ID IN ({ann}, {eve})"),
              (Strings{"0", "0"}));
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
}

// A disk that refuses the update's writes, at a statement or at the commit: SQLite undoes them. The window
// reports the failure with the number that names it instead of "Update Completed", nobody is changed, the
// file is sound, and once the disk works the same update is written.
TEST_F(GlobalUpdateRun, AnUpdateTheDiskRefusesIsReportedAndOnceItWorksTheUpdateIsWritten) {
    using testsupport::RefusingDisk;
    // The window is prepared once and reused for both refusals and the final run.
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    prepare(w, "Delete Record", {}, {ann, eve});
    RefusingDisk disk;
    const struct {
        std::function<void()> refuse;
        int number;
    } cases[] = {{[&] { disk.refuseTheCommitsJournalWrite(RefusingDisk::Full); }, runtime::err::DiskFull},
                 {[&] { disk.refuseEveryWrite(RefusingDisk::IoError); }, runtime::err::DiskError}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        c.refuse();
        ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
        ui().expectBox("Error Encountered - " + std::to_string(c.number), "Error", forms::vbOK);
        w.cmdStart.userClick();
        // The disk works again before the checks, so the reads below see what the run left.
        disk.work();
        EXPECT_FALSE(w.Label4.Visible());
        EXPECT_EQ(rowsOf("SELECT Marked FROM [Scout - Personal] WHERE ID IN ({ann}, {eve})"),
                  (Strings{"0", "0"}));
        // The file is opened directly with SQLite to check it is sound after the refused writes.
        EXPECT_EQ(
            testsupport::plainRows(std::filesystem::current_path() / "QUILRY.MDB", "PRAGMA integrity_check"),
            Strings{"ok"});
    }
    // The same selection and type are still in the window, so this run repeats the refused update,
    // now with a working disk.
    ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
    w.cmdStart.userClick();
    EXPECT_EQ(w.Label4.Caption(), "Update Completed");
    EXPECT_EQ(rowsOf("SELECT Marked FROM [Scout - Personal] WHERE ID IN ({ann}, {eve})"),
              (Strings{"-1", "-1"}));
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
}

// Someone deleted after the list was read (in her own window, with her troop, by a purge) stops every type
// of run before anything is written for anybody; the status is no longer "Now Updating......".
TEST_F(GlobalUpdateRun, APersonDeletedSinceTheListWasReadStopsEveryTypeWithNothingWritten) {
    // One type and the table it writes; the whole table is compared before and after.
    struct GoneCase {
        quill::GlobalUpdateKind kind;
        std::string type;
        Entries values;
        std::string check;  // a SELECT over what the type writes
    };
    const auto scouts = quill::GlobalUpdateKind::Scouts;
    const auto adults = quill::GlobalUpdateKind::Adults;
    const GoneCase cases[] = {
        {scouts, "Event", {{"dteValue", "3/5/2026"}, {"EvName", "Thinking Day"}}, "[Scout - Events]"},
        {scouts, "Camp", {{"dteValue", "3/2/2026"}, {"EvName", "Camp O'Brien"}}, "[Scout - Camping]"},
        {scouts, "Dues", {{"dteValue", "3/4/2026"}, {"EvDistance", "12.50"}}, "[Scout - Dues]"},
        {scouts, "Patrol", {{"cmbValue", "Daisy Chain"}}, "[Scout - Personal]"},
        {scouts, "Grade Advance", {}, "[Scout - Personal]"},
        {scouts,
         "Proficiency Badge",
         {{"cmbValue", "Zz Knots"}, {"dteUpdated", "3/1/2026"}},
         "[Scout - Badges]"},
        {scouts,
         "Bridge",
         {{"cmbValue", "Bridge to Junior"}, {"dteUpdated", "3/1/2026"}},
         "[Scout - Bridges]"},
        {scouts,
         "Requirement",
         {{"cmbValue", "4. Knot 4"}, {"dteUpdated", "3/1/2026"}},
         "[Scout - Requirements]"},
        {adults, "Event", {{"dteValue", "4/1/2026"}, {"EvName", "Leader Dinner"}}, "[Adult - Events]"},
        {adults, "Training", {{"dteValue", "4/1/2026"}, {"EvName", "First Aid"}}, "[Adult - Training]"},
        {adults, "Troop Change", {{"cmbValue", "Troop 7"}}, "[Adult - Personal]"},
    };
    for (const GoneCase& c : cases) {
        SCOPED_TRACE(c.type);
        const bool forScouts = c.kind == scouts;
        const std::string people = forScouts ? "Scout - Personal" : "Adult - Personal";
        // A fresh person is added for each case, so the window opened next lists her.
        const long gone = addPerson(people, "Gina", "", "Gone", "St. Mary's", "", "3", false);
        auto& w = openWindow(c.kind);
        if (c.type == "Requirement") {
            pickAward("Proficiency Badges", "Zz Knots");
        }
        // Ann or Mary is selected with her, so a run that wrote for the first person before
        // failing would show.
        prepare(w, c.type, c.values, {forScouts ? ann : mary, gone});
        // She is deleted only after she is selected in the listed window.
        execute("DELETE FROM [" + people + "] WHERE ID = ?", {gone});
        const Strings before = rows("SELECT * FROM " + c.check);

        ui().expectBox("Are you sure you wish to perform the global update?", "Confirmation", forms::vbYes);
        ui().expectBox("Error Encountered - 3021", "Error", forms::vbOK);
        w.cmdStart.userClick();
        EXPECT_EQ(rows("SELECT * FROM " + c.check), before);
        // The status must not stay at the text shown while the run works.
        EXPECT_NE(w.Label4.Caption(), "Now Updating......");
        EXPECT_FALSE(w.Label4.Visible());
        EXPECT_EQ(ui().pendingBoxAnswers(), 0);
        // Each case closes its window, so the next one opens a fresh list.
        w.cmdClose.userClick();
    }
}

// Thousands of people: listed, all selected and given one row each in one run.
TEST_F(GlobalUpdateRun, ThreeThousandScoutsAreListedAndUpdatedInOneRun) {
    {
        // The 3000 scouts are written straight to the file, closed and committed before the window
        // opens, so its list reads them.
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        for (int i = 0; i < 3000; ++i) {
            database.Execute(
                "INSERT INTO [Scout - Personal] (FirstName, LastName, Troop, Inactive) VALUES (?, ?, "
                "'St. Mary''s', 0)",
                {"Girl" + std::to_string(i), "Many"});
        }
        database.Close();
        db::commitPendingWrites();
    }
    auto& w = openWindow(quill::GlobalUpdateKind::Scouts);
    // The 3000 new scouts plus the four already in the file.
    EXPECT_EQ(w.lstNames.ListCount(), 3004);
    w.cmbType.userPick("Event");
    enter(w, "dteValue", "3/1/2026");
    enter(w, "EvName", "Rally");
    w.cmdSelectAll.userClick();
    start(w);
    // One event row for each of the 3004 listed scouts, written in a single run.
    EXPECT_EQ(rows("SELECT Count(*) FROM [Scout - Events]"), Strings{"3004"});
}

}  // namespace
}  // namespace updatetest
