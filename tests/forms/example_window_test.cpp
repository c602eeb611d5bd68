// The example of docs/windows.md: a small window and the test that drives it.
#include <gtest/gtest.h>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/label.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "tests/support/sandbox.h"

namespace {

// The button's handler either refuses an empty name or greets and unloads the form.
class frmGreeting : public forms::Form {
  public:
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox txtName{this, "txtName"};
    forms::CommandButton cmdGreet{this, "cmdGreet"};

    frmGreeting() : Form("frmGreeting") {
        designSize(4000, 2400);
        SetCaption("Greeting");
        Label1.at(120, 120, 3600, 285).caption("&Name:");
        txtName.at(120, 480, 3600, 285).maxLength(30);
        cmdGreet.at(1320, 1080, 1200, 375).caption("&Greet");
        cmdGreet.Click = [this] { cmdGreet_Click(); };
    }

    // With an empty name it warns, puts the focus back in the box and returns before greeting.
    void cmdGreet_Click() {
        if (txtName.Text().empty()) {
            forms::MsgBox("You must enter a name", forms::vbOKOnly, "Missing Field");
            txtName.SetFocus();
            return;
        }
        forms::MsgBox("Hello, " + txtName.Text());
        Unload();
    }
};
QUILL_REGISTER_FORM(frmGreeting);

// Each expectBox is queued before the click that raises its box; at the end no answer may be left
// over and the form must no longer be found.
TEST(ExampleWindow, AsksForTheNameThenGreetsAndCloses) {
    testsupport::Sandbox sandbox;
    forms::Forms::Show("frmGreeting");
    auto& window = forms::Forms::Get<frmGreeting>();

    sandbox.ui().expectBox("You must enter a name", "Missing Field", forms::vbOK);
    window.cmdGreet.userClick();
    EXPECT_EQ(window.ActiveControl(), &window.txtName);

    window.txtName.userType("Ann");
    sandbox.ui().expectBox("Hello, Ann", "Quillery", forms::vbOK);
    window.cmdGreet.userClick();
    EXPECT_EQ(forms::Forms::Find<frmGreeting>(), nullptr);
    EXPECT_EQ(sandbox.ui().pendingBoxAnswers(), 0);
}

}  // namespace
