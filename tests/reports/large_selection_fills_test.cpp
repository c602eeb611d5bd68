// The work-table fills over a selection larger than one read of many people at once: every selected scout's
// rows arrive in list order (which is not the order of the IDs), each scout with her own values and her
// awards in the order they were stored, whichever read brought them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/msgbox.h"
#include "reports/frmReports.h"
#include "tests/reports/reports_fixture.h"
#include "tests/support/plain_sqlite.h"

namespace reportstest {
namespace {

using quill::frmReports;
using quill::ReportMode;

constexpr int kScouts = 1234;

// Scout i (ID i, 1 ... kScouts) is "Scout<10000 - i>, Ann", so the list runs from the highest ID down.
std::string nameOf(int i) {
    return "Scout" + std::to_string(10000 - i) + ", Ann";
}

// SQLite's own SQL over the numbers 1 ... kScouts as i (those that pass the condition).
std::string forEveryScout(const std::string& insert, const std::string& select,
                          const std::string& condition = "1") {
    return insert + " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(kScouts) + ") " + select + " FROM n WHERE " + condition + ";";
}

class LargeSelectionTest : public ReportWindowTest {
  protected:
    LargeSelectionTest() {
        testsupport::runOnFile(forEveryScout(
            "INSERT INTO [Scout - Personal] (ID, LastName, FirstName, MiddleName, Troop, Patrol, HomePhone, "
            "Inactive)",
            "SELECT i, 'Scout' || (10000 - i), 'Ann', '', '123', 'Patrol ' || (i % 7), '555-' || i, 0"));
    }

    frmReports& openWithEveryoneSelected() {
        frmReports& window = openWindow(ReportMode::Scouts);
        window.cmdSelectAll.userClick();
        EXPECT_EQ(window.lstNames.SelCount(), kScouts);
        return window;
    }

    // Scouts in list order: from kScouts down to 1.
    template <class Row>
    static std::vector<std::string> inListOrder(Row row) {
        std::vector<std::string> expected;
        for (int i = kScouts; i >= 1; --i) {
            for (const std::string& line : row(i)) {
                expected.push_back(line);
            }
        }
        return expected;
    }
};

TEST_F(LargeSelectionTest, TheRosterListsEveryScoutWithHerOwnPatrolPhoneAndLatestOpenPosition) {
    // Stored scout after scout for each kind of position, so one scout's rows lie far apart. Every third
    // scout has no open position; the others have two, the later-started stored first.
    testsupport::runOnFile(forEveryScout("INSERT INTO [Scout - Positions] (ID, Name, DateFrom, DateTo)",
                                         "SELECT i, 'Ended', '2025-01-01', '2025-06-01'") +
                           forEveryScout("INSERT INTO [Scout - Positions] (ID, Name, DateFrom, DateTo)",
                                         "SELECT i, 'Scribe ' || i, '2024-09-01', NULL", "i % 3 <> 0") +
                           forEveryScout("INSERT INTO [Scout - Positions] (ID, Name, DateFrom, DateTo)",
                                         "SELECT i, 'Helper', '2023-09-01', NULL", "i % 3 <> 0"));
    openWithEveryoneSelected().RosterAlpha.userClick();
    EXPECT_EQ(rows("SELECT ID, FullName, Reqs, Status, AwardName, Type FROM rptAwards"),
              inListOrder([](int i) {
                  const std::string position = i % 3 == 0 ? " " : "Scribe " + std::to_string(i);
                  return std::vector<std::string>{std::to_string(i) + "|" + nameOf(i) + "|Patrol " +
                                                  std::to_string(i % 7) + "|123|" + position + "|555-" +
                                                  std::to_string(i)};
              }));
    EXPECT_EQ(ui().previews().back().rowsSelected, static_cast<std::size_t>(kScouts));
}

TEST_F(LargeSelectionTest, BadgeProgressGivesEachScoutHerBadgesInStoredOrderWithHerOwnNumbers) {
    // Every scout's Aerospace badge, then every scout's second badge; requirement rows stored out of order.
    testsupport::runOnFile(
        forEveryScout("INSERT INTO [Scout - Badges] (ID, Name, DateEarned, Status, Unawarded)",
                      "SELECT i, 'Aerospace', '2026-03-01', 'Complete', 0") +
        forEveryScout("INSERT INTO [Scout - Badges] (ID, Name, DateEarned, Status, Unawarded)",
                      "SELECT i, (SELECT Name FROM Badges WHERE ID = 2), NULL, 'Incomplete', 0") +
        forEveryScout("INSERT INTO [Scout - Requirements] (ScoutID, BadgeType, BadgeID, ReqID, DateEarned, "
                      "Category)",
                      "SELECT i, 3, 1, 1 + i % 5, '2026-02-01', ''") +
        forEveryScout("INSERT INTO [Scout - Requirements] (ScoutID, BadgeType, BadgeID, ReqID, DateEarned, "
                      "Category)",
                      "SELECT i, 3, 2, 4, CASE WHEN i % 2 = 0 THEN '2026-02-01' END, ''") +
        forEveryScout("INSERT INTO [Scout - Requirements] (ScoutID, BadgeType, BadgeID, ReqID, DateEarned, "
                      "Category)",
                      "SELECT i, 3, 1, 0, '2026-02-01', ''"));
    const std::vector<std::string> secondBadge = rows("SELECT Name FROM Badges WHERE ID = 2");
    ASSERT_EQ(secondBadge.size(), 1u);
    frmReports& window = openWithEveryoneSelected();
    ui().answerBox(forms::vbYes);
    window.PrgBadgeRpt(1).userClick();
    EXPECT_EQ(rows("SELECT ID, FullName, AwardName, Status, Reqs FROM rptAwards"), inListOrder([&](int i) {
                  const std::string scout = std::to_string(i) + "|" + nameOf(i) + "|";
                  return std::vector<std::string>{
                      scout + "Aerospace|Complete| 0 " + std::to_string(1 + i % 5),
                      scout + secondBadge[0] + "|Incomplete|" + (i % 2 == 0 ? " 4" : "")};
              }));
}

}  // namespace
}  // namespace reportstest
