/*
 * Checks keyboard, menu and focus handling on two forms. frmPad previews keys, so Form_KeyPress
 * logs every key before the focused control sees it and can swallow one; it also has menu arrays
 * with shortcuts whose handlers log into events. frmPages puts its boxes on tab pages and is
 * scaled by a resizer. Each test shows its form through Forms::Get inside the fixture's sandbox.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/clipboard.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/error.h"
#include "tests/support/sandbox.h"

namespace {

using forms::Forms;

// A notepad-like window: key preview, a multi-line box, a one-line box, menus with arrays and shortcuts.
class frmPad : public forms::Form {
  public:
    forms::MenuItem mnuFile{this, "mnuFile", "&File"};
    // Index 4 is the separator and index 5 is E&xit, so clicking item 5 logs file 5.
    forms::MenuArray mnuFileItem{
        &mnuFile, "mnuFileItem", {"&New", "&Open", "&Save", "Save &As", "-", "E&xit"}};
    forms::MenuItem mnuEdit{this, "mnuEdit", "&Edit"};
    forms::MenuArray mnuEditItem{&mnuEdit, "mnuEditItem", {"Cu&t", "&Copy", "&Paste"}};
    forms::MenuItem mnuSettings{this, "mnuSettings", "&Settings"};
    forms::MenuItem mnuFontSizes{&mnuSettings, "mnuFontSizes", "&Font Size"};
    forms::MenuArray mnuFontSizesItem{&mnuFontSizes, "mnuFontSizesItem", {"12", "24"}};
    forms::MenuItem Help{this, "Help", "&Help"};
    forms::TextBox txtEdit{this, "txtEdit"};
    forms::TextBox txtTitle{this, "txtTitle"};
    forms::ComboBox cmbKind{this, "cmbKind"};
    forms::CommandButton cmdGo{this, "cmdGo"};

    std::vector<std::string> events;
    bool editing = false;

    frmPad() : Form("frmPad") {
        designSize(6000, 5000);
        SetKeyPreview(true);
        mnuEditItem(0).shortcut(forms::ShortcutKey::CtrlX);
        mnuEditItem(1).shortcut(forms::ShortcutKey::CtrlC);
        mnuEditItem(2).shortcut(forms::ShortcutKey::CtrlV);
        mnuFontSizesItem(0).checked();
        txtEdit.multiLine(forms::vbBoth).tab(0);
        txtTitle.maxLength(5).tab(1);
        mnuFileItem.Click = [this](int Index) { events.push_back("file " + std::to_string(Index)); };
        // Runs when the Edit menu opens, before an item's click, so Cut is enabled only while
        // txtEdit has a selection.
        mnuEdit.Click = [this] {
            events.push_back("edit menu opens");
            mnuEditItem(0).SetEnabled(txtEdit.SelLength() > 0);
        };
        // Only Cut, index 0, acts here: it copies the selection to the clipboard and removes it
        // from txtEdit.
        mnuEditItem.Click = [this](int Index) {
            events.push_back("edit " + std::to_string(Index));
            if (Index == 0) {
                forms::Clipboard::SetText(txtEdit.SelText());
                txtEdit.SetSelText("");
            }
        };
        // Keeps one size checked: the clicked index is set and every other index within the
        // array's bounds is cleared.
        mnuFontSizesItem.Click = [this](int Index) {
            for (int i = mnuFontSizesItem.LBound(); i <= mnuFontSizesItem.UBound(); ++i) {
                mnuFontSizesItem(i).SetChecked(i == Index);
            }
        };
        Help.Click = [this] { events.push_back("help"); };
        cmdGo.Click = [this] { events.push_back("go"); };
        cmbKind.LostFocus = [this] { events.push_back("kind lost focus"); };
    }

    // Enter (13) or 5, which the test below sends as Ctrl+E, sets editing; setting '#' to 0 keeps
    // it out of the text, though it is still logged.
    void Form_KeyPress(int& KeyAscii) override {
        events.push_back("key " + std::to_string(KeyAscii));
        if (KeyAscii == 13 || KeyAscii == 5) {
            editing = true;
        }
        if (KeyAscii == '#') {
            KeyAscii = 0;
        }
    }
};

class KeysAndMenus : public ::testing::Test {
  protected:
    frmPad& window() {
        auto& w = Forms::Get<frmPad>();
        w.Show();
        return w;
    }
    testsupport::Sandbox sandbox;
};

TEST_F(KeysAndMenus, EveryKeyReachesTheWindowFirstThenTheFocusedBox) {
    auto& w = window();
    // The log holds 13 but no 10, so the typed \r\n arrives as one key, and the # is logged yet
    // missing from the text.
    w.txtEdit.userType("a#b\r\nc");
    EXPECT_EQ(w.txtEdit.Text(), "ab\r\nc");
    EXPECT_EQ(w.events, (std::vector<std::string>{"key 97", "key 35", "key 98", "key 13", "key 99"}));
    EXPECT_TRUE(w.editing);

    // After the ignored \r, typing stops at five characters, giving xTroo.
    w.txtTitle.userType("x\rTroop 12");  // Enter does nothing in a one-line box; typing stops at MaxLength
    EXPECT_EQ(w.txtTitle.Text(), "xTroo");
    w.txtTitle.SetText("longer than five");  // code may set a longer text
    EXPECT_EQ(w.txtTitle.Text(), "longer than five");
}

TEST_F(KeysAndMenus, CtrlEReachesTheKeyPreviewFromAnyControl) {
    auto& w = window();
    w.cmdGo.userFocus();
    w.userKeyPress(5);
    EXPECT_TRUE(w.editing);
    w.userKeyPress(' ');  // Space clicks the focused button
    EXPECT_EQ(w.events.back(), "go");
}

TEST_F(KeysAndMenus, MenuArraysRaiseOneHandlerWithTheIndexAfterTheirMenuOpens) {
    auto& w = window();
    w.mnuFileItem(5).userClick();
    w.txtEdit.userType("hello");
    w.txtEdit.userSelect(0, 4);
    // Selecting 0..4 of hello marks hell; the click opens Edit first, enabling Cut, then moves
    // hell to the clipboard and leaves o.
    w.mnuEditItem(0).userClick();
    EXPECT_EQ(w.events.front(), "file 5");
    EXPECT_EQ(w.events.back(), "edit 0");
    EXPECT_EQ(w.events[w.events.size() - 2], "edit menu opens");
    EXPECT_EQ(w.txtEdit.Text(), "o");
    EXPECT_EQ(sandbox.ui().clipboardText(), "hell");

    w.mnuFontSizesItem(1).userClick();
    EXPECT_FALSE(w.mnuFontSizesItem(0).Checked());
    EXPECT_TRUE(w.mnuFontSizesItem(1).Checked());
    w.Help.userClick();  // a menu-bar entry without items is a command
    EXPECT_EQ(w.events.back(), "help");
    EXPECT_TRUE(w.mnuFileItem(4).IsSeparator());
}

TEST_F(KeysAndMenus, ShortcutsActOnlyWhileTheirItemIsEnabled) {
    auto& w = window();
    w.mnuEditItem(0).SetEnabled(false);
    // With Cut disabled, CtrlX logs nothing, and the single expected event shows that a shortcut
    // skips the Edit menu's open handler.
    w.userShortcut(forms::ShortcutKey::CtrlX);
    w.userShortcut(forms::ShortcutKey::CtrlC);
    EXPECT_EQ(w.events, (std::vector<std::string>{"edit 1"}));
}

TEST_F(KeysAndMenus, AClickMovesTheFocusSoTheOldControlLosesItFirst) {
    auto& w = window();
    // The key reaches the preview first; the click then takes focus from the combo, so its
    // LostFocus comes before the button's Click.
    w.cmbKind.userType("W");
    w.cmdGo.userClick();
    EXPECT_EQ(w.events, (std::vector<std::string>{"key 87", "kind lost focus", "go"}));
    EXPECT_EQ(w.ActiveControl(), &w.cmdGo);
}

TEST_F(KeysAndMenus, TabMovesTheFocusByTabIndexAmongControlsThatTakeIt) {
    auto& w = window();
    EXPECT_EQ(w.ActiveControl(), &w.txtEdit);  // the first stop when the window shows
    // Without its tab stop txtTitle is skipped, so Tab goes from txtEdit to cmbKind and the
    // backward tab returns; the access key h matches &Help.
    w.txtTitle.SetTabStop(false);
    w.userTabKey();
    EXPECT_EQ(w.ActiveControl(), &w.cmbKind);
    w.userTabKey(true);
    EXPECT_EQ(w.ActiveControl(), &w.txtEdit);
    w.userAccessKey('h');
    EXPECT_EQ(w.events.back(), "help");
}

class frmPages : public forms::Form {
  public:
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::TabControl SSTab1{this, "SSTab1"};
    forms::TextBox FirstName{this, "FirstName"};
    forms::TextBox Notes{this, "Notes"};

    frmPages() : Form("frmPages") {
        // The outer size exceeds the inside by 120 across and 405 down, which the resize test
        // relies on.
        designSize(4120, 3405);  // inside 4000 x 3000
        SSTab1.at(0, 0, 4000, 3000).pages({"Personal", "Notes"});
        FirstName.at(200, 400, 2000, 300).font("MS Sans Serif", 8).onPage(SSTab1, 0);
        Notes.at(100, 500, 3000, 2000).onPage(SSTab1, 1);
    }
};

TEST_F(KeysAndMenus, TabPagesShowOnlyTheirOwnControlsAndFocusBringsAPageForward) {
    auto& w = Forms::Get<frmPages>();
    w.Show();
    EXPECT_TRUE(w.FirstName.IsSeen());
    EXPECT_FALSE(w.Notes.IsSeen());
    w.Notes.SetText("kept on the hidden page");
    w.Notes.SetFocus();
    EXPECT_EQ(w.SSTab1.Tab(), 1);
    EXPECT_FALSE(w.FirstName.IsSeen());
    w.SSTab1.userSelectTab(0);
    EXPECT_EQ(w.Notes.Text(), "kept on the hidden page");
    // Once hidden, FirstName cannot take the focus, and SetFocus raises error 5.
    w.FirstName.SetVisible(false);
    try {
        w.FirstName.SetFocus();
        FAIL() << "no error";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.number(), 5);
    }
}

TEST_F(KeysAndMenus, TheResizerScalesEveryControlWithTheInsideSize) {
    auto& w = Forms::Get<frmPages>();
    w.Show();
    // Removing 120 and 405 gives 8000 x 4500, factors 2 and 1.5, so 200, 400, 2000, 300 become
    // 400, 600, 4000, 450; the size 8 font becomes 12, that is 8 times 1.5, and DesignRect keeps
    // 2000.
    w.userResize(8120, 4905);  // inside 8000 x 4500: twice as wide, one and a half times as high
    EXPECT_DOUBLE_EQ(w.ScaleWidth(), 8000);
    EXPECT_DOUBLE_EQ(w.FirstName.Left(), 400);
    EXPECT_DOUBLE_EQ(w.FirstName.Top(), 600);
    EXPECT_DOUBLE_EQ(w.FirstName.Width(), 4000);
    EXPECT_DOUBLE_EQ(w.FirstName.Height(), 450);
    EXPECT_DOUBLE_EQ(w.FirstName.FontSize(), 12);
    EXPECT_DOUBLE_EQ(w.FirstName.DesignRect().width, 2000);
}

}  // namespace
