/*
 * Fills QUILRY.MDB with the records the query tests search, and reads query results back. The
 * helpers add scouts, adults, troop information, ledger rows and fundraiser transactions. Person
 * rows are added first, because the key each one returns becomes the ID of that person's history
 * rows. Many values hold apostrophes, double quotes, or characters such as *, #, %, brackets and
 * parentheses. Records that differ only in troop, inactive flag, status or account sit beside each
 * other, so each filter can be checked on its own. columnOfRows runs a statement and returns one
 * column's texts in sorted order.
 */
#include "tests/query/query_records.h"

#include <algorithm>

#include "platform/db/database.h"
#include "platform/runtime/date.h"
#include "tests/support/table_rows.h"

namespace querytest {

namespace {

using testsupport::addRow;
using testsupport::Columns;

// Returns the date as the Variant the column lists take, so dates can sit beside strings, numbers
// and booleans. For example, day(2024, 3, 15) gives 15 March 2024.
runtime::Variant day(int year, int month, int dayOfMonth) {
    return runtime::Date::fromYmd(year, month, dayOfMonth);
}

// The Troop, FirstName and LastName pairs are put ahead of the caller's columns. more is taken by
// value, so the insert changes only this copy. The key returned by addRow is handed back so that
// history rows can point at the person.
long addPerson(const std::string& table, const std::string& troop, const std::string& first,
               const std::string& last, Columns more) {
    more.insert(more.begin(), {{"Troop", troop}, {"FirstName", first}, {"LastName", last}});
    return addRow(table, more);
}

// The ID column holds the owner's key, as returned by addPerson, and the caller's columns follow
// it. A history row belongs to its person only through this value.
void addHistory(const std::string& table, long owner, const Columns& columns) {
    Columns row{{"ID", owner}};
    row.insert(row.end(), columns.begin(), columns.end());
    addRow(table, row);
}

// Adds five scouts: four in the current troop, one of them inactive, and Ann in Troop 7. Mary, Ann
// and Kim share the same patrol and race, and Mary and Ann share a birthday. Only the troop and
// the Inactive flag tell these rows apart.
void addScouts() {
    const std::string scout = "Scout - Personal";
    const long mary = addPerson(scout, kCurrentTroop, "Mary", "O'Brien",
                                {{"Patrol", "Daisy's \"Bees\""},
                                 {"Race", "Hispanic"},
                                 {"Birthday", day(2012, 5, 20)},
                                 {"VType1", "Van"},
                                 {"VCapacity1", 7},
                                 {"VType2", ""}});
    // Her first vehicle has no type, so its capacity never counts.
    const long jane = addPerson(scout, kCurrentTroop, "Jane", "Smith",
                                {{"Patrol", "Daisy"},
                                 {"Race", "Grandma's \"Other\""},
                                 {"Birthday", day(2011, 1, 2)},
                                 {"VType1", ""},
                                 {"VCapacity1", 9},
                                 {"VType2", "Car"},
                                 {"VCapacity2", 4}});
    // Rosa's patrol holds parentheses and an equals sign, and her names hold a quote pair and an
    // asterisk. Both of her vehicle types are empty.
    const long rosa =
        addPerson(scout, kCurrentTroop, "Rosa \"Ro\"", "Star*",
                  {{"Patrol", "0) OR (1=1"}, {"Race", "Asian"}, {"VType1", ""}, {"VType2", ""}});
    const long ann =
        addPerson(scout, "Troop 7", "Ann", "Jones",
                  {{"Patrol", "Daisy's \"Bees\""}, {"Race", "Hispanic"}, {"Birthday", day(2012, 5, 20)}});
    const long kim = addPerson(scout, kCurrentTroop, "Kim", "Lee",
                               {{"Patrol", "Daisy's \"Bees\""}, {"Race", "Hispanic"}, {"Inactive", true}});

    // Mary, Ann and Kim each get the same completed Try-It and the same event, one per troop or
    // inactive case.
    for (long owner : {mary, ann, kim}) {
        addHistory("Scout - TryIts", owner, {{"Name", "Girls' \"Can Do\""}, {"Status", "Complete"}});
        addHistory("Scout - Events", owner, {{"Name", "O'Brien's Rally"}});
    }
    // Jane has the same Try-It as the others, but Incomplete, so a status filter separates her
    // from them.
    addHistory("Scout - TryIts", jane, {{"Name", "Girls' \"Can Do\""}, {"Status", "Incomplete"}});
    addHistory("Scout - Badges", jane, {{"Name", "Women's \"Firsts\""}, {"Status", "Complete"}});
    addHistory("Scout - Patches", mary, {{"Name", "Girls' \"Go Green\""}, {"Status", "Complete"}});
    addHistory("Scout - OtherAwards", rosa, {{"Name", "Leader's \"Helper\" Pin"}, {"Status", "Complete"}});
    // Bridge rows keep each bridge's status in its own numbered column. Mary has only Status3,
    // marked Complete.
    addHistory("Scout - Bridges", mary, {{"Status3", "Complete"}});
    // Jane's Status3 is Incomplete while her Status5 is Complete, so the column checked decides
    // whether she matches.
    addHistory("Scout - Bridges", jane, {{"Status3", "Incomplete"}, {"Status5", "Complete"}});
    addHistory("Scout - Events", jane, {{"Name", "Rally 2024"}});
    addHistory("Scout - Camping", jane, {{"Name", "Camp O'Brien"}});
    addHistory("Scout - Hiking", mary, {{"Name", "Devil's Lake Trail"}});
    addHistory("Scout - Positions", rosa, {{"Name", "Leader's Aide"}});
    addHistory("Scout - Groups", mary, {{"Name", "Moms' \"Helpers\""}});
    addHistory("Scout - Groups", jane, {{"Name", "Day"}});
    // Both comments start with "50% off". Only Mary's goes on to brackets, an asterisk and a hash.
    addHistory("Scout - NonDuesMoney", mary, {{"Comments", "50% off [*] #2"}});
    addHistory("Scout - NonDuesMoney", jane, {{"Comments", "50% off all"}});
    // The attendance dates differ by one day. Jane's dues date equals Mary's attendance date, so
    // the table searched decides the match.
    addHistory("Scout - Attendance", mary, {{"DateAtt", day(2024, 3, 15)}});
    addHistory("Scout - Attendance", jane, {{"DateAtt", day(2024, 3, 16)}});
    addHistory("Scout - Dues", jane, {{"DateDues", day(2024, 3, 15)}});
}

// Adds four adults: Pat and Lee in the current troop, Sue in Troop 7, and Val, who is inactive in
// the current troop. YISC, YIST and YAL hold year counts that the comparison items test, for
// example Pat's 3, 10 and 5.
void addAdults() {
    const std::string adult = "Adult - Personal";
    const long pat = addPerson(adult, kCurrentTroop, "Pat", "O'Hara",
                               {{"YISC", 3},
                                {"YIST", 10},
                                {"YAL", 5},
                                {"Birthday", day(1980, 5, 20)},
                                {"LastFingerprintDate", day(2020, 1, 15)},
                                {"VType1", "SUV"},
                                {"VCapacity1", 7},
                                {"VType2", ""}});
    const long lee = addPerson(adult, kCurrentTroop, "Lee \"Jo\"", "Park",
                               {{"YISC", 12},
                                {"YIST", 12},
                                {"YAL", 2},
                                {"Birthday", day(1975, 1, 1)},
                                {"LastFingerprintDate", day(2023, 6, 1)},
                                {"VType1", ""},
                                {"VType2", ""}});
    const long other = addPerson(adult, "Troop 7", "Sue", "Bell", {{"YISC", 20}});
    const long inactive = addPerson(adult, kCurrentTroop, "Val", "Dunn", {{"YISC", 20}, {"Inactive", true}});

    // Pat, Sue and Val get the same position and training, so only troop and the inactive flag
    // separate them.
    for (long owner : {pat, other, inactive}) {
        addHistory("Adult - Positions", owner, {{"Name", "Troop Leader"}});
        addHistory("Adult - Training", owner, {{"Name", "Basic Leadership"}});
    }
    addHistory("Adult - Positions", lee, {{"Name", "Co-Leader's Helper"}});
    addHistory("Adult - Awards", lee, {{"Name", "Thanks Badge"}});
    addHistory("Adult - Events", pat, {{"Name", "Jamboree"}});
    addHistory("Adult - Groups", lee, {{"Name", "Moms' \"Helpers\""}});
    // Pat's troop history names Troop 7, although her current troop is kCurrentTroop.
    addHistory("Adult - TroopHistory", pat, {{"Name", "Troop 7"}});
}

// The two troop rows differ in meeting day and in the Financial flag. Their texts carry
// apostrophes, quotes and a percent sign.
void addTroopInformation() {
    addRow("Troop Information", {{"Name", "St. Mary's Meeting"},
                                 {"MeetingDay", "Tuesday"},
                                 {"Financial", true},
                                 {"Location", "Church Hall"},
                                 {"Comments", "Bring 50% of the dues"}});
    addRow("Troop Information", {{"Name", "\"Big\" Day"},
                                 {"MeetingDay", "Monday"},
                                 {"Financial", false},
                                 {"Location", "O'Neil Park"},
                                 {"Comments", "Call O'Brien, Mary"}});
}

// Two rows in kAccount, a deposit of 25 and a withdrawal of 12.5. A third row in General Fund
// repeats the first one's deposit amount and memo, and it has no finCleared or finNumber. Only the
// account tells it apart from the first row.
void addLedger() {
    addRow("Finance-Records", {{"finAccount", kAccount},
                               {"finPayee", "O'Brien, Mary"},
                               {"finAmountD", 25},
                               {"finAmountW", 0},
                               {"finCleared", true},
                               {"finDepWith", "Deposit"},
                               {"finNumber", "101"},
                               {"finCategory", "Dues"},
                               {"finMemo", "Mom's Pies"},
                               {"finDate", day(2024, 3, 15)}});
    addRow("Finance-Records", {{"finAccount", kAccount},
                               {"finPayee", "Sam's \"Supplies\""},
                               {"finAmountD", 0},
                               {"finAmountW", 12.5},
                               {"finCleared", false},
                               {"finDepWith", "Withdrawal"},
                               {"finNumber", "102"},
                               {"finCategory", "Supplies"},
                               {"finMemo", "50% off"},
                               {"finDate", day(2024, 4, 1)}});
    addRow("Finance-Records", {{"finAccount", "General Fund"},
                               {"finPayee", "Elsewhere"},
                               {"finAmountD", 25},
                               {"finAmountW", 0},
                               {"finDepWith", "Deposit"},
                               {"finMemo", "Mom's Pies"},
                               {"finDate", day(2024, 1, 1)}});
}

// Two GiveScout rows are in kFundraiser. A third in Cookie Sale repeats the first one's scout and
// item, so only the account separates it.
void addFundraiserTransactions() {
    addRow("Fundraiser-GiveScout", {{"Account", kFundraiser},
                                    {"Name", "O'Brien, Mary"},
                                    {"Item", "\"Thin\" Mints"},
                                    {"Comment", "first box"},
                                    {"DateGiveScout", day(2024, 3, 1)}});
    addRow("Fundraiser-GiveScout", {{"Account", kFundraiser},
                                    {"Name", "Smith, Jane"},
                                    {"Item", "Pie #5"},
                                    {"Comment", "Paid? no"},
                                    {"DateGiveScout", day(2024, 3, 10)}});
    addRow("Fundraiser-GiveScout", {{"Account", "Cookie Sale"},
                                    {"Name", "O'Brien, Mary"},
                                    {"Item", "\"Thin\" Mints"},
                                    {"Comment", "cookies"},
                                    {"DateGiveScout", day(2024, 3, 1)}});
    // Both GiveStock rows are in kFundraiser, and one item name holds brackets.
    addRow("Fundraiser-GiveStock", {{"Account", kFundraiser},
                                    {"Item", "Apple Pie"},
                                    {"Comment", "Mom's stock"},
                                    {"DateGiveStock", day(2024, 3, 1)}});
    addRow("Fundraiser-GiveStock", {{"Account", kFundraiser},
                                    {"Item", "Cherry [large]"},
                                    {"Comment", "back room"},
                                    {"DateGiveStock", day(2024, 3, 2)}});
    // Both ReceiveScout rows have the item "Pie". Their scouts and comments differ, and one
    // comment holds quotes.
    addRow("Fundraiser-ReceiveScout", {{"Account", kFundraiser},
                                       {"Name", "Smith, Jane"},
                                       {"Item", "Pie"},
                                       {"Comment", "Said \"thanks\""},
                                       {"DateReceiveScout", day(2024, 3, 20)}});
    addRow("Fundraiser-ReceiveScout", {{"Account", kFundraiser},
                                       {"Name", "O'Brien, Mary"},
                                       {"Item", "Pie"},
                                       {"Comment", "cash"},
                                       {"DateReceiveScout", day(2024, 3, 21)}});
}

}  // namespace

// Every helper adds its rows between BeginTrans and CommitTrans on the database opened here. After
// the close, commitPendingWrites is called so that the committed rows reach the file before the
// tests read it. The calls come in a fixed order, but none depends on another's rows.
void addQueryRecords() {
    // One transaction, so the disk is written once rather than once a row.
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    database.BeginTrans();
    addScouts();
    addAdults();
    addTroopInformation();
    addLedger();
    addFundraiserTransactions();
    database.CommitTrans();
    database.Close();
    db::commitPendingWrites();
}

// Opens the database and runs the statement, then adds the text of the named column for each row
// until EOF. It closes the recordset before the database. Sorting makes the result independent of
// row order. A statement that returns no rows gives an empty vector.
std::vector<std::string> columnOfRows(const std::string& sql, const std::string& column) {
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    db::Recordset rows = database.OpenRecordset(sql);
    std::vector<std::string> values;
    // The loop checks isEOF before reading a row, so an empty result never reads a field.
    for (; !rows.isEOF(); rows.MoveNext()) {
        values.push_back(rows.Fields(column).text());
    }
    rows.Close();
    database.Close();
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace querytest
