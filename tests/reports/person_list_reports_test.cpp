// The person lists of the report window: what each handler sets on the report control, its questions, the
// roster and e-mail fills of rptAwards, and the runs that a failed fill stops.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/forms/msgbox.h"
#include "platform/report/document.h"
#include "reports/frmReports.h"
#include "shell/frmMainMenu.h"
#include "tests/reports/reports_fixture.h"

namespace reportstest {
namespace {

using quill::frmReports;
using quill::ReportMode;
using quill::shared;

// Checks the person-list reports of the report window. Each test builds scouts and adults with
// addPerson, selects all but Zimmer, and clicks a menu item found by name. It then inspects the
// last preview's RunSettings, the report control on the main menu and, for the roster and e-mail
// fills, the rows written to rptAwards. The label items ask kLabelQuestion first, and the answer
// chooses the template; the e-mail item asks its own question. expectBox compares this exact text,
// so rewording the window's prompt breaks every label case.
constexpr const char* kLabelQuestion =
    "Do you want to print first name, last name (Yes) or last name, first name (No)?";

class PersonListTest : public ReportWindowTest {
  protected:
    // Adams gets a patrol, e-mail and home phone, O'Brien a middle name, and Cole only an e-mail.
    // Zimmer is left out of every selection. The two adults go into Adult - Personal, so each mode
    // lists its own table. Insertion order gives scout ids Adams 1, O'Brien 2, Zimmer 3, Cole 4,
    // and adult ids Smith 1, D'Angelo 2.
    PersonListTest() {
        adams = addPerson({.last = "Adams",
                           .first = "Jo",
                           .patrol = "Daisies",
                           .email = "jo@example.com",
                           .homePhone = "555-0101"});
        obrien = addPerson({.last = "O'Brien", .first = "Ann", .middle = "Marie"});
        addPerson({.last = "Zimmer", .first = "Zoe"});  // never selected
        cole = addPerson({.last = "Cole", .first = "Amy", .email = "amy@example.com"});
        addPerson({.last = "Smith", .first = "Pat"}, "Adult - Personal");
        addPerson({.last = "D'Angelo", .first = "Lee", .email = "lee@example.com"}, "Adult - Personal");
    }

    // Opens the window in the mode and selects every entry but Zimmer's.
    frmReports& openWithSelection(ReportMode mode) {
        frmReports& window = openWindow(mode);
        for (int i = 0; i < window.lstNames.ListCount(); ++i) {
            if (window.lstNames.List(i).rfind("Zimmer", 0) != 0) {
                window.lstNames.userClick(i);
            }
        }
        return window;
    }

    // The report control on the main menu form, read after runs to see what was left on it.
    static report::Report& control() { return forms::Forms::Get<quill::frmMainMenu>().Report; }

    long adams = 0;
    long obrien = 0;
    long cole = 0;
};

// One menu click to check. answer is the box reply queued before the click; file is the expected
// template; sortFields holds the sort fields the run received, keyed by index.
struct HandlerCase {
    std::string item;
    ReportMode mode;
    int answer;  // 0: no question
    std::string file;
    std::map<int, std::string> sortFields;
};

// Searches the Reports menu two levels deep, each top item and then its children, and returns the
// first whose Name matches. An unknown name throws, so a renamed item fails the test instead of
// clicking nothing.
forms::MenuItem& itemNamed(frmReports& window, const std::string& name) {
    for (forms::MenuItem* menu : window.Reports.Items()) {
        if (menu->Name() == name) {
            return *menu;
        }
        for (forms::MenuItem* item : menu->Items()) {
            if (item->Name() == name) {
                return *item;
            }
        }
    }
    throw std::logic_error("no menu item " + name);
}

// The formula ORs one id test per selected entry in list order, against the lowercased table name.
// Scouts give Adams 1, Cole 4, O'Brien 2; adults give D'Angelo 2, Smith 1.
TEST_F(PersonListTest, EachDirectListRunsItsTemplateOnTheBuiltFormula) {
    const std::string scouts =
        "{scout - personal.id}=1 OR {scout - personal.id}=4 OR {scout - personal.id}=2";
    const std::string adults = "{adult - personal.id}=2 OR {adult - personal.id}=1";
    const std::vector<HandlerCase> cases = {
        {"BirthdayByScout",
         ReportMode::Scouts,
         0,
         "bday1.rpt",
         {{0, "+{Scout - Personal.LastName}"}, {1, "+{Scout - Personal.FirstName}"}}},
        {"BirthdayByDate", ReportMode::Scouts, 0, "bday1.rpt", {{0, "+{Scout - Personal.BIRTHDAY}"}}},
        {"BirthdayByScout",
         ReportMode::Adults,
         0,
         "bdayad1.rpt",
         {{0, "+{Adult - Personal.LastName}"}, {1, "+{Adult - Personal.FirstName}"}}},
        {"BirthdayByDate", ReportMode::Adults, 0, "bdayad1.rpt", {{0, "+{Adult - Personal.BIRTHDAY}"}}},
        {"Avery5160", ReportMode::Scouts, forms::vbYes, "labels1.rpt", {}},
        {"Avery5160", ReportMode::Scouts, forms::vbNo, "labels1l.rpt", {}},
        {"Avery5161", ReportMode::Scouts, forms::vbYes, "labels2.rpt", {}},
        {"Avery5161", ReportMode::Scouts, forms::vbNo, "labels2l.rpt", {}},
        {"Avery5160", ReportMode::Adults, forms::vbYes, "labela1.rpt", {}},
        {"Avery5160", ReportMode::Adults, forms::vbNo, "labela1l.rpt", {}},
        {"Avery5161", ReportMode::Adults, forms::vbYes, "labela2.rpt", {}},
        {"Avery5161", ReportMode::Adults, forms::vbNo, "labela2l.rpt", {}},
        {"PhoneAlpha", ReportMode::Scouts, 0, "phone1.rpt", {}},
        {"PhoneAlphaComp", ReportMode::Scouts, 0, "phone2.rpt", {}},
        {"PhoneByPatrol", ReportMode::Scouts, 0, "phone3.rpt", {}},
        {"PhoneByPatrolComp", ReportMode::Scouts, 0, "phone4.rpt", {}},
        {"PhoneByTroop", ReportMode::Scouts, 0, "phone5.rpt", {}},
        {"PhoneByTroopComp", ReportMode::Scouts, 0, "phone6.rpt", {}},
        {"PhoneAlpha", ReportMode::Adults, 0, "phonead1.rpt", {}},
        {"PhoneAlphaComp", ReportMode::Adults, 0, "phonead2.rpt", {}},
        {"PhoneByPatrol", ReportMode::Adults, 0, "phonead3.rpt", {}},
        {"PhoneByPatrolComp", ReportMode::Adults, 0, "phonead4.rpt", {}},
        {"PhoneByTroop", ReportMode::Adults, 0, "phonead5.rpt", {}},
        {"PhoneByTroopComp", ReportMode::Adults, 0, "phonead6.rpt", {}},
    };
    // Each case opens and closes its own window, so its selection starts from scratch.
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.item + " mode " + std::to_string(static_cast<int>(c.mode)) + " answer " +
                     std::to_string(c.answer));
        frmReports& window = openWithSelection(c.mode);
        // Only label items ask the question. Yes picks the first-name-first template; No picks the
        // file whose name ends in l.
        if (c.answer != 0) {
            ui().expectBox(kLabelQuestion, "How to Print Labels", c.answer);
        }
        const std::size_t runs = ui().previews().size();
        itemNamed(window, c.item).userClick();
        ASSERT_EQ(ui().previews().size(), runs + 1);
        const report::RunSettings& run = ui().previews().back().settings;
        EXPECT_EQ(run.fileName, c.file);
        EXPECT_EQ(run.formula, c.mode == ReportMode::Scouts ? scouts : adults);
        EXPECT_EQ(run.sortFields, c.sortFields);
        EXPECT_TRUE(run.parameterFields.empty());
        EXPECT_EQ(run.windowTitle, "");
        // The run must receive the birthday sort fields, yet the control must hold none
        // afterwards, so a later report does not sort by them.
        EXPECT_EQ(control().SortFields(0), "") << "sort fields are cleared after the run";
        EXPECT_EQ(control().SortFields(1), "");
        EXPECT_FALSE(window.Label6.Visible());
        // rowsSelected counts the records the formula matched: three scouts or two adults.
        EXPECT_EQ(ui().previews().back().rowsSelected, c.mode == ReportMode::Scouts ? 3u : 2u);
        window.cmdClose.userClick();
    }
    EXPECT_EQ(ui().pendingBoxAnswers(), 0);
    // The eight label cases each showed their question once, and every queued answer was used.
    EXPECT_EQ(boxesShown().size(), 8u) << "only the label questions";
}

// VehicleInfo's formula ANDs each selected id with a test that VType1 or VType2 is not empty. Cole
// has neither, so one row prints. The following PhoneAlpha run is back to the plain id formula,
// and VehicleSelection is 0 again.
TEST_F(PersonListTest, VehicleListUsesTheVehicleFormOnceAndTheNextListThePlainOne) {
    execute("UPDATE [Scout - Personal] SET VType1 = 'Minivan', VCapacity1 = 7 WHERE ID = ?", {adams});
    frmReports& window = openWindow(ReportMode::Scouts);
    window.lstNames.userClick("Adams, Jo (1)");
    window.lstNames.userClick("Cole, Amy (4)");
    window.VehicleInfo.userClick();
    window.PhoneAlpha.userClick();
    ASSERT_EQ(ui().previews().size(), 2u);
    const report::Preview& vehicles = ui().previews()[0];
    EXPECT_EQ(vehicles.settings.fileName, "vehicals.rpt");
    EXPECT_EQ(
        vehicles.settings.formula,
        "({scout - personal.id}=1 AND (({scout - personal.vtype1}<>'') OR ({scout - personal.vtype2}<>''))) "
        "OR ({scout - personal.id}=4 AND (({scout - personal.vtype1}<>'') OR "
        "({scout - personal.vtype2}<>'')))");
    EXPECT_EQ(vehicles.rowsSelected, 1u) << "Cole has no vehicle";
    EXPECT_EQ(ui().previews()[1].settings.formula, "{scout - personal.id}=1 OR {scout - personal.id}=4");
    EXPECT_EQ(window.VehicleSelection, 0);
}

// The roster fill writes one rptAwards row per selected scout in list order and reuses its
// columns. Reqs gets the patrol, Status the troop, AwardName the chosen position and Type the home
// phone. The expected rows show that an open position has a Null DateTo and that the latest
// DateFrom wins.
TEST_F(PersonListTest, RosterFillWritesEachSelectedScoutWithHerOpenPositionInListOrder) {
    const auto position = [](long id, const std::string& name, const char* from, const char* to) {
        execute("INSERT INTO [Scout - Positions] (ID, Name, DateFrom, DateTo) VALUES (?, ?, " +
                    std::string(from) + ", " + to + ")",
                {id, name});
    };
    position(adams, "Patrol Leader", "#9/1/2025#", "Null");
    position(adams, "Troop Scribe", "#1/15/2026#", "Null");      // the later open position counts
    position(adams, "Song Leader", "#2/1/2026#", "#3/1/2026#");  // closed, however recent
    position(cole, "Quartermaster", "Null", "Null");
    position(cole, "Color Guard", "#10/1/2025#", "Null");  // a dated one beats an undated one
    // O'Brien's patrol is set to Null, so her Reqs prints as <null>, while Cole's unset patrol
    // prints as empty. O'Brien holds no position, so her AwardName is a single space. Her name
    // carries only the middle initial.
    execute("UPDATE [Scout - Personal] SET Troop = '123', Patrol = Null WHERE ID = ?", {obrien});
    frmReports& window = openWithSelection(ReportMode::Scouts);
    // A row left over from an earlier run, id 99, must be gone after the fill.
    execute("INSERT INTO rptAwards (ID, FullName) VALUES (99, 'Earlier, Run')");

    std::vector<bool> waitShownAtDoEvents;
    // The hook runs at the fill's next DoEvents call and records whether Label6 was visible then.
    // The expected {true}, together with the later check, shows Label6 is shown during the fill
    // and hidden after it.
    ui().atNextDoEvents([&] { waitShownAtDoEvents.push_back(window.Label6.Visible()); });
    window.RosterByPatrol.userClick();

    EXPECT_EQ(rows("SELECT ID, FullName, Reqs, Status, AwardName, Type, Date, Comments FROM rptAwards"),
              (std::vector<std::string>{
                  "1|Adams, Jo|Daisies|123|Troop Scribe|555-0101|<null>|<null>",
                  "4|Cole, Amy||123|Color Guard||<null>|<null>",
                  "2|O'Brien, Ann M|<null>|123| ||<null>|<null>",
              }));
    ASSERT_EQ(ui().previews().size(), 1u);
    EXPECT_EQ(ui().previews()[0].settings.fileName, "roster2.rpt");
    // The run needs no formula because rptAwards already holds only the selected scouts; the
    // window's SelectionFormula is empty as well.
    EXPECT_EQ(ui().previews()[0].settings.formula, "");
    EXPECT_EQ(window.SelectionFormula, "");
    EXPECT_EQ(waitShownAtDoEvents, std::vector<bool>{true});
    EXPECT_FALSE(window.Label6.Visible());

    // RosterAlpha and RosterByTroop run their own templates.
    for (auto [item, file] :
         {std::pair{&window.RosterAlpha, "roster1.rpt"}, {&window.RosterByTroop, "roster3.rpt"}}) {
        item->userClick();
        EXPECT_EQ(ui().previews().back().settings.fileName, file);
    }
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
}

// The e-mail fill writes each selected person's id, full name and address into ID, FullName and
// Reqs, in list order. People without an address, such as O'Brien or Smith, are written too. Yes
// picks email1.rpt and No picks email2.rpt, and the answer stays in shared().MsgAnswer.
TEST_F(PersonListTest, EmailFillWritesEveryoneSelectedAndTheAnswerChoosesTheTemplate) {
    const std::string question =
        "Do you want to print person's name along with their email address (Yes) or just a list of email "
        "addresses (No).  You may want to print just the email addressess if you want to copy it into your "
        "email address book?";
    frmReports& scouts = openWithSelection(ReportMode::Scouts);
    ui().expectBox(question, "How to Print Email Addresses", forms::vbYes);
    scouts.EmailAddresses.userClick();
    EXPECT_EQ(rows("SELECT ID, FullName, Reqs FROM rptAwards"),
              (std::vector<std::string>{"1|Adams, Jo|jo@example.com", "4|Cole, Amy|amy@example.com",
                                        "2|O'Brien, Ann M|"}));
    EXPECT_EQ(ui().previews().back().settings.fileName, "email1.rpt");
    EXPECT_EQ(ui().previews().back().settings.formula, "");
    scouts.cmdClose.userClick();

    // Adults are filled the same way from Adult - Personal; D'Angelo sorts before Smith.
    frmReports& adults = openWithSelection(ReportMode::Adults);
    ui().expectBox(question, "How to Print Email Addresses", forms::vbNo);
    adults.EmailAddresses.userClick();
    EXPECT_EQ(rows("SELECT ID, FullName, Reqs FROM rptAwards"),
              (std::vector<std::string>{"2|D'Angelo, Lee|lee@example.com", "1|Smith, Pat|"}));
    EXPECT_EQ(ui().previews().back().settings.fileName, "email2.rpt");
    EXPECT_EQ(shared().MsgAnswer, forms::vbNo);
}

// Adds a scout with a long 'last, first initial' name, selects everyone and runs the three
// rosters. Each roster's first page must contain the whole name, and no text box may hold an
// ellipsis.
TEST_F(PersonListTest, EachRosterPrintsALongNameWhole) {
    const std::string name = "Featherstonehaugh-Montgomery, Alexandria J";
    addPerson({.last = "Featherstonehaugh-Montgomery", .first = "Alexandria", .middle = "Josephine"});
    frmReports& window = openWindow(ReportMode::Scouts);
    window.cmdSelectAll.userClick();
    for (forms::MenuItem* roster : {&window.RosterAlpha, &window.RosterByPatrol, &window.RosterByTroop}) {
        roster->userClick();
        // The name column's lines, read top to bottom: the name stands in them whole, nothing cut short.
        std::string names;
        for (const report::Primitive& item : ui().previews().back().document->pages.front().items) {
            const auto* text = std::get_if<report::TextBox>(&item);
            // Boxes at x 36 are joined with spaces, except a header starting with 'Name', so a
            // name wrapped over two lines still matches as one string.
            if (text != nullptr && text->x == 36 && text->text.find("Name") != 0) {
                names += text->text + " ";
            }
            // Any text box holding U+2026, the ellipsis character, means some text was cut short.
            EXPECT_TRUE(text == nullptr || text->text.find("\u2026") == std::string::npos) << text->text;
        }
        EXPECT_NE(names.find(name), std::string::npos) << roster->Name() << ": " << names;
    }
}

// Cole is deleted after the list was filled, so both fills reach a missing scout. The e-mail
// question is answered Yes, and then each click shows its queued error box instead of a preview.
TEST_F(PersonListTest, AFillThatFailsRunsNoReportAndSaysWhy) {
    frmReports& window = openWithSelection(ReportMode::Scouts);
    execute("DELETE FROM [Scout - Personal] WHERE ID = ?", {cole});  // gone since the list was filled
    ui().answerBox(forms::vbYes);
    ui().expectBox("Report Error - 3021", "Report Error", forms::vbOK);
    window.EmailAddresses.userClick();
    ui().expectBox("Report Error - 3021", "Report Error", forms::vbOK);
    window.RosterAlpha.userClick();
    // After both failures there is no preview, Label6 is hidden, all three entries stay selected
    // and no template is left on the control.
    EXPECT_TRUE(ui().previews().empty());
    EXPECT_FALSE(window.Label6.Visible());
    EXPECT_EQ(window.lstNames.SelCount(), 3) << "the selection stays";
    EXPECT_EQ(control().ReportFileName(), "");
}

}  // namespace
}  // namespace reportstest
