// The selection-formula language: every form the windows build, Null and empty text, and rejected formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/formula.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/error.h"

namespace report {
namespace {

using runtime::Date;
using runtime::Variant;

// Four people: IDs 31, 4, 9, 12. Vehicles as '' and Null, a due date missing, an alarm Null.
Table people() {
    Table t("Scout - Personal", {{"ID", ValueType::Number},
                                 {"LastName", ValueType::Text},
                                 {"VType1", ValueType::Text},
                                 {"VType2", ValueType::Text},
                                 {"DateDue", ValueType::Date},
                                 {"Alarm", ValueType::Boolean}});
    // selectRows yields row indices in table order (31, 4, 9, 12), so every expected ID list
    // follows this order, not the order of terms in the formula.
    t.addRow({31, "O'Brien", "Van", Variant::null(), Date::fromYmd(2027, 3, 1), true});
    // This row holds empty text where the Cole row holds Null, so the vehicle cases cover both
    // kinds of "no vehicle".
    t.addRow({4, "Adams", "", "", Variant::null(), Variant::null()});
    t.addRow({9, "Baker", Variant::null(), "Car", Date::fromYmd(2027, 3, 5), false});
    // The Boolean column here holds -1, and the plain Alarm formula still selects ID 12, so a
    // nonzero number counts as true.
    t.addRow({12, "Cole", Variant::null(), Variant::null(), Date::fromYmd(2026, 12, 25), -1});
    return t;
}

// The table is rebuilt for each formula, and each selected row is mapped back to the ID in column
// 0.
std::vector<int> selectedIds(const std::string& formula) {
    const Table t = people();
    const NodePtr parsed = parseSelectionFormula(formula, t);
    std::vector<int> ids;
    for (std::size_t row : selectRows(parsed.get(), t)) {
        ids.push_back(t.value(row, 0).toLong());
    }
    return ids;
}

struct FormulaCase {
    std::string formula;
    std::vector<int> ids;
};

TEST(SelectionFormula, SelectsTheRowsOfEveryForm) {
    // Table and field names match in any case, and so do text values: 'o''brien' is a
    // doubled-quote escape and matches O'Brien. 012 is compared as a number and equals 12. The
    // >'B' case selects O'Brien, Baker and Cole, but not Adams.
    const std::vector<FormulaCase> cases = {
        {"", {31, 4, 9, 12}},
        {"{scout - personal.id}=31", {31}},
        {"{SCOUT - PERSONAL.ID} = 9", {9}},
        {"{scout - personal.id}=31 OR {scout - personal.id}=4", {31, 4}},
        {"{scout - personal.id}=012", {12}},
        {"{Scout - Personal.LastName}='o''brien'", {31}},
        {"{Scout - Personal.LastName}<>'Adams'", {31, 9, 12}},
        {"{scout - personal.LastName}>'B'", {31, 9, 12}},
        // The vehicle form: '' and Null are both "no vehicle".
        {"({scout - personal.id}=31 AND (({scout - personal.vtype1}<>'') OR ({scout - "
         "personal.vtype2}<>''))) OR "
         "({scout - personal.id}=4 AND (({scout - personal.vtype1}<>'') OR ({scout - personal.vtype2}<>''))) "
         "OR "
         "({scout - personal.id}=12 AND (({scout - personal.vtype1}<>'') OR ({scout - "
         "personal.vtype2}<>'')))",
         {31}},
        {"{scout - personal.vtype2}=''", {31, 4, 12}},
        // Overdue: a missing due date is never overdue.
        {"({scout - personal.id}=31 OR {scout - personal.id}=4 OR {scout - personal.id}=9) AND "
         "(Date (2027, 3, 5) > {scout - personal.DateDue})",
         {31}},
        {"{Scout - Personal.DateDue} in Date(2026,12,25) to Date(2027,03,01)", {31, 12}},
        {"{Scout - Personal.DateDue} in Date(2027,3,5) to Date(2026,1,1)", {}},
        {"{Scout - Personal.Alarm}", {31, 12}},
        {"{scout - personal.alarm} and {scout - personal.id}=12 or {scout - personal.id}=4", {4, 12}},
    };
    // In the overdue case ID 9 falls out because its due date equals 2027-03-05 rather than
    // preceding it. The in-to range includes both ends, and a reversed range selects nothing. AND
    // binds tighter than OR, so the last case is (alarm AND id=12) OR id=4, which gives {4, 12}.
    for (const auto& c : cases) {
        EXPECT_EQ(selectedIds(c.formula), c.ids) << c.formula;
    }
}

TEST(SelectionFormula, RejectsBadFormulasWithTheEngineError) {
    // Each formula must throw RuntimeError numbered FormulaRejected. The cases are incomplete
    // expressions, an unknown table or field, a number compared with text or text with a number, a
    // text field used alone as a condition, a range on a number, empty or invalid dates such as
    // February 30, unbalanced brackets or quotes, < on a number, trailing text, and 5000 levels of
    // nesting.
    const std::vector<std::string> rejected = {
        "{scout - personal.id}=",
        "{scout - personal.id}=31 OR",
        "{adult - personal.id}=5",
        "{scout - personal.nosuch}=5",
        "{scout - personal.id}='31'",
        "{scout - personal.LastName}=31",
        "{scout - personal.DateDue}>5",
        "{scout - personal.LastName}",
        "{scout - personal.id} in Date(2026,1,1) to Date(2026,2,1)",
        "{Scout - Personal.DateDue} in Date(,,) to Date(2026,2,1)",
        "Date(2026,2,30) > {Scout - Personal.DateDue}",
        "({scout - personal.id}=31",
        "{scout - personal.id}=31)",
        "{scout - personal.LastName}='open",
        "{scout - personal.id",
        "{scout - personal.id}<31",
        "{scout - personal.id}=31; DROP",
        std::string(5000, '(') + "{scout - personal.id}=31" + std::string(5000, ')'),
    };
    const Table t = people();
    for (const auto& formula : rejected) {
        try {
            parseSelectionFormula(formula, t);
            // substr keeps the message for the 10000-bracket formula short.
            ADD_FAILURE() << "accepted: " << formula.substr(0, 80);
        } catch (const runtime::RuntimeError& e) {
            EXPECT_EQ(e.number(), err::FormulaRejected) << formula.substr(0, 80);
        }
    }
}

// 20000 rows, selected by a chain of 5000 equality terms for the even IDs 2 to 10000; only the
// result is checked, not the time taken.
TEST(SelectionFormula, ALongChainOfIdsIsOneQuickLookup) {
    Table t("Finance-Records", {{"ID", ValueType::Number}});
    for (int id = 1; id <= 20000; ++id) {
        t.addRow({id});
    }
    std::string formula;
    for (int id = 2; id <= 10000; id += 2) {
        formula +=
            (formula.empty() ? "" : " OR ") + std::string("{finance-records.id}=") + std::to_string(id);
    }
    const NodePtr parsed = parseSelectionFormula(formula, t);
    const auto rows = selectRows(parsed.get(), t);
    // 5000 matches in table order, so the first is ID 2 and the last is ID 10000.
    ASSERT_EQ(rows.size(), 5000u);
    EXPECT_EQ(t.value(rows.front(), 0).toLong(), 2);
    EXPECT_EQ(t.value(rows.back(), 0).toLong(), 10000);
}

}  // namespace
}  // namespace report
