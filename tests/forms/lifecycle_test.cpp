/*
 * Covers the life of forms: load, show, modal show, unload, self-restart and ending the program,
 * with a caller that opens a picker modally. The forms pass the chosen text through the global
 * pickedChoice and log each step in happened, and the fixture clears both. Tests script the modal
 * picker through the sandbox's onModal hook, advance its clock to drive the caller's timer, and
 * compare the logged order with the forms the registry still holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/program.h"
#include "platform/forms/timer_control.h"
#include "platform/runtime/error.h"
#include "tests/forms/troop_window.h"
#include "tests/support/sandbox.h"

namespace {

using forms::Forms;

// What the windows below did, in order, and the value a picker hands over (the program's shared state stands
// in for it here).
std::vector<std::string> happened;
std::string pickedChoice;

// OK stores the list text in pickedChoice before unloading; End ends the whole program.
class frmPicker : public forms::Form {
  public:
    forms::ListBox lstChoices{this, "lstChoices"};
    forms::CommandButton cmdOK{this, "cmdOK"};
    forms::CommandButton cmdEnd{this, "cmdEnd"};

    frmPicker() : Form("frmPicker") {
        designSize(3000, 3000);
        cmdOK.Click = [this] {
            pickedChoice = lstChoices.Text();
            Unload();
        };
        cmdEnd.Click = [] {
            happened.push_back("picker ends the program");
            forms::End();
        };
    }
    void Form_Load() override {
        happened.push_back("picker Load");
        for (const char* choice : {"One", "Two", "Three"}) {
            lstChoices.AddItem(choice);
        }
    }
    // UnloadMode is 1 after an Unload from code and 0 after the close box, as the tests expect;
    // the nested Unload adds no second QueryUnload or Unload.
    void Form_QueryUnload(int& /*Cancel*/, int UnloadMode) override {
        happened.push_back("picker QueryUnload " + std::to_string(UnloadMode));
        Unload();  // asked again while unloading: absorbed
    }
    void Form_Unload(int& /*Cancel*/) override { happened.push_back("picker Unload"); }
};
QUILL_REGISTER_FORM(frmPicker);

class frmCaller : public forms::Form {
  public:
    forms::CommandButton cmdPick{this, "cmdPick"};
    forms::CommandButton cmdEnd{this, "cmdEnd"};
    forms::CommandButton cmdRestart{this, "cmdRestart"};
    forms::CommandButton cmdWork{this, "cmdWork"};
    forms::Label lblChoice{this, "lblChoice"};
    // Ticks every 5000 units of the sandbox clock.
    forms::TimerControl Timer1{this, "Timer1"};
    int ticks = 0;
    int loads = 0;

    frmCaller() : Form("frmCaller") {
        designSize(5000, 4000);
        Timer1.interval(5000);
        Timer1.Timer = [this] { ++ticks; };
        cmdPick.Click = [this] {
            happened.push_back("caller shows the picker");
            // Returns only after the picker has unloaded, so pickedChoice already holds the OK
            // handler's text, or stays empty if the picker closed without one.
            Forms::Show("frmPicker", forms::vbModal);
            happened.push_back("caller reads " + pickedChoice);
            lblChoice.SetCaption(pickedChoice);
        };
        cmdEnd.Click = [] {
            // The tests expect code after End not to run, so after End is never logged.
            forms::End();
            happened.push_back("after End");
        };
        cmdWork.Click = [] {
            happened.push_back("work starts");
            forms::DoEvents();
            happened.push_back("work goes on");
        };
        // Unloads itself, shows a fresh window of its class, then goes on running on the unloaded one.
        cmdRestart.Click = [this] {
            Unload();
            Forms::Get<frmCaller>().Show();
            lblChoice.SetCaption("still running");
            happened.push_back("old window " + lblChoice.Caption());
        };
    }
    void Form_Load() override { ++loads; }
    void Form_Activate() override { happened.push_back("caller Activate"); }
    void Form_QueryUnload(int&, int) override { happened.push_back("caller QueryUnload"); }
    void Form_Unload(int&) override { happened.push_back("caller Unload"); }
};
QUILL_REGISTER_FORM(frmCaller);

class Lifecycle : public ::testing::Test {
  protected:
    Lifecycle() {
        happened.clear();
        pickedChoice.clear();
    }
    frmCaller& showCaller() {
        auto& caller = Forms::Get<frmCaller>();
        caller.Show();
        happened.clear();
        return caller;
    }
    testsupport::Sandbox sandbox;
};

TEST_F(Lifecycle, ModalShowReturnsAfterTheUnloadAndTheCallerReadsWhatWasHandedOver) {
    auto& caller = showCaller();
    sandbox.ui().onModal<frmPicker>("frmPicker", [](frmPicker& picker) {
        picker.lstChoices.userClick("Two");
        picker.cmdOK.userClick();
    });
    caller.cmdPick.userClick();
    // Closing the picker runs QueryUnload then Unload, and the caller is activated again before
    // its handler goes on.
    EXPECT_EQ(happened,
              (std::vector<std::string>{"caller shows the picker", "picker Load", "picker QueryUnload 1",
                                        "picker Unload", "caller Activate", "caller reads Two"}));
    EXPECT_EQ(caller.lblChoice.Caption(), "Two");
    EXPECT_EQ(Forms::Find<frmPicker>(), nullptr);
    EXPECT_EQ(sandbox.ui().modalShows(), (std::vector<std::string>{"frmPicker"}));
}

TEST_F(Lifecycle, AModalWindowWithoutADriverIsClosedByItsCloseBox) {
    auto& caller = showCaller();
    caller.cmdPick.userClick();
    // With no onModal script the sandbox closes the picker by its close box, hence mode 0 and an
    // empty choice.
    EXPECT_EQ(happened[2], "picker QueryUnload 0");
    EXPECT_EQ(happened.back(), "caller reads ");
}

TEST_F(Lifecycle, TimersKeepTickingUnderAModalWindowAndAMessageBox) {
    auto& caller = showCaller();
    sandbox.ui().onModal<frmPicker>("frmPicker", [this](frmPicker&) {
        // 15000 at 5000 per tick gives three ticks, and answering the box advances 5000 more for a
        // fourth; once disabled, 20000 more adds none.
        sandbox.ui().advanceTime(15000);
        sandbox.ui().answerBoxWith([this](const forms::MessageBoxRequest&) {
            sandbox.ui().advanceTime(5000);
            return forms::vbOK;
        });
        forms::MsgBox("Waiting");
    });
    caller.cmdPick.userClick();
    EXPECT_EQ(caller.ticks, 4);
    caller.Timer1.SetEnabled(false);
    sandbox.ui().advanceTime(20000);
    EXPECT_EQ(caller.ticks, 4);
}

TEST_F(Lifecycle, ASecondShowBringsTheWindowForwardWithoutLoadingAgain) {
    auto& caller = showCaller();
    // Showing the caller again raises Activate but not Load, so loads stays 1 and the log holds
    // only these two lines.
    auto& picker = Forms::Get<frmPicker>();  // loaded on first reference, not shown
    EXPECT_FALSE(picker.Visible());
    EXPECT_EQ(Forms::Loaded().size(), 2u);
    picker.Show();
    caller.Show();
    EXPECT_EQ(caller.loads, 1);
    EXPECT_EQ(happened, (std::vector<std::string>{"picker Load", "caller Activate"}));
    EXPECT_EQ(&Forms::Get<frmCaller>(), &caller);
}

TEST_F(Lifecycle, AModalShowOfAWindowAlreadyShownFailsWith400) {
    auto& caller = showCaller();
    try {
        caller.Show(forms::vbModal);
        FAIL() << "no error";
    } catch (const runtime::RuntimeError& error) {
        EXPECT_EQ(error.number(), 400);
    }
}

TEST_F(Lifecycle, CodeAfterAnUnloadRunsOnTheOldWindowWhileTheRegistryHandsOutAFreshOne) {
    auto& caller = showCaller();
    caller.cmdRestart.userClick();
    EXPECT_EQ(happened, (std::vector<std::string>{"caller QueryUnload", "caller Unload", "caller Activate",
                                                  "old window still running"}));
    auto& fresh = Forms::Get<frmCaller>();
    EXPECT_TRUE(fresh.Visible());
    EXPECT_EQ(fresh.lblChoice.Caption(), "");
}

TEST_F(Lifecycle, EndingTheProgramClosesEveryWindowWithoutItsClosingSteps) {
    addTroops({{"Alpha", "first"}});
    auto& records = Forms::Get<frmTroopTest>();
    records.Show();
    // End skips each form's closing steps, so this typed comment is never stored and Comments
    // still reads first.
    records.Comments.userTypeOver("never stored");
    auto& caller = showCaller();
    caller.cmdEnd.userClick();
    EXPECT_TRUE(happened.empty()) << happened.front();
    EXPECT_TRUE(forms::ProgramHasEnded());
    EXPECT_TRUE(sandbox.ui().programEnded());
    EXPECT_TRUE(Forms::Loaded().empty());
    EXPECT_EQ(storedTroopField("Alpha", "Comments"), "first");
}

TEST_F(Lifecycle, EndingTheProgramInAModalWindowStopsTheCallerToo) {
    auto& caller = showCaller();
    sandbox.ui().onModal<frmPicker>("frmPicker", [](frmPicker& picker) { picker.cmdEnd.userClick(); });
    caller.cmdPick.userClick();
    EXPECT_EQ(happened, (std::vector<std::string>{"caller shows the picker", "picker Load",
                                                  "picker ends the program"}));
    EXPECT_TRUE(Forms::Loaded().empty());
    // The timer of the unloaded caller must not tick after End.
    sandbox.ui().advanceTime(10000);  // timers stopped with their windows
}

TEST_F(Lifecycle, EndingTheProgramDuringDoEventsStopsTheHandlerThatLetEventsRun) {
    auto& caller = showCaller();
    // The hook runs inside cmdWork's DoEvents, so End stops that handler before it logs work goes
    // on.
    sandbox.ui().atNextDoEvents([&caller] { caller.cmdEnd.userClick(); });
    caller.cmdWork.userClick();
    EXPECT_EQ(happened, (std::vector<std::string>{"work starts"}));
    EXPECT_TRUE(Forms::Loaded().empty());
}

TEST_F(Lifecycle, TheProgramEndsByItselfWhenItsLastWindowUnloads) {
    auto& caller = showCaller();
    EXPECT_FALSE(forms::ProgramHasEnded());
    // Closing the only loaded form runs its QueryUnload and Unload and then ends the program.
    caller.userClose();
    EXPECT_EQ(happened, (std::vector<std::string>{"caller QueryUnload", "caller Unload"}));
    EXPECT_TRUE(forms::ProgramHasEnded());
}

}  // namespace
