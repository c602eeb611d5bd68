/*
 * Exercises list boxes and combo boxes: sorting, single and multiple selection, the current entry
 * as entries come and go, the error numbers for bad indexes, and which events user actions and
 * code raise. Every handler logs its control and text to events, so each test compares exact
 * sequences. Selecting from code raises no Click, while the user's clicks, picks and typing do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/list_box.h"
#include "platform/runtime/error.h"
#include "tests/support/error_number.h"
#include "tests/support/list_entries.h"
#include "tests/support/sandbox.h"

namespace {

using forms::Forms;

class frmLists : public forms::Form {
  public:
    forms::ListBox lstSingle{this, "lstSingle"};
    forms::ListBox lstNames{this, "lstNames"};
    forms::ComboBox cmbValue{this, "cmbValue"};
    forms::ComboBox cmbType{this, "cmbType"};
    std::vector<std::string> events;

    frmLists() : Form("frmLists") {
        designSize(6000, 5000);
        // lstNames sorts and allows several selections, cmbValue only sorts, and cmbType is a
        // drop-down list limited to its three design entries.
        lstNames.sorted().multiSelect();
        cmbValue.sorted();
        cmbType.dropDownList().items({"Date", "Hike Date", "Value"});
        lstSingle.Click = [this] { events.push_back("lstSingle Click " + lstSingle.Text()); };
        lstSingle.DblClick = [this] { events.push_back("lstSingle DblClick"); };
        lstNames.Click = [this] { events.push_back("lstNames Click"); };
        cmbValue.Click = [this] { events.push_back("cmbValue Click " + cmbValue.Text()); };
        cmbValue.Change = [this] { events.push_back("cmbValue Change " + cmbValue.Text()); };
        cmbType.Change = [this] { events.push_back("cmbType Change " + cmbType.Text()); };
    }
};

using testsupport::entries;

using testsupport::errorOf;

class Lists : public ::testing::Test {
  protected:
    frmLists& window() {
        auto& w = Forms::Get<frmLists>();
        w.Show();
        return w;
    }
    testsupport::Sandbox sandbox;
};

// Case is ignored and equal texts keep their adding order, so No stays ahead of the later no,
// which lands at index 1 as NewIndex reports.
TEST_F(Lists, SortedListsIgnoreLetterCaseAndKeepEqualTextsInAddingOrder) {
    auto& w = window();
    for (const char* text :
         {"Yes", "No", "troop positions", "Race", "Permission Slip Information Section", "no"}) {
        w.cmbValue.AddItem(text);
    }
    EXPECT_EQ(entries(w.cmbValue),
              (std::vector<std::string>{"No", "no", "Permission Slip Information Section", "Race",
                                        "troop positions", "Yes"}));
    EXPECT_EQ(w.cmbValue.NewIndex(), 1);
    EXPECT_EQ(entries(w.cmbType), (std::vector<std::string>{"Date", "Hike Date", "Value"}));
}

TEST_F(Lists, SingleSelectListSelectsOneEntryAndCodeRaisesNoClick) {
    auto& w = window();
    for (const char* text : {"First", "Second", "Third"}) {
        w.lstSingle.AddItem(text);
    }
    w.lstSingle.SetSelected(2, true);
    EXPECT_EQ(w.lstSingle.ListIndex(), 2);
    EXPECT_EQ(w.lstSingle.Text(), "Third");
    // The double click raises Click then DblClick and moves the single selection from Third to
    // First, leaving SelCount 1.
    w.lstSingle.userDblClick("First");
    EXPECT_EQ(w.events, (std::vector<std::string>{"lstSingle Click First", "lstSingle DblClick"}));
    EXPECT_FALSE(w.lstSingle.Selected(2));
    EXPECT_EQ(w.lstSingle.SelCount(), 1);
    w.lstSingle.SetSelected(0, false);
    EXPECT_EQ(w.lstSingle.ListIndex(), -1);
    EXPECT_EQ(w.lstSingle.Text(), "");
}

TEST_F(Lists, MultiSelectClicksToggleAndSelCountCounts) {
    auto& w = window();
    for (const char* text : {"Smith, Ann (4)", "Baker, Jo (2)", "Lee, Kim (9)"}) {
        w.lstNames.AddItem(text);
    }
    // Clicks toggle: Lee twice ends unselected and Baker, sorted to index 0, stays selected, while
    // ListIndex follows the last click, Lee at index 1.
    w.lstNames.userClick("Lee, Kim (9)");
    w.lstNames.userClick("Baker, Jo (2)");
    w.lstNames.userClick("Lee, Kim (9)");
    EXPECT_EQ(w.lstNames.SelCount(), 1);
    EXPECT_TRUE(w.lstNames.Selected(0));  // Baker sorts first
    EXPECT_EQ(w.lstNames.ListIndex(), 1);
    for (int i = 0; i < w.lstNames.ListCount(); ++i) {
        w.lstNames.SetSelected(i, true);
    }
    EXPECT_EQ(w.lstNames.SelCount(), 3);
    EXPECT_EQ(w.events.size(), 3u);  // the user's clicks only
    w.lstNames.Clear();
    EXPECT_EQ(w.lstNames.ListIndex(), -1);
}

TEST_F(Lists, TheCurrentEntryStaysOnItsEntryAsEntriesComeAndGo) {
    auto& w = window();
    for (const char* text : {"First", "Second", "Third"}) {
        w.lstSingle.AddItem(text);
    }
    // Second is current; inserting Zero at 0 moves it to 2, removing Zero brings it back to 1, and
    // removing it leaves none current.
    w.lstSingle.SetListIndex(1);
    w.lstSingle.AddItem("Zero", 0);
    EXPECT_EQ(w.lstSingle.ListIndex(), 2);
    EXPECT_EQ(w.lstSingle.NewIndex(), 0);
    w.lstSingle.RemoveItem(0);
    EXPECT_EQ(w.lstSingle.Text(), "Second");
    w.lstSingle.RemoveItem(1);
    EXPECT_EQ(w.lstSingle.ListIndex(), -1);
    EXPECT_EQ(w.cmbType.NewIndex(), -1);  // the design entries count as none added
}

// Adding moves the entries in memory as the list grows; nothing may become current by it.
TEST_F(Lists, FillingThousandsOfEntriesLeavesNoneCurrentAndKnowsTheLastAdded) {
    auto& w = window();
    // Counting down makes each new text sort before all earlier ones, so every add lands at index
    // 0 while ListIndex stays -1.
    for (int i = 3000; i > 0; --i) {
        w.cmbValue.AddItem("Entry " + std::to_string(100000 + i));
        ASSERT_EQ(w.cmbValue.ListIndex(), -1) << i;
        ASSERT_EQ(w.cmbValue.NewIndex(), 0) << i;
    }
    w.lstSingle.AddItem("only");
    EXPECT_EQ(w.lstSingle.Text(), "");
}

TEST_F(Lists, OutOfRangeIndexesRaiseTheirNumbers) {
    auto& w = window();
    w.lstSingle.AddItem("Only");
    // A missing index read or selected raises 381, ListIndex past the end raises 380, and a text
    // outside a drop-down list raises 383.
    EXPECT_EQ(errorOf([&] { w.lstSingle.List(1); }), 381);
    EXPECT_EQ(errorOf([&] { w.lstSingle.Selected(-1); }), 381);
    EXPECT_EQ(errorOf([&] { w.lstSingle.SetListIndex(1); }), 380);
    EXPECT_EQ(errorOf([&] { w.cmbType.SetText("Weight"); }), 383);
}

TEST_F(Lists, PickingRaisesClickTypingRaisesChangeOnly) {
    auto& w = window();
    w.cmbValue.AddItem("Troop 12");
    w.cmbValue.userPick("Troop 12");
    w.cmbValue.userTypeOver("Tr");
    EXPECT_EQ(w.events, (std::vector<std::string>{"cmbValue Click Troop 12", "cmbValue Change T",
                                                  "cmbValue Change Tr"}));
    EXPECT_EQ(w.cmbValue.ListIndex(), -1);
    w.events.clear();
    // Matching ignores case, so this one Change also makes Troop 12 at index 0 current.
    w.cmbValue.SetText("troop 12");  // code: Change, and the entry of that text becomes current
    EXPECT_EQ(w.events, (std::vector<std::string>{"cmbValue Change troop 12"}));
    EXPECT_EQ(w.cmbValue.ListIndex(), 0);
}

TEST_F(Lists, EveryWayOfTypingInAComboLeavesNoEntryCurrent) {
    auto& w = window();
    w.cmbValue.AddItem("Troop 12");
    // Each starts from the picked Troop 12: a backspace leaves Troop 1, an edit replaces the text,
    // and typing over with nothing clears it.
    const std::vector<std::pair<std::function<void()>, std::string>> typings = {
        {[&] { w.cmbValue.userType("\b"); }, "Troop 1"},
        {[&] { w.cmbValue.userEdited("Troop 7"); }, "Troop 7"},
        {[&] { w.cmbValue.userTypeOver(""); }, ""},
    };
    for (const auto& [type, text] : typings) {
        w.cmbValue.userPick("Troop 12");
        w.events.clear();
        type();
        EXPECT_EQ(w.cmbValue.ListIndex(), -1) << text;
        EXPECT_EQ(w.events, std::vector<std::string>{"cmbValue Change " + text});
    }
}

TEST_F(Lists, ADropDownListTakesOnlyItsEntries) {
    auto& w = window();
    // The text takes the entry's own case, Hike Date at index 1; an empty text clears the
    // selection, and each raises Change.
    w.cmbType.SetText("hike date");
    EXPECT_EQ(w.cmbType.Text(), "Hike Date");
    EXPECT_EQ(w.cmbType.ListIndex(), 1);
    w.cmbType.SetText("");
    EXPECT_EQ(w.cmbType.ListIndex(), -1);
    EXPECT_EQ(w.events, (std::vector<std::string>{"cmbType Change Hike Date", "cmbType Change "}));
}

}  // namespace
