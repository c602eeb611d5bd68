// The results window: the names a query found in name order, and their print through queryres.rpt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/report/document.h"
#include "platform/runtime/files.h"
#include "query/frmQueryResults.h"
#include "query/query_kinds.h"
#include "query/query_statement.h"
#include "shell/frmMainMenu.h"
#include "tests/query/query_window_fixture.h"

namespace querytest {
namespace {

using quill::frmQuery;
using quill::frmQueryResults;
using quill::shared;
using Strings = std::vector<std::string>;

class QueryResultsTest : public QueryWindowTest {
  protected:
    // Opens the results window as Run Query does, for a statement of the kind with the conditions given; the
    // driver acts on the window while it is shown.
    void openResults(query::QueryMode kind, const Strings& conditions,
                     const std::function<void(frmQueryResults&)>& driver) {
        // The filters {"No", false, kCurrentTroop, ""} leave inactive people out and keep the
        // troop filter, as the statement test's "ordinary" cases show, so every case lists only
        // active people of the current troop. The description line holds an apostrophe and double
        // quotes, so a print that quoted it wrongly would show.
        const query::QueryStatement statement = query::assembleQuery(
            kind, conditions, {"Patrol <> Daisy's \"Bees\""}, {"No", false, kCurrentTroop, ""});
        // The statement, its description and its kind reach the window only through the shared
        // state, so all three are set before Show.
        shared().QuerySQL = statement.sql;
        shared().QueryDescription = statement.description;
        shared().QueryMode = kind;
        // The list is read before the driver runs, so `listed` holds what the window showed on
        // opening. Close is clicked after the driver, so the modal Show below returns.
        sandbox.ui().onModal<frmQueryResults>("frmQueryResults", [&](frmQueryResults& results) {
            listed = entries(results.lstResults);
            driver(results);
            results.cmdClose.userClick();
        });
        forms::Forms::Show("frmQueryResults", forms::vbModal);
    }
    // Used as a driver, it prints from the shown window before openResults closes it.
    static void print(frmQueryResults& results) { results.cmdPrint.userClick(); }

    // Overwritten by each openResults, so a test that opens the window several times checks it
    // after each opening.
    Strings listed;
};

TEST_F(QueryResultsTest, ListsTheNamesFoundInNameOrder) {
    // A second "Smith, Jane" of the current troop joins the records, so the first case expects two
    // entries of that name.
    testsupport::addRow("Scout - Personal",
                        {{"Troop", kCurrentTroop}, {"FirstName", "Jane"}, {"LastName", "Smith"}});
    struct Found {
        query::QueryMode kind;
        Strings conditions;
        Strings names;
    };
    // Each case runs through openResults in turn. Names come sorted by last name, then first name.
    // YAL<5 keeps a single adult, and the patrol "Nobody" matches no scout, so the list is empty.
    const Found cases[] = {
        // Two people of the same name are two entries.
        {query::ScoutQuery, {}, {kMary, kJane, kJane, kRosa}},
        {query::AdultQuery, {R"(([Adult - Personal].YAL<5))"}, {kLee}},
        {query::TroopInformationQuery, {}, {"\"Big\" Day", "St. Mary's Meeting"}},
        {query::ScoutQuery, {R"(([Scout - Personal].Patrol="Nobody"))"}, {}},
    };
    for (const Found& c : cases) {
        openResults(c.kind, c.conditions, [](frmQueryResults&) {});
        EXPECT_EQ(listed, c.names);
    }
    // The statement tests show that assembly adds no ORDER BY, so this suffix after the last case
    // shows that the sort is appended to the shared statement. The troop's apostrophe is doubled
    // inside the SQL literal.
    EXPECT_TRUE(
        shared().QuerySQL.ends_with("[Scout - Personal].Inactive=No AND Troop='St. Mary''s Troop' ORDER "
                                    "BY LastName, FirstName"));
    EXPECT_EQ(boxes(), Strings{});
}

TEST_F(QueryResultsTest, PrintFillsTheWorkTableAndRunsTheReportUnderTheConditions) {
    // The NOT condition carries a doubled apostrophe and doubled double quotes, and after it
    // leaves out the excluded patrol, two scouts remain.
    openResults(query::ScoutQuery, {R"(NOT([Scout - Personal].Patrol="Daisy's ""Bees"""))"}, print);
    EXPECT_EQ(listed, (Strings{kJane, kRosa}));
    // The work table QueryResults is filled with exactly the names the list shows.
    EXPECT_EQ(columnOfRows("SELECT * FROM [QueryResults]", "Name"), (Strings{kJane, kRosa}));
    ASSERT_EQ(sandbox.ui().previews().size(), 1u);
    const report::Preview& preview = sandbox.ui().previews()[0];
    EXPECT_EQ(preview.settings.fileName, "queryres.rpt");
    // Conditions reach the report only through parameter field 0, as "Query;<description>;TRUE".
    // The report gets no selection formula.
    EXPECT_EQ(preview.settings.formula, "");
    EXPECT_EQ(preview.settings.parameterFields,
              (std::map<int, std::string>{{0, "Query;Patrol <> Daisy's \"Bees\";TRUE"}}));
    // The printed date comes from the "today" the fixture gives the sandbox.
    EXPECT_EQ(report::pageTexts(preview.document->pages.at(0)),
              (Strings{"Query Results", "Query: Patrol <> Daisy's \"Bees\"", kJane, kRosa, "Records found: 2",
                       "Printed 3/5/2026", "Page 1 of 1"}));
    // After printing, the main menu's report parameter is cleared again, so a later report does
    // not inherit the query's description.
    EXPECT_EQ(forms::Forms::Get<quill::frmMainMenu>().Report.ParameterFields(0), "");
    EXPECT_EQ(boxes(), Strings{});

    // A query that found nobody prints an empty list, and the work table holds nothing from before.
    openResults(query::ScoutQuery, {R"(([Scout - Personal].Patrol="Nobody"))"}, print);
    EXPECT_EQ(columnOfRows("SELECT * FROM [QueryResults]", "Name"), Strings{});
    ASSERT_EQ(sandbox.ui().previews().size(), 2u);
    // The third text line is where the names would be, and it shows the placeholder instead.
    EXPECT_EQ(report::pageTexts(sandbox.ui().previews()[1].document->pages.at(0)).at(2),
              "(no records found)");
}

TEST_F(QueryResultsTest, APrintThatFailsIsReportedAndLeavesTheParameterCleared) {
    // Without the report file the print fails. The box is answered Cancel, and that answer is kept
    // in MsgAnswer.
    std::filesystem::remove(sandbox.file("queryres.rpt"));
    sandbox.ui().expectBox("Report Error - 29001", "Report Error", forms::vbCancel);
    openResults(query::ScoutQuery, {}, print);
    EXPECT_EQ(shared().MsgAnswer, forms::vbCancel);
    EXPECT_EQ(forms::Forms::Get<quill::frmMainMenu>().Report.ParameterFields(0), "");
    // The work table was still filled before the print failed. It holds three names here because
    // this test adds no second Jane.
    EXPECT_EQ(columnOfRows("SELECT * FROM [QueryResults]", "Name"), (Strings{kMary, kJane, kRosa}));
}

TEST_F(QueryResultsTest, FailuresWhileListingAreReportedAtTheEnd) {
    // A record without a name cannot be listed; the others are.
    testsupport::addRow("Troop Information", {{"Location", "Hall"}});
    sandbox.ui().expectBox("Error Encountered - 94", "Error", forms::vbOK);
    openResults(query::TroopInformationQuery, {}, [](frmQueryResults&) {});
    EXPECT_EQ(listed, (Strings{"\"Big\" Day", "St. Mary's Meeting"}));

    // A statement the database refuses leaves the list empty.
    sandbox.ui().expectBox("Error Encountered - 3061", "Error", forms::vbOK);
    // The database refuses the unknown column with error 3061, so no rows are read and the list
    // stays empty.
    openResults(query::ScoutQuery, {"(NoSuchColumn=1)"}, [](frmQueryResults&) {});
    EXPECT_EQ(listed, Strings{});
}

TEST_F(QueryResultsTest, ThousandsOfScoutsAreListedAndPrinted) {
    constexpr int kMany = 3000;
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    // The 3000 inserts are wrapped in one transaction, and the database is closed before any
    // window opens.
    database.BeginTrans();
    for (int i = 0; i < kMany; ++i) {
        testsupport::addRow("Scout - Personal", {{"Troop", kCurrentTroop},
                                                 {"FirstName", "Girl " + std::to_string(i)},
                                                 {"LastName", "Many"},
                                                 {"MiddleName", "Q"}});
    }
    database.CommitTrans();
    database.Close();
    db::commitPendingWrites();

    frmQuery& builder = openBuilder(query::ReceiveScoutQuery);
    builder.cmbQueryOn.userPick("Name (of Scout)");
    // The builder's value list for scout names holds the 3000 new names plus five others from the
    // records.
    EXPECT_EQ(builder.cmbValue.ListCount(), kMany + 5);
    builder.cmdClose.userClick();

    openResults(query::ScoutQuery, {}, print);
    // There are 3000 new scouts plus the three active scouts of the current troop. "Many" sorts
    // before "O'Brien", so all the new names come first, and kMary lands at index 3000.
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kMany + 3));
    EXPECT_EQ(listed.front(), "Many, Girl 0");
    EXPECT_EQ(listed.at(kMany), kMary);
    EXPECT_EQ(columnOfRows("SELECT * FROM [QueryResults]", "Name").size(), listed.size());
    // The report selects one row per listed name, so nothing is lost between list, work table and
    // print.
    EXPECT_EQ(sandbox.ui().previews().at(0).rowsSelected, listed.size());
}

TEST_F(QueryResultsTest, BothWindowsRememberTheirSize) {
    shared().SaveWindowSize = true;
    // With SaveWindowSize on, the sizes are written to scrsizes.ini when each window closes. The
    // results window writes QUERYRESULTSH/W and the builder writes a QUERYH key.
    openResults(query::ScoutQuery, {}, [](frmQueryResults& results) { results.userResize(5000, 7000); });
    openBuilder(query::ScoutQuery).cmdClose.userClick();
    const std::string sizes = runtime::readWholeFile(sandbox.file("scrsizes.ini"));
    EXPECT_NE(sizes.find("QUERYRESULTSH=7000"), std::string::npos) << sizes;
    EXPECT_NE(sizes.find("QUERYRESULTSW=5000"), std::string::npos) << sizes;
    EXPECT_NE(sizes.find("QUERYH="), std::string::npos) << sizes;
}

}  // namespace
}  // namespace querytest
