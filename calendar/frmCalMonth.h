#pragma once
// The calendar's month window: a month with every day that has an entry highlighted, the selected day's
// entry, and the commands to add or change (the entry editor), delete, see the year, print, check alarms,
// switch the start-up alarm check and write the birthdays into the calendar. Its data control over Calendar
// is the record set the entry editor, the year view and the day view work through.
#include "platform/forms/calendar_view.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/resizer.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/carry_on.h"

namespace quill {

class frmCalMonth : public forms::Form {
  public:
    frmCalMonth();

    forms::MonthView CalMonth{this, "CalMonth"};    // its selected date is the day worked on
    forms::TextBox DisplayBox{this, "DisplayBox"};  // the selected day's entry, read only
    forms::ThreeDButton cmdAdd{this, "cmdAdd"};
    forms::ThreeDButton cmdDelete{this, "cmdDelete"};
    forms::ThreeDButton cmdYearView{this, "cmdYearView"};
    forms::ThreeDButton cmdPrint{this, "cmdPrint"};
    forms::DataControl dcCalendar{this, "dcCalendar"};
    forms::Resizer ReSize1{this, "ReSize1"};
    forms::MenuItem File{this, "File", "&File"};
    forms::MenuItem Exit{&File, "Exit", "&Exit"};
    forms::MenuItem Reports{this, "Reports", "&Reports"};
    forms::MenuItem AllEntries{&Reports, "AllEntries", "&All Entries"};
    forms::MenuItem EntriesAlarms{&Reports, "EntriesAlarms", "&Entries with Alarms"};
    forms::MenuItem EntriesSelected{&Reports, "EntriesSelected", "E&ntries (Selected Dates)"};
    forms::MenuItem CurrentMonth{&Reports, "CurrentMonth", "&Current Month (Calendar)"};
    forms::MenuItem Tools{this, "Tools", "&Tools"};
    forms::MenuItem CheckCal{&Tools, "CheckCal", "&Check Calendar for Alarms"};
    forms::MenuItem SetAlarm{&Tools, "SetAlarm", "&Set Startup Alarm Check On/Off"};
    forms::MenuItem UpdCal{&Tools, "UpdCal", "&Update Calendar with Birthdays"};
    forms::MenuItem Help{this, "Help", "&Help"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void CalMonth_SelChange();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdYearView_Click();
    void Exit_Click();
    void Help_Click();
    void UpdCal_Click();
    void CheckCal_Click();
    void SetAlarm_Click();
    void AllEntries_Click();
    void EntriesAlarms_Click();
    void EntriesSelected_Click();
    void CurrentMonth_Click();
    void cmdPrint_Click();

  private:
    void PurgeEmptyEntries();
    void showSelectedDay();
    void markEntryDays(runtime::CarryOn& steps);
};

}  // namespace quill
