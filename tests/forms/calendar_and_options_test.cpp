/*
 * Builds a test window with a month calendar, a year calendar and three option buttons, two of
 * them inside a frame, and records the calendars' events in the order they are raised. The fixture
 * shows one frmDays from the forms registry inside a sandbox. One test pages and marks days on the
 * month view and double-clicks the year view, checking that only user selection raises SelChange.
 * The other checks that choosing an option clears only the other options of the same container,
 * whether the person clicks or code sets the value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/calendar_view.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/frame.h"
#include "platform/forms/option_button.h"
#include "tests/support/sandbox.h"

namespace {

using forms::Forms;
using runtime::Date;

// Option1 and Option2 are placed in Frame1 and optOutside is not, so two separate groups are
// selected in the constructor.
class frmDays : public forms::Form {
  public:
    forms::MonthView CalMonth{this, "CalMonth"};
    forms::YearView CalYear{this, "CalYear"};
    forms::Frame Frame1{this, "Frame1"};
    forms::OptionButton Option1{this, "Option1"};
    forms::OptionButton Option2{this, "Option2"};
    forms::OptionButton optOutside{this, "optOutside"};
    std::vector<std::string> events;

    frmDays() : Form("frmDays") {
        designSize(8000, 6000);
        Frame1.caption("Select Parent/Guardian # 1 or #2");
        Option1.in(Frame1).caption("   Parent/Guardian #1").selected();
        Option2.in(Frame1).caption("   Parent/Guardian #2");
        optOutside.selected();
        // Each handler logs its event name with the selected date in US month/day/year form, so
        // the test can compare one list of strings.
        CalMonth.SelChange = [this] { events.push_back("SelChange " + CalMonth.SelectedDate().toUs()); };
        CalYear.DblClick = [this] { events.push_back("DblClick " + CalYear.SelectedDate().toUs()); };
    }
};

class CalendarAndOptions : public ::testing::Test {
  protected:
    frmDays& window() {
        auto& w = Forms::Get<frmDays>();
        w.Show();
        return w;
    }
    testsupport::Sandbox sandbox;
};

TEST_F(CalendarAndOptions, DayMarksStayWhileThePersonPagesAndOnlySelectingADayRaisesSelChange) {
    auto& w = window();
    const Date marked = Date::fromYmd(2024, 3, 15);
    // RGB puts red in the low byte, so yellow reads back as 255 + 255×256 + 0×65536 = 65535.
    w.CalMonth.StyleSet("appointment").SetBackColor(forms::RGB(255, 255, 0));
    w.CalMonth.SetDayStyleSet(marked, "appointment");
    w.CalMonth.SetSelectedDate(Date::fromYmd(2024, 3, 1));  // code: nothing raised
    // Paging starts from the month of the selected date, so two pages from March show May, while
    // the selection and the day mark stay.
    w.CalMonth.userPageMonths(2);
    EXPECT_EQ(w.CalMonth.ShownMonth(), 5);
    EXPECT_EQ(w.CalMonth.SelectedDate(), Date::fromYmd(2024, 3, 1));
    EXPECT_EQ(w.CalMonth.DayStyleSet(marked), "appointment");
    EXPECT_EQ(w.CalMonth.StyleSet("appointment").BackColor(), 65535);
    w.CalMonth.userSelectDay(Date::fromYmd(2024, 5, 2));
    // An empty style-set name removes the mark from that day.
    w.CalMonth.SetDayStyleSet(marked, "");
    EXPECT_EQ(w.CalMonth.DayStyleSet(marked), "");
    w.CalYear.userDblClickDay(Date::fromYmd(2025, 7, 4));
    // The year view's caption reads "Calendar" even though this window never sets one.
    EXPECT_EQ(w.CalYear.Caption(), "Calendar");
    EXPECT_EQ(w.events, (std::vector<std::string>{"SelChange 5/2/2024", "DblClick 7/4/2025"}));
}

TEST_F(CalendarAndOptions, OptionButtonsClearTheOthersOfTheirOwnContainerOnly) {
    auto& w = window();
    // Option2's click clears Option1 in the same frame, but optOutside stays selected because it
    // sits in another container.
    w.Option2.userClick();
    EXPECT_FALSE(w.Option1.Value());
    EXPECT_TRUE(w.optOutside.Value());
    // Setting the value from code clears the frame's other option just as a click does.
    w.Option1.SetValue(true);
    EXPECT_FALSE(w.Option2.Value());
    EXPECT_TRUE(w.optOutside.Value());
}

}  // namespace
