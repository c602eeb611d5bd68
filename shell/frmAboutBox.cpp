/*
 * Shows the about box. The constructor lays out the controls and wires the timer and the Close
 * button, and Form_Load shows the first notice. Each Timer1 tick (interval 5000) then moves to the
 * next of three notices, wrapping back to the first.
 */
#include "shell/frmAboutBox.h"

#include "platform/forms/forms_registry.h"
#include "shell/program_icon.h"
#include "window_kit/window_sizing.h"

namespace quill {

QUILL_REGISTER_FORM(frmAboutBox);

frmAboutBox::frmAboutBox() : Form("frmAboutBox") {
    SetCaption("About Box");
    designSize(6690, 3885);
    SetBackColor(forms::RGB(192, 192, 192));
    Frame1.at(120, 0, 6330, 2415);
    Label1.in(Frame1).at(120, 240, 6090, 2040).bordered().centred().font("MS Sans Serif", 13.5, true);
    Picture1.at(240, 2640, 540, 540).picture(ProgramIcon());
    cmdClose.at(2640, 2640, 1335, 495).caption("&Close");
    Label3.at(4800, 2760, 1575, 255).caption("32-bit Version").rightAligned();
    Timer1.interval(5000);

    Timer1.Timer = [this] { Timer1_Timer(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
}

void frmAboutBox::Form_Load() {
    sizeWindowOnLoad(*this);
    Label1.SetCaption(AboutNotice1);
    NoticeCounter = 0;
}

void frmAboutBox::Timer1_Timer() {
    // The counter rises before the switch, and case 2 sets it to -1 so the next tick lands on 0.
    // After Form_Load sets 0, the ticks show notices 2, 3, 1, 2 and so on.
    ++NoticeCounter;
    switch (NoticeCounter) {
        case 0:
            Label1.SetCaption(AboutNotice1);
            break;
        case 1:
            Label1.SetCaption(AboutNotice2);
            break;
        case 2:
            Label1.SetCaption(AboutNotice3);
            NoticeCounter = -1;
            break;
        default:
            break;
    }
}

void frmAboutBox::cmdClose_Click() {
    // Closing unloads the form, which also ends the timer's notice cycle.
    Unload();
}

}  // namespace quill
