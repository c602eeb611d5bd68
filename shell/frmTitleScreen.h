#pragma once
// The title window, the program's start-up window: it measures the screen, rotates the title pictures every 5
// seconds (each cut to its frame from the middle) and waits for Start, which runs the start sequence: read
// the settings (asking for a first troop when none is defined), show the calendar alarm window when the alarm
// check is on, show the main window, close the title window.
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/resizer.h"
#include "platform/forms/timer_control.h"

namespace quill {

class frmTitleScreen : public forms::Form {
  public:
    frmTitleScreen();

    forms::PictureBox Picture1{this, "Picture1"};
    forms::Label lblThanks{this, "lblThanks"};
    forms::CommandButton cmdStart{this, "cmdStart"};
    forms::TimerControl Timer1{this, "Timer1"};
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void Form_Resize() override;
    void Timer1_Timer();
    void cmdStart_Click();

    // Gives every setting its default and reads quilry.ini over them; a missing file is reported and written
    // anew. Then asks for a first troop while the current troop is "NONE" (any letter case).
    void ReadSettings();

    // The number of the title picture shown, 1 to 4; 0 while the opening picture shows.
    int TitlePicture = 0;

  private:
    void showTitlePicture(int number);

    forms::Picture loadedPicture_;  // the title picture as its file holds it
};

}  // namespace quill
