/*
 * Builds the parent picker and AskWhichParent, which shows it modally and then reads the choice
 * that Select, Cancel or the close box left in the shared ParentChoice.
 */
#include "members/frmSelectParent.h"

#include "platform/forms/forms_registry.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/shared_state.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmSelectParent);

frmSelectParent::frmSelectParent() : Form("frmSelectParent") {
    SetCaption("Select Parent");
    designClientSize(4320, 2115);
    Frame1.at(240, 120, 3840, 1215).caption("Select Parent/Guardian # 1 or #2");
    // Option1 starts selected, so pressing Select without touching either option answers 1.
    Option1.at(360, 360, 3240, 285).caption("   Parent/Guardian #1").selected().in(Frame1);
    Option2.at(360, 765, 3240, 285).caption("   Parent/Guardian #2").in(Frame1);
    cmdSelect.at(240, 1545, 1800, 405).caption("&Select");
    cmdCancel.at(2280, 1545, 1800, 405).caption("&Cancel");

    cmdSelect.Click = [this] { cmdSelect_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmSelectParent::Form_Load() {
    sizeWindowOnLoad(*this);
}

// Closing by the close box chooses neither parent.
void frmSelectParent::Form_QueryUnload(int& /*Cancel*/, int UnloadMode) {
    if (UnloadMode == forms::vbFormControlMenu) {
        shared().ParentChoice = 0;
    }
}

void frmSelectParent::cmdSelect_Click() {
    // Only Option1 is read: with it off the answer is 2.
    shared().ParentChoice = Option1.Value() ? 1 : 2;
    Unload();
}

void frmSelectParent::cmdCancel_Click() {
    shared().ParentChoice = 0;
    Unload();
}

int AskWhichParent() {
    runtime::CarryOn steps;
    steps.step([] { forms::Forms::Show("frmSelectParent", forms::vbModal); });
    // If showing the window failed the answer is 0, whatever ParentChoice still holds from an
    // earlier pick.
    return steps.failed() ? 0 : shared().ParentChoice;
}

}  // namespace quill
