// Every delivered report template, run once on the sample troop through the window handler that uses it, as
// a person reaches it: the window open, records selected, the handler's questions answered. A template that
// names a wrong column or parameter, a handler that passes the wrong file, or a sample that leaves a report
// empty shows here; and the list of runs is the list of templates the program delivers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/frmSelectDate.h"
#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/menu.h"
#include "platform/forms/msgbox.h"
#include "platform/report/document.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "query/frmQuery.h"
#include "query/frmQueryResults.h"
#include "reports/frmPermSlipChoice.h"
#include "reports/frmReports.h"
#include "reports/frmSelectPages.h"
#include "reports/frmSelectPagesA.h"
#include "shell/frmSelectAccount.h"
#include "tests/support/sandbox.h"
#include "tools/sample/sample_files.h"
#include "tools/sample/sample_troop.h"
#include "window_kit/shared_state.h"

namespace {

using runtime::Date;
using testsupport::HeadlessBackend;

const Date kSampleDay = Date::fromYmd(2026, 3, 5);   // the sample is made and its reports run that day
const std::string kFundraiser = "Cookie Sale 2026";  // the sample's sale of the current year
constexpr const char* kLedger = "Troop Checking";

// The item of the window's menus with that name (and index, for an item of a menu array).
forms::MenuItem* findItem(const std::vector<forms::MenuItem*>& items, const std::string& name, int index) {
    for (forms::MenuItem* item : items) {
        if (item->Name() == name && item->Index() == index) {
            return item;
        }
        if (forms::MenuItem* found = findItem(item->Items(), name, index)) {
            return found;
        }
    }
    return nullptr;
}

void clickItem(forms::Form& window, const std::string& name, int index = -1) {
    forms::MenuItem* item = findItem(window.Menus(), name, index);
    ASSERT_NE(item, nullptr) << window.ClassName() << " has no item " << name;
    item->userClick();
}

// A condition of the query builder as a person adds it: the value picked from its list, or typed.
void addCondition(quill::frmQuery& builder, const std::string& on, const std::string& quantifier,
                  const std::string& value) {
    builder.cmbQueryOn.userPick(on);
    builder.cmbQuantifier.userPick(quantifier);
    bool listed = false;
    for (int i = 0; i < builder.cmbValue.ListCount(); ++i) {
        listed = listed || builder.cmbValue.List(i) == value;
    }
    listed ? builder.cmbValue.userPick(value) : builder.cmbValue.userTypeOver(value);
    builder.cmdAdd.userClick();
}

struct Condition {
    std::string on;
    std::string quantifier;
    std::string value;
};

// The builder a select item opens modally: one condition, then Run Query.
void answerQuery(HeadlessBackend& ui, const Condition& condition) {
    ui.onModal<quill::frmQuery>("frmQuery", [condition](quill::frmQuery& builder) {
        addCondition(builder, condition.on, condition.quantifier, condition.value);
        builder.cmdRunQuery.userClick();
    });
}

// How a template is reached: the window, the handler (menu item or button), the answers to its questions in
// the order it asks them, and what a person does.
struct Handler {
    std::string window;
    std::string handler;
    std::vector<int> answers;
    std::function<void(HeadlessBackend&)> run;
};

// The report window in its mode with every record selected, then the item of its Reports menu.
Handler reportWindow(quill::ReportMode mode, const std::string& item, int index = -1,
                     std::vector<int> answers = {}) {
    return {"frmReports mode " + std::to_string(static_cast<int>(mode)),
            item + (index < 0 ? "" : "(" + std::to_string(index) + ")"), std::move(answers),
            [=](HeadlessBackend&) {
                quill::shared().ReportMode = mode;
                forms::Forms::Show("frmReports");
                auto& window = forms::Forms::Get<quill::frmReports>();
                window.cmdSelectAll.userClick();
                clickItem(window, item, index);
                window.cmdClose.userClick();
            }};
}

// An award progress item: all awards or completed only (Yes: all).
Handler progressItem(const std::string& array, int byScoutOrAward) {
    return reportWindow(quill::ReportMode::Scouts, array, byScoutOrAward, {forms::vbYes});
}

// A member information book: the report window's item opens the page chooser, whose Print runs the book.
template <class Book>
Handler informationBook(quill::ReportMode mode, const std::string& item, const std::string& book) {
    Handler opener = reportWindow(mode, item);
    return {book, "cmdPrint", {}, [opener, book](HeadlessBackend& ui) {
                ui.onModal<Book>(book, [](Book& chooser) { chooser.cmdPrint.userClick(); });
                opener.run(ui);
            }};
}

Handler permissionSlips() {
    Handler opener = reportWindow(quill::ReportMode::Scouts, "PermSlipRpt");
    return {"frmPermSlipChoice", "cmdPrint", {}, [opener](HeadlessBackend& ui) {
                ui.onModal<quill::frmPermSlipChoice>("frmPermSlipChoice",
                                                     [](quill::frmPermSlipChoice& choice) {
                                                         choice.lstNames.userClick(0);
                                                         choice.chkMedical.userClick();
                                                         choice.cmdPrint.userClick();
                                                     });
                opener.run(ui);
            }};
}

Handler mainWindow(const std::string& item) {
    return {"frmMainMenu", item, {}, [item](HeadlessBackend&) {
                clickItem(forms::Forms::Get("frmMainMenu"), item);
            }};
}

// The main window's scout query, run for one patrol; the results window's Print.
Handler queryResults() {
    return {"frmQueryResults", "cmdPrint", {}, [](HeadlessBackend& ui) {
                clickItem(forms::Forms::Get("frmMainMenu"), "SQuery");
                auto& builder = forms::Forms::Get<quill::frmQuery>();
                addCondition(builder, "Patrol", "=", "Comets");
                ui.onModal<quill::frmQueryResults>(
                    "frmQueryResults", [](quill::frmQueryResults& results) { results.cmdPrint.userClick(); });
                builder.cmdRunQuery.userClick();
                builder.cmdClose.userClick();
            }};
}

// The ledger of the sample's checking account, as the account picker opens it.
Handler ledger(const std::string& item, std::optional<Condition> query = std::nullopt) {
    return {"frmFinEntry", item, {}, [=](HeadlessBackend& ui) {
                quill::shared().ActiveAccount = kLedger;
                forms::Forms::Show("frmFinEntry");
                if (query) {
                    answerQuery(ui, *query);
                }
                auto& window = forms::Forms::Get("frmFinEntry");
                clickItem(window, item);
                window.Unload();
            }};
}

// The fundraiser window with the sample's sale opened through its picker.
Handler fundraiser(const std::string& item, std::optional<Condition> query = std::nullopt) {
    return {"frmFundraiser", item, {}, [=](HeadlessBackend& ui) {
                forms::Forms::Show("frmFundraiser");
                auto& window = forms::Forms::Get("frmFundraiser");
                clickItem(window, "OpenFund");
                forms::Forms::Get<quill::frmSelectAccount>().lstAccNames.userDblClick(kFundraiser);
                if (query) {
                    answerQuery(ui, *query);
                }
                clickItem(window, item);
                window.Unload();
            }};
}

// The month window's selected-dates item: the dialog's OK over the month around today.
Handler calendarDates() {
    return {"frmSelectDate", "cmdOK", {}, [](HeadlessBackend& ui) {
                forms::Forms::Show("frmCalMonth");
                auto& month = forms::Forms::Get("frmCalMonth");
                ui.onModal<quill::frmSelectDate>("frmSelectDate", [](quill::frmSelectDate& dialog) {
                    dialog.dFrom.userPickDate(Date::fromSerial(kSampleDay.serial() - 14));
                    dialog.dTo.userPickDate(Date::fromSerial(kSampleDay.serial() + 14));
                    dialog.cmdOK.userClick();
                    dialog.cmdCancel.userClick();
                });
                clickItem(month, "EntriesSelected");
                month.Unload();
            }};
}

struct TemplateRun {
    std::string file;
    Handler handler;
};

// One run per delivered template. Where several handlers share a template, the row takes the one with the
// longest path (a query's ID chain, a work-table fill, a date range); the windows' own tests cover the
// others.
std::vector<TemplateRun> templateRuns() {
    using enum quill::ReportMode;
    const int yes = forms::vbYes;
    const int no = forms::vbNo;
    return {
        // The main window's catalogue items
        {"tryitreq.rpt", mainWindow("tryitwr")},
        {"tryitwor.rpt", mainWindow("tryitwor")},
        {"badgereq.rpt", mainWindow("badgewr")},
        {"badgewor.rpt", mainWindow("badgewor")},
        {"patchreq.rpt", mainWindow("patchwr")},
        {"patchwor.rpt", mainWindow("patchwor")},
        {"notepad.rpt", mainWindow("notepadrpt")},
        {"queryres.rpt", queryResults()},
        // Person lists, scouts and adults
        {"bday1.rpt", reportWindow(Scouts, "BirthdayByDate")},
        {"bdayad1.rpt", reportWindow(Adults, "BirthdayByScout")},
        {"email1.rpt", reportWindow(Scouts, "EmailAddresses", -1, {yes})},
        {"email2.rpt", reportWindow(Adults, "EmailAddresses", -1, {no})},
        {"labels1.rpt", reportWindow(Scouts, "Avery5160", -1, {yes})},
        {"labels1l.rpt", reportWindow(Scouts, "Avery5160", -1, {no})},
        {"labels2.rpt", reportWindow(Scouts, "Avery5161", -1, {yes})},
        {"labels2l.rpt", reportWindow(Scouts, "Avery5161", -1, {no})},
        {"labela1.rpt", reportWindow(Adults, "Avery5160", -1, {yes})},
        {"labela1l.rpt", reportWindow(Adults, "Avery5160", -1, {no})},
        {"labela2.rpt", reportWindow(Adults, "Avery5161", -1, {yes})},
        {"labela2l.rpt", reportWindow(Adults, "Avery5161", -1, {no})},
        {"phone1.rpt", reportWindow(Scouts, "PhoneAlpha")},
        {"phone2.rpt", reportWindow(Scouts, "PhoneAlphaComp")},
        {"phone3.rpt", reportWindow(Scouts, "PhoneByPatrol")},
        {"phone4.rpt", reportWindow(Scouts, "PhoneByPatrolComp")},
        {"phone5.rpt", reportWindow(Scouts, "PhoneByTroop")},
        {"phone6.rpt", reportWindow(Scouts, "PhoneByTroopComp")},
        {"phonead1.rpt", reportWindow(Adults, "PhoneAlpha")},
        {"phonead2.rpt", reportWindow(Adults, "PhoneAlphaComp")},
        {"phonead3.rpt", reportWindow(Adults, "PhoneByPatrol")},
        {"phonead4.rpt", reportWindow(Adults, "PhoneByPatrolComp")},
        {"phonead5.rpt", reportWindow(Adults, "PhoneByTroop")},
        {"phonead6.rpt", reportWindow(Adults, "PhoneByTroopComp")},
        {"roster1.rpt", reportWindow(Scouts, "RosterAlpha")},
        {"roster2.rpt", reportWindow(Scouts, "RosterByPatrol")},
        {"roster3.rpt", reportWindow(Scouts, "RosterByTroop")},
        {"vehicals.rpt", reportWindow(Scouts, "VehicleInfo")},
        {"vehicala.rpt", reportWindow(Adults, "VehicleInfo")},
        // Award progress and unawarded awards
        {"progs.rpt", progressItem("PrgTroopRpt", 1)},
        {"proga.rpt", progressItem("PrgBadgeRpt", 2)},
        {"progipn.rpt", reportWindow(Scouts, "PrgIndividual", -1, {yes, yes})},
        {"progipp.rpt", reportWindow(Scouts, "PrgIndividual", -1, {no, no})},
        {"unscout.rpt", reportWindow(Scouts, "UnawardedByScout")},
        {"unaward.rpt", reportWindow(Scouts, "UnawardedByAward")},
        // Member information books and permission slips
        {"scoutper.rpt", informationBook<quill::frmSelectPages>(Scouts, "ScoutInfo", "frmSelectPages")},
        {"adultper.rpt", informationBook<quill::frmSelectPagesA>(Adults, "AdultInfo", "frmSelectPagesA")},
        {"permiss.rpt", permissionSlips()},
        // Troop information, inventory and library
        {"trpfull.rpt", reportWindow(TroopInformation, "FullInformation")},
        {"trpcheck.rpt", reportWindow(TroopInformation, "Checklist")},
        {"invfull.rpt", reportWindow(Inventory, "Overdue")},
        {"libfull.rpt", reportWindow(Library, "LentOut")},
        {"invcheck.rpt", reportWindow(Inventory, "InventoryChecklist")},
        {"libcheck.rpt", reportWindow(Library, "InventoryChecklist")},
        {"invhist.rpt", reportWindow(Inventory, "History")},
        {"libhist.rpt", reportWindow(Library, "History")},
        // Finance, fundraiser, calendar
        {"finance.rpt", ledger("Select", Condition{"Category", "=", "Cookie Sale"})},
        {"fincat.rpt", ledger("CatCurrentAccount")},
        {"fragscou.rpt", fundraiser("GiveScoutSelect", Condition{"Item", "=", "Shortbread"})},
        {"fragstoc.rpt", fundraiser("GiveStockAll")},
        {"frarecei.rpt", fundraiser("ReceiveAll")},
        {"funditem.rpt", fundraiser("ItemTotalsCurrent")},
        {"fundname.rpt", fundraiser("NameTotalsSelect", Condition{"Account", "=", kFundraiser})},
        {"fundstoc.rpt", fundraiser("StockQuantitiesCurrent")},
        {"calend.rpt", calendarDates()},
    };
}

// The report templates among the files of a folder.
std::set<std::string> templatesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".rpt") {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

std::set<std::string> templatesRun() {
    std::set<std::string> names;
    for (const TemplateRun& run : templateRuns()) {
        EXPECT_TRUE(names.insert(run.file).second) << run.file << " has two rows";
    }
    return names;
}

TEST(DeliveredTemplates, TheSixtyThreeTemplatesAreDeliveredAndInstalledAndEachHasItsRun) {
    const std::set<std::string> run = templatesRun();
    EXPECT_EQ(run.size(), 63u);
    EXPECT_EQ(templatesIn(QUILL_DATA_DIR), run);
#ifdef QUILL_INSTALL_DIR
    // The build's working folder: the programs beside every template.
    const std::set<std::string> installed = templatesIn(QUILL_INSTALL_DIR);
    for (const std::string& file : run) {
        EXPECT_TRUE(installed.contains(file)) << file << " is missing from " << QUILL_INSTALL_DIR;
    }
#endif
}

#ifdef QUILL_INSTALL_DIR
// A copy of the installation (tools/sample.sh) takes the files the build lists as program files: the
// programs, pictures, sound, help and every template, each in the working folder, and none of the user's own
// files.
TEST(DeliveredTemplates, TheProgramFilesListNamesWhatTheBuildDeliversAndNoFileOfTheUser) {
    std::set<std::string> listed;
    std::istringstream lines(runtime::readWholeFile(QUILL_PROGRAM_FILES_LIST));
    for (std::string name; std::getline(lines, name);) {
        listed.insert(name);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QUILL_INSTALL_DIR) / name)) << name;
    }
    for (const std::string& file : templatesRun()) {
        EXPECT_TRUE(listed.contains(file)) << file;
    }
    for (const char* file : {"quilry", "quillfix", "picture1.bmp", "ALARM.WAV", "quilry.hlp"}) {
        EXPECT_TRUE(listed.contains(file)) << file;
    }
    for (const char* file : {"QUILRY.MDB", "quilry.ini"}) {
        EXPECT_FALSE(listed.contains(file)) << file;
    }
}
#endif

class SampleTroopReports : public ::testing::Test {
  protected:
    SampleTroopReports() {
        sandbox.setToday(kSampleDay);
        db::Database database = db::OpenDatabase("QUILRY.MDB");
        sample::fillSampleTroop(database);
        database.Close();
        db::commitPendingWrites();
        sample::writeSampleFiles();
        quill::SharedState& state = quill::shared();
        state.CurrentTroop = sample::TroopName;
        state.InactivePrint = "No";
        state.SpareField = "Race";
        forms::Forms::Show("frmMainMenu");
    }

    void TearDown() override { EXPECT_EQ(sandbox.ui().refusedActions(), std::vector<std::string>{}); }

    testsupport::Sandbox sandbox;
};

TEST_F(SampleTroopReports, EachTemplateRunsThroughItsHandlerAndPrintsTheSampleRows) {
    HeadlessBackend& ui = sandbox.ui();
    for (const TemplateRun& row : templateRuns()) {
        const Handler& handler = row.handler;
        SCOPED_TRACE(row.file + " through " + handler.window + " " + handler.handler);
        const std::size_t previews = ui.previews().size();
        const std::size_t boxes = ui.boxes().size();
        for (const int answer : handler.answers) {
            ui.answerBox(answer);
        }
        handler.run(ui);
        EXPECT_EQ(ui.pendingBoxAnswers(), 0);
        for (std::size_t box = boxes + handler.answers.size(); box < ui.boxes().size(); ++box) {
            ADD_FAILURE() << "box: " << ui.boxes()[box].prompt << " / " << ui.boxes()[box].title;
        }
        ASSERT_EQ(ui.previews().size(), previews + 1);
        const report::Preview& preview = ui.previews().back();
        EXPECT_EQ(preview.settings.fileName, row.file);
        EXPECT_GT(preview.rowsSelected, 0u);
        ASSERT_FALSE(preview.document->pages.empty());
        EXPECT_GT(report::pageTexts(preview.document->pages.front()).size(), 3u);
        for (forms::Form* open : ui.shownForms()) {
            EXPECT_EQ(open->ClassName(), "frmMainMenu") << "left open";
        }
    }
}

// Titled and untitled runs in turn, from every kind of window that runs reports: a run that names no title
// shows its template's own, never the one the run before it named.
TEST_F(SampleTroopReports, EachPreviewShowsTheTitleItsRunNamedOrElseItsTemplatesOwn) {
    HeadlessBackend& ui = sandbox.ui();
    const struct {
        Handler handler;
        std::string title;
    } runs[] = {
        {ledger("CurrentAccount"), "Finance Report (Troop Checking)"},
        {reportWindow(quill::ReportMode::Scouts, "RosterAlpha"), "Troop Roster"},
        {reportWindow(quill::ReportMode::Inventory, "FullInventory"), "Inventory"},
        {queryResults(), "Query Results"},
        {fundraiser("ItemTotalsCurrent"), "Item Totals (" + kFundraiser + ")"},
        {mainWindow("notepadrpt"), "Notepad"},
        {progressItem("PrgTroopRpt", 1), "Troop Progress Report (By Scout)"},
        {informationBook<quill::frmSelectPages>(quill::ReportMode::Scouts, "ScoutInfo", "frmSelectPages"),
         "Scout Information"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.handler.window + " " + run.handler.handler);
        for (const int answer : run.handler.answers) {
            ui.answerBox(answer);
        }
        const std::size_t previews = ui.previews().size();
        run.handler.run(ui);
        ASSERT_EQ(ui.previews().size(), previews + 1);
        EXPECT_EQ(ui.previews().back().title, run.title);
    }
}

}  // namespace
