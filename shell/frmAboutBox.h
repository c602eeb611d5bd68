#pragma once
// The About window: the program's notices, one after another every 5 seconds, round and round.
#include <cstdint>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/resizer.h"
#include "platform/forms/timer_control.h"

namespace quill {

// The notices, lines separated by carriage returns.
inline constexpr const char* AboutNotice1 =
    "Quillery\rThe record keeper of your troop:\rgirls, adults, awards, money and calendar";
inline constexpr const char* AboutNotice2 =
    "Made for the leaders who give their time\rto the girls of their troop.";
inline constexpr const char* AboutNotice3 =
    "For technical support or any other questions,\rplease call 555-0142.\r";

class frmAboutBox : public forms::Form {
  public:
    frmAboutBox();

    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::PictureBox Picture1{this, "Picture1"};
    forms::ThreeDButton cmdClose{this, "cmdClose"};
    forms::Label Label3{this, "Label3"};
    forms::TimerControl Timer1{this, "Timer1"};
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void Timer1_Timer();
    void cmdClose_Click();

    // Which notice the next tick shows: 0 the first, 1 the second, 2 the third (then back to -1).
    std::int16_t NoticeCounter = 0;
};

}  // namespace quill
