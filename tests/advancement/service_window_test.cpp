// The service and activities window as the scout window opens it: nine tabs over nine tables, the edit-mode
// gate, each tab's Add with its checks and resets, Remove, changes in the grid, and the window's size.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "advancement/frmScoutService.h"
#include "advancement/service_tabs.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"
#include "shell/screen_metrics.h"
#include "tests/members/history_fixture.h"

namespace historytest {
namespace {

using quill::frmScoutService;
using quill::ServiceTab;
using quill::ServiceTabSpec;
using quill::ServiceTabSpecs;
using quill::shared;

// A value fit for the field: hours are numbers, everything else text.
std::string valueFor(const std::string& field, const std::string& tag) {
    // Hours gets a number so the hours checks accept the row: tag "early" gives "1.5" and any
    // other tag gives "2". Every other field gets its own name and the tag, e.g. "Type early".
    if (field == "Hours") {
        return tag == "early" ? "1.5" : "2";
    }
    return field + " " + tag;
}

// Every helper works from a ServiceTabSpec, so one test body can run over all nine tabs without
// naming their tables or boxes.
class ServiceWindow : public HistoryTest {
  protected:
    // A row of the tab's table for the owner: the date and a value for every other field.
    void addRow(const ServiceTabSpec& spec, long owner, const std::string& date, const std::string& tag) {
        // The ID column holds the owner, not a row key. The SELECT in tableRows filters on it to
        // keep one scout's rows apart from another's.
        std::string columns = "ID, " + spec.dateField;
        std::string marks = "?, ?";
        // The date is parsed as US month/day/year before it is bound, e.g. "1/15/2025" is January
        // 15; the first value lines up with ID and the second with the date column.
        std::vector<runtime::Variant> values = {owner, runtime::Date::parseUs(date).value()};
        // Each entry adds one column, one placeholder and one value, so the three lists stay the
        // same length and in the same order.
        for (const auto& entry : spec.entries) {
            columns += ", " + entry.field;
            marks += ", ?";
            values.emplace_back(valueFor(entry.field, tag));
        }
        // The table name is bracketed because names such as "Scout - Hiking" hold spaces and a
        // dash.
        execute("INSERT INTO [" + spec.table + "] (" + columns + ") VALUES (" + marks + ")", values);
    }
    // The owner's rows of the tab's table as "date|field|field...", in the order the grid shows its columns.
    std::vector<std::string> tableRows(const ServiceTabSpec& spec, long owner) {
        std::string columns = spec.dateField;
        for (const auto& entry : spec.entries) {
            columns += ", " + entry.field;
        }
        // The owner number is written into the SQL text, and ORDER BY on the date field gives the
        // ascending order the tests compare with, e.g. 1/15/2025 before 6/1/2025.
        return rows("SELECT " + columns + " FROM [" + spec.table + "] WHERE ID = " + std::to_string(owner) +
                    " ORDER BY " + spec.dateField);
    }
    // janeId is the scout the scout window shows first, as the caption check in the first test
    // shows.
    std::vector<std::string> janesRows(const ServiceTabSpec& spec) { return tableRows(spec, janeId); }

    void openService(std::function<void(frmScoutService&)> driver) {
        open<frmScoutService>(scoutWindow(), "Service 'n Activities", "frmScoutService", std::move(driver));
    }
    // Opened while the scout window browses, then editing turned on by Enter.
    void openEditing(std::function<void(frmScoutService&)> driver) {
        // The driver runs only after the key press, so every Add, Remove and grid edit it makes
        // meets the window with editing on.
        openService([driver](frmScoutService& w) {
            // 13 is the Enter key.
            w.userKeyPress(13);
            driver(w);
        });
    }
    // Brings the tab to the front and types into its boxes (date box by "Date", others by field).
    static void typeInto(frmScoutService& w, int page, const std::map<std::string, std::string>& typed) {
        // The tab is selected first so that the boxes typed into are the ones on the front page.
        w.SSTab1.userSelectTab(page);
        // Tabs() is indexed by page in the same order as ServiceTabSpecs(); the first test checks
        // this caption by caption.
        ServiceTab& tab = *w.Tabs()[page];
        for (const auto& [field, text] : typed) {
            // The key "Date" reaches the tab's date box through tab.date. Every other key must be
            // an entry field name that box() knows.
            if (field == "Date") {
                tab.date.userTypeOver(text);
            } else {
                tab.box(field).userTypeOver(text);
            }
        }
    }
    static std::map<std::string, std::string> boxTexts(ServiceTab& tab, const ServiceTabSpec& spec) {
        // The keys match the ones typeInto takes, so a case's typed or expected map can be
        // compared with this snapshot directly.
        std::map<std::string, std::string> texts = {{"Date", tab.date.Text()}};
        for (const auto& entry : spec.entries) {
            texts[entry.field] = tab.box(entry.field).Text();
        }
        return texts;
    }
};

TEST_F(ServiceWindow, EveryTabShowsOnlyTheScoutsRowsInDateOrderUnderACaptionWithHerNames) {
    // Each table gets two rows for Jane and one for Zoe. Jane's later date goes in first, so the
    // date order the grid shows must come from the query and not from the insert order.
    for (const ServiceTabSpec& spec : ServiceTabSpecs()) {
        addRow(spec, janeId, "6/1/2025", "late");
        addRow(spec, zoeId, "3/3/2025", "zoe");
        addRow(spec, janeId, "1/15/2025", "early");
    }
    openService([&](frmScoutService& w) {
        EXPECT_EQ(w.Caption(), "Service and Activities for Jane Ann Smith");
        for (int page = 0; page < quill::kServiceTabCount; ++page) {
            const ServiceTabSpec& spec = ServiceTabSpecs()[page];
            EXPECT_EQ(w.SSTab1.TabCaption(page), spec.caption);
            // Two rows, not three, shows that Zoe's row is kept out of Jane's grid.
            EXPECT_EQ(gridRows(w.Tabs()[page]->grid).size(), 2u) << spec.caption;
            // CellText takes row and then column. The date sits in column 1, and row 0 holds the
            // earlier date.
            EXPECT_EQ(w.Tabs()[page]->grid.CellText(0, 1), "1/15/2025") << spec.caption;
            EXPECT_EQ(w.Tabs()[page]->grid.CellText(1, 1), "6/1/2025") << spec.caption;
        }
        // Each row reads date|Type|Hours|UsedTowards; the early row shows Hours as 1.5 and the
        // late row as 2, as valueFor gives them.
        EXPECT_EQ(gridRows(w.grdCadTraining),
                  (std::vector<std::string>{"1/15/2025|Type early|1.5|UsedTowards early",
                                            "6/1/2025|Type late|2|UsedTowards late"}));
        EXPECT_EQ(w.grdCamp.Columns(2).Caption, "Camp Name");
        EXPECT_EQ(w.grdHiking.Columns(3).Caption, "Distance");
    });
    auto& scouts = scoutWindow();
    // Moving the scout window to its next record selects Zoe, and the window opened after that
    // loads her rows and caption.
    scouts.dcScoutMain.userMoveNext();
    openService([](frmScoutService& w) {
        EXPECT_EQ(w.Caption(), "Service and Activities for Zoe Young");
        EXPECT_EQ(gridRows(w.grdHiking),
                  (std::vector<std::string>{"3/3/2025|Name zoe|Distance zoe|Comments zoe"}));
    });
}

TEST_F(ServiceWindow, BrowsingItOnlyTypesUntilEnterOrCtrlEOpensEditingForTheRestOfItsLife) {
    // editingOpen needs all three controls on for every tab. editingClosed needs all of them off,
    // so a window with some controls on and some off fails both checks.
    const auto editingOpen = [](frmScoutService& w) {
        bool open = true;
        for (ServiceTab* tab : w.Tabs()) {
            open = open && tab->grid.AllowUpdate() && tab->add.Enabled() && tab->remove.Enabled();
        }
        return open;
    };
    const auto editingClosed = [](frmScoutService& w) {
        bool closed = true;
        for (ServiceTab* tab : w.Tabs()) {
            closed = closed && !tab->grid.AllowUpdate() && !tab->add.Enabled() && !tab->remove.Enabled();
        }
        return closed;
    };
    // 13 is Enter and 5 is Ctrl+E, the two keys the test name gives.
    for (int key : {13, 5}) {
        openService([&](frmScoutService& w) {
            EXPECT_TRUE(editingClosed(w));
            w.SSTab1.userSelectTab(7);
            w.txtCampName.userType("Camp Ta");  // typing is open in both states
            w.userKeyPress(key);
            EXPECT_TRUE(shared().EditMode);
            EXPECT_TRUE(editingOpen(w));
            w.cmdClose.userClick();
        });
        // Closing with cmdClose after a key turned editing on leaves shared EditMode false again.
        EXPECT_FALSE(shared().EditMode) << "key " << key;
    }
    auto& scouts = scoutWindow();
    // cmdModify turns editing on before the window opens. The window then opens with editing on,
    // and closing it with userClose leaves EditMode on.
    scouts.cmdModify.userClick();
    openService([&](frmScoutService& w) {
        EXPECT_TRUE(editingOpen(w));
        w.userClose();
    });
    EXPECT_TRUE(shared().EditMode);
}

// Each tab stores what was typed in its own table for the scout, shows the new row in date order (above a
// later one) and resets its boxes: the date to today, an hours box to "0", the rest empty.
TEST_F(ServiceWindow, AddOnEveryTabStoresTheRowInDateOrderAndResetsTheBoxes) {
    struct Case {
        int page;
        std::map<std::string, std::string> typed;
        std::string storedRow;
        std::map<std::string, std::string> after;
    };
    // Pages 0 to 4 take the same four boxes, so they share one input, one stored row and one
    // reset.
    const std::map<std::string, std::string> hoursTyped = {
        {"Date", "1/10/2025"}, {"Type", "Food drive"}, {"Hours", "2.5"}, {"UsedTowards", "Silver Award"}};
    const std::map<std::string, std::string> hoursAfter = {
        {"Date", kToday}, {"Type", ""}, {"Hours", "0"}, {"UsedTowards", ""}};
    const std::string hoursRow = "1/10/2025|Food drive|2.5|Silver Award";
    // Page 5 takes negative hours. Page 6 stores "01/10/2025" as "1/10/2025". Page 7 keeps an
    // apostrophe and free text in Days, and it stores a row with only a date. Page 8 takes empty
    // Comments.
    const Case cases[] = {
        {0, hoursTyped, hoursRow, hoursAfter},
        {1, hoursTyped, hoursRow, hoursAfter},
        {2, hoursTyped, hoursRow, hoursAfter},
        {3, hoursTyped, hoursRow, hoursAfter},
        {4, hoursTyped, hoursRow, hoursAfter},
        {5,
         {{"Date", "1/10/2025"}, {"Type", "Day camp aide"}, {"Hours", "-1.25"}, {"UsedTowards", ""}},
         "1/10/2025|Day camp aide|-1.25|",
         hoursAfter},
        {6,
         {{"Date", "01/10/2025"}, {"Name", "Thinking Day"}},
         "1/10/2025|Thinking Day",
         {{"Date", kToday}, {"Name", ""}}},
        {7,
         {{"Date", "1/10/2025"}, {"Name", "Camp O'Brien"}, {"Days", "two and a half"}, {"Comments", "Rain"}},
         "1/10/2025|Camp O'Brien|two and a half|Rain",
         {{"Date", kToday}, {"Name", ""}, {"Days", ""}, {"Comments", ""}}},
        {7,
         {{"Date", "1/10/2025"}},
         "1/10/2025|||",
         {{"Date", kToday}, {"Name", ""}, {"Days", ""}, {"Comments", ""}}},
        {8,
         {{"Date", "1/10/2025"}, {"Name", "Ridge trail"}, {"Distance", "5 mi"}, {"Comments", ""}},
         "1/10/2025|Ridge trail|5 mi|",
         {{"Date", kToday}, {"Name", ""}, {"Distance", ""}, {"Comments", ""}}},
    };
    for (const Case& c : cases) {
        const ServiceTabSpec& spec = ServiceTabSpecs()[c.page];
        // The table is emptied for each case, so the only row already there is the late one added
        // next.
        execute("DELETE FROM [" + spec.table + "]");
        // The 6/1/2025 row makes the new 1/10/2025 row sort above it, into grid row 0, with two
        // rows in all.
        addRow(spec, janeId, "6/1/2025", "late");
        openEditing([&](frmScoutService& w) {
            typeInto(w, c.page, c.typed);
            w.Tabs()[c.page]->add.userClick();
            EXPECT_EQ(boxTexts(*w.Tabs()[c.page], spec), c.after) << spec.caption;
            EXPECT_EQ(w.Tabs()[c.page]->grid.CellText(0, 1), "1/10/2025") << spec.caption;
            EXPECT_EQ(w.Tabs()[c.page]->grid.RowCount(), 2) << spec.caption;
        });
        // front() is the new row because tableRows sorts by date, and 1/10/2025 comes before
        // 6/1/2025.
        EXPECT_EQ(janesRows(spec).front(), c.storedRow) << spec.caption;
        EXPECT_EQ(janesRows(spec).size(), 2u) << spec.caption;
    }
    // None of these Adds shows a message box.
    EXPECT_TRUE(boxes().empty());
}

// A refused Add stores nothing, leaves every box as typed, shows only the first complaint and puts the focus
// on the box at fault.
TEST_F(ServiceWindow, AddRefusesAMissingDateBadHoursOrAMissingEventNameAndKeepsTheBoxes) {
    struct Case {
        int page;
        std::map<std::string, std::string> typed;
        std::string box;
        std::string focus;  // "Date" or the field
    };
    // Page 3 leaves Hours as the window opened it and is refused. Page 5 refuses "1,5" and page 1
    // refuses "two". Page 6 with nothing typed complains only of the date and not of the name, so
    // the date is checked first.
    const Case cases[] = {
        {0, {{"Type", "Food drive"}}, "You need to enter a date / Missing Field", "Date"},
        {3,
         {{"Date", "1/10/2025"}, {"Type", "Food drive"}},
         "You entered an invalid hour amount / Invalid Entry",
         "Hours"},
        {5,
         {{"Date", "1/10/2025"}, {"Hours", "1,5"}},
         "You entered an invalid hour amount / Invalid Entry",
         "Hours"},
        {1,
         {{"Date", "1/10/2025"}, {"Hours", "two"}},
         "You entered an invalid hour amount / Invalid Entry",
         "Hours"},
        {6, {{"Date", "1/10/2025"}}, "You need to enter an event name / Missing Field", "Name"},
        {6, {}, "You need to enter a date / Missing Field", "Date"},
        {8, {{"Name", "Ridge trail"}}, "You need to enter a date / Missing Field", "Date"},
    };
    for (const Case& c : cases) {
        const ServiceTabSpec& spec = ServiceTabSpecs()[c.page];
        // Boxes add up across cases, so each case counts from what was shown before it.
        const std::size_t shownBefore = boxes().size();
        openEditing([&](frmScoutService& w) {
            typeInto(w, c.page, c.typed);
            ServiceTab& tab = *w.Tabs()[c.page];
            const auto typed = boxTexts(tab, spec);
            tab.add.userClick();
            // Every box, including the date, still holds what was typed.
            EXPECT_EQ(boxTexts(tab, spec), typed) << c.box;
            forms::Control* focus =
                c.focus == "Date" ? static_cast<forms::Control*>(&tab.date) : &tab.box(c.focus);
            EXPECT_EQ(w.ActiveControl(), focus) << c.box;
        });
        // Exactly one box per refused Add, which is why only the first complaint is shown.
        ASSERT_EQ(boxes().size(), shownBefore + 1) << c.box;
        // Box texts read as message, " / ", then title.
        EXPECT_EQ(boxes().back(), c.box);
        EXPECT_TRUE(janesRows(spec).empty()) << c.box;
    }
}

// A date the calendar does not have is found before the row starts: nothing is stored, the boxes keep what
// was typed and the failure is reported.
TEST_F(ServiceWindow, AnAddWhoseDateCannotBeStoredAddsNothingAndKeepsTheBoxes) {
    openEditing([&](frmScoutService& w) {
        // "02/30/2026" has the right form, but February has no 30th day.
        typeInto(
            w, 8,
            {{"Date", "02/30/2026"}, {"Name", "Ridge trail"}, {"Distance", "5 mi"}, {"Comments", "Windy"}});
        w.cmdAddHiking.userClick();
        EXPECT_EQ(w.txtHikingDate.Text(), "02/30/2026");
        EXPECT_EQ(w.txtHikingName.Text(), "Ridge trail");
        EXPECT_EQ(w.txtHikingDistance.Text(), "5 mi");
        // The hiking grid stays empty, so no row was begun on screen either.
        EXPECT_EQ(w.grdHiking.RowCount(), 0);
    });
    // The only box is the error with this code. No missing-field box came first, so the window's
    // own date check let the text through.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Error Encountered - 3421 / Error"}));
    EXPECT_TRUE(janesRows(ServiceTabSpecs()[8]).empty());
    // No row exists in the hiking table for any owner.
    EXPECT_TRUE(rows("SELECT * FROM [Scout - Hiking]").empty());
}

TEST_F(ServiceWindow, RemoveAsksFirstAndDeletesTheSelectedRowOnlyOnYes) {
    for (const ServiceTabSpec& spec : ServiceTabSpecs()) {
        addRow(spec, janeId, "1/15/2025", "early");
        addRow(spec, janeId, "6/1/2025", "late");
    }
    openEditing([&](frmScoutService& w) {
        for (int page = 0; page < quill::kServiceTabCount; ++page) {
            ServiceTab& tab = *w.Tabs()[page];
            w.SSTab1.userSelectTab(page);
            // Row 1 is 6/1/2025. Answering No keeps both rows.
            tab.grid.userClickRow(1);
            // The box is queued with its message, title and answer before the click that shows it.
            ui().expectBox("Are You Sure?", "Delete", forms::vbNo);
            tab.remove.userClick();
            EXPECT_EQ(tab.grid.RowCount(), 2);
            // Row 0 is 1/15/2025. Answering Yes deletes it, and 6/1/2025 moves up to row 0.
            tab.grid.userClickRow(0);
            ui().expectBox("Are You Sure?", "Delete", forms::vbYes);
            tab.remove.userClick();
            EXPECT_EQ(tab.grid.RowCount(), 1);
            EXPECT_EQ(tab.grid.CellText(0, 1), "6/1/2025");
        }
    });
    for (const ServiceTabSpec& spec : ServiceTabSpecs()) {
        EXPECT_EQ(janesRows(spec).size(), 1u) << spec.caption;
        // The first 8 characters are the date, since "6/1/2025" is 8 long.
        EXPECT_EQ(janesRows(spec).front().substr(0, 8), "6/1/2025") << spec.caption;
    }
    // MsgAnswer keeps the last answer given, which is the Yes of the last tab.
    EXPECT_EQ(shared().MsgAnswer, forms::vbYes);
}

TEST_F(ServiceWindow, RemoveWithoutRowsAsksNothing) {
    // Only Zoe has a row, so every grid of Jane's is empty. Remove shows no box and does not touch
    // Zoe's row.
    addRow(ServiceTabSpecs()[0], zoeId, "1/15/2025", "zoe");
    openEditing([&](frmScoutService& w) {
        for (int page = 0; page < quill::kServiceTabCount; ++page) {
            w.SSTab1.userSelectTab(page);
            w.Tabs()[page]->remove.userClick();
        }
    });
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(tableRows(ServiceTabSpecs()[0], zoeId).size(), 1u);
}

TEST_F(ServiceWindow, ACellChangedInTheGridIsStoredToItsRow) {
    addRow(ServiceTabSpecs()[1], janeId, "1/15/2025", "early");
    addRow(ServiceTabSpecs()[7], janeId, "1/15/2025", "early");
    openEditing([&](frmScoutService& w) {
        w.SSTab1.userSelectTab(1);
        // In the CadTraining grid column 3 is Hours (1 is the date, 2 is Type), so "4" replaces 2.
        w.grdCadTraining.userEditCell(0, 3, "4");
        // Focus moves to a box before the tab changes, which ends the grid edit.
        w.txtCadTrainingType.userFocus();
        w.SSTab1.userSelectTab(7);
        // In the Camp grid column 3 is Days, which takes free text such as "a weekend".
        w.grdCamp.userEditCell(0, 3, "a weekend");
        w.txtCampName.userFocus();
    });
    EXPECT_EQ(janesRows(ServiceTabSpecs()[1]),
              (std::vector<std::string>{"1/15/2025|Type early|4|UsedTowards early"}));
    EXPECT_EQ(janesRows(ServiceTabSpecs()[7]),
              (std::vector<std::string>{"1/15/2025|Name early|a weekend|Comments early"}));
}

TEST_F(ServiceWindow, OnA640PixelScreenItTakesItsFixedSizeAndStoresItsSizeUnderService) {
    ui().setScreen(640, 480);
    // measureScreen reads the 640 by 480 screen set just before, so the window opens at the size
    // for that screen.
    quill::measureScreen();
    // With saving off, the window takes its fixed size of 9060 by 6615.
    shared().SaveWindowSize = false;
    openService([](frmScoutService& w) {
        EXPECT_DOUBLE_EQ(w.Width(), 9060);
        EXPECT_DOUBLE_EQ(w.Height(), 6615);
    });
    // With saving on, a resize to 8000 by 6000 is written to scrsizes.ini as SERVICEH and
    // SERVICEW.
    shared().SaveWindowSize = true;
    openService([](frmScoutService& w) { w.userResize(8000, 6000); });
    const std::string sizes = runtime::readWholeFile(sandbox.file("scrsizes.ini"));
    EXPECT_NE(sizes.find("SERVICEH=6000"), std::string::npos);
    EXPECT_NE(sizes.find("SERVICEW=8000"), std::string::npos);
}

}  // namespace
}  // namespace historytest
