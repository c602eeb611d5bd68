#pragma once
// The calendar alarm window: shows the first calendar entry whose alarm is set and whose day is today or
// earlier, sounds ALARM.WAV when it opens on one and every 5 seconds while one is shown, and steps on to the
// next due entry with Find Next. It only reads the calendar.
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/multimedia_control.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer_control.h"

namespace quill {

class frmCalAlarm : public forms::Form {
  public:
    frmCalAlarm();

    forms::Label Label1{this, "Label1"};
    forms::ThreeDButton cmdClose{this, "cmdClose"};
    forms::ThreeDButton cmdFind{this, "cmdFind"};
    forms::TimerControl Timer1{this, "Timer1"};
    forms::DataControl dcCalendar{this, "dcCalendar"};
    forms::TextBox CalDate{this, "CalDate"};
    forms::TextBox Alarm{this, "Alarm"};
    forms::MultimediaControl MMControl1{this, "MMControl1"};
    forms::Resizer ReSize1{this, "ReSize1"};

    void Form_Load() override;
    void Form_Activate() override;
    void cmdFind_Click();
    void Timer1_Timer();
    void cmdClose_Click();

    // True while a due entry is shown: the timer sounds only then.
    bool AlarmFound = false;

  private:
    // From the current row on, stops at the first due entry; true when one was found.
    bool searchOnForDueEntry();
    // The due entry's day, or "No Alarms Found"; Find Next and the timer's sound only with an entry.
    void showSearchResult(bool found);
    bool currentRowIsDue() const;
};

}  // namespace quill
