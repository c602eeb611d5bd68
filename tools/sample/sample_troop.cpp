#include "tools/sample/sample_troop.h"

#include <array>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/date.h"
#include "platform/runtime/variant.h"

namespace sample {
namespace {

using runtime::Date;
using runtime::Variant;
using Columns = std::vector<std::pair<std::string, Variant>>;

constexpr int kGirls = 30;
constexpr int kAdults = 10;
constexpr int kCampOutAfterTuesday = 11;  // the Saturday of the week after the next meeting
constexpr int kInactiveGirl = kGirls - 1;

constexpr std::array<std::string_view, kGirls> kGirlFirstNames{
    "Abigail", "Maya",   "Sophia", "Emma",    "Olivia", "Grace", "Chloe",  "Lily",    "Hannah", "Zoe",
    "Ava",     "Isabel", "Nora",   "Ruby",    "Clara",  "Lucy",  "Amelia", "Harper",  "Ella",   "Stella",
    "Violet",  "Hazel",  "Aria",   "Madison", "Leah",   "Naomi", "Quinn",  "Rosalie", "Tessa",  "Wren"};
constexpr std::array<std::string_view, 16> kLastNames{
    "Anderson", "Baker",  "Carter", "Diaz",  "Evans",  "Foster",  "Garcia", "Hughes",
    "Iverson",  "Jensen", "Kim",    "Lopez", "Murphy", "O'Brien", "Nguyen", "Patel"};
constexpr std::array<std::string_view, kAdults> kAdultFirstNames{
    "Karen", "Denise", "Laura", "Michelle", "Patricia", "Susan", "Teresa", "Angela", "Robert", "Marcus"};
constexpr std::array<std::string_view, 6> kStreets{"Maple Avenue", "Lakeview Drive", "Elm Street",
                                                   "Birch Lane",   "Prairie Road",   "Cedar Court"};
constexpr std::array<std::string_view, 4> kPatrols{"Bluebirds", "Sunflowers", "Comets", "Trailblazers"};
constexpr std::array<std::string_view, 3> kGroups{"Day Camp Helpers", "Service Unit Choir",
                                                  "Cookie Booth Crew"};
constexpr std::array<std::string_view, 3> kSchools{"Lincoln Elementary", "Westwood Middle School",
                                                   "St. Anne's School"};

// The age levels of the girls, with the registration column, the awards a girl works on at that level
// (Try-Its are Brownies', Proficiency Badges Juniors', Interest Project Patches Cadettes'; Daisies have
// none of them) and an other award of that level. A girl has bridged to every level up to hers.
struct AgeLevel {
    std::string_view registration;
    std::string_view awards;        // catalogue; "" for none
    std::string_view requirements;  // requirement texts of that catalogue
    std::string_view table;         // the girl's award table
    int badgeType;                  // BadgeType of her dated requirements
    std::string_view otherAward;
};
constexpr std::array<AgeLevel, 4> kLevels{{
    {"RegDaisy", "", "", "", 0, "Membership Star"},
    {"RegBrownie", "Try-Its", "Tryitreqs", "Scout - TryIts", 2, "Membership Star"},
    {"RegJunior", "Badges", "Badgereqs", "Scout - Badges", 3, "Sign of the Sun"},
    {"RegCadette", "Patches", "Patchreqs", "Scout - Patches", 4, "Cadette Girl Scout Challenge"},
}};

constexpr int ageOf(int girl) {
    return 6 + girl % 9;  // 6 to 14
}
constexpr int levelOf(int girl) {
    const int age = ageOf(girl);
    return age < 7 ? 0 : age < 9 ? 1 : age < 12 ? 2 : 3;
}
constexpr std::size_t patrolOf(int girl) {
    return static_cast<std::size_t>(girl) % kPatrols.size();
}
// Each patrol is led by its oldest active girl (the first of them when two are as old).
constexpr bool leadsHerPatrol(int girl) {
    if (girl == kInactiveGirl) {
        return false;
    }
    for (int other = 0; other < kGirls; ++other) {
        if (other != girl && other != kInactiveGirl && patrolOf(other) == patrolOf(girl) &&
            (ageOf(other) > ageOf(girl) || (ageOf(other) == ageOf(girl) && other < girl))) {
            return false;
        }
    }
    return true;
}

class Filler {
  public:
    explicit Filler(db::Database& database) : database_(database), today_(Date::today()) {}

    void fill() {
        lists();
        troopInformation();
        for (int girl = 0; girl < kGirls; ++girl) {
            scout(girl);
        }
        for (int adult = 0; adult < kAdults; ++adult) {
            this->adult(adult);
        }
        finance();
        fundraiser();
        calendar();
        permissionSlip();
        inventoryAndLibrary();
    }

  private:
    db::Database& database_;
    Date today_;
    std::mt19937 random_{512};
    std::vector<std::string> girlNames_;  // as name lists show them: "Last, First M"

    long add(const std::string& table, const Columns& columns) {
        std::string names;
        std::string marks;
        std::vector<Variant> values;
        for (const auto& [name, value] : columns) {
            names += (names.empty() ? "[" : ", [") + name + "]";
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(value);
        }
        database_.Execute("INSERT INTO [" + table + "] (" + names + ") VALUES (" + marks + ")", values);
        return static_cast<long>(database_.lastInsertedId());
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    Date daysAgo(int days) const { return Date::fromSerial(today_.serial() - days); }
    Date monthsAgo(int months, int day) const {
        return Date::fromYmd(today_.year(), today_.month() - months, day);
    }
    static Variant money(double dollars) { return runtime::Currency::fromDouble(dollars); }

    // The names of a catalogue or list table, in their stored order.
    std::vector<std::string> namesOf(const std::string& table, const std::string& column = "Name") {
        std::vector<std::string> names;
        db::Recordset rows = database_.OpenRecordset("SELECT [" + column + "] FROM [" + table + "]");
        while (!rows.isEOF()) {
            names.push_back(rows.Fields(column).text());
            rows.MoveNext();
        }
        return names;
    }

    // An award's requirements in number order: the number and, for a patch, its category.
    struct Requirement {
        long number;
        std::string category;
    };
    std::vector<Requirement> requirementsOf(const std::string& table, long awardId) {
        const bool patch = table == "Patchreqs";
        std::vector<Requirement> requirements;
        db::Recordset rows = database_.OpenRecordset(
            "SELECT * FROM [" + table + "] WHERE ID = " + std::to_string(awardId) + " ORDER BY ReqNum");
        while (!rows.isEOF()) {
            requirements.push_back({static_cast<long>(rows.Fields("ReqNum").Value().toDouble()),
                                    patch ? rows.Fields("Category").text() : std::string()});
            rows.MoveNext();
        }
        return requirements;
    }

    void lists() {
        add("Troops", {{"Name", TroopName}});
        for (std::string_view patrol : kPatrols) {
            add("Patrols", {{"Name", patrol}});
        }
        for (std::string_view group : kGroups) {
            add("Groups", {{"Name", group}});
        }
        add("Finance-Accounts", {{"Name", "Troop Checking"}});
        add("Finance-Accounts", {{"Name", "Petty Cash"}});
    }

    void troopInformation() {
        add("Troop Information", {{"Name", TroopName},
                                  {"MeetingDay", "Tuesday"},
                                  {"Time", "6:30 PM"},
                                  {"Location", "St. Anne's Parish Hall, 40 Church Street"},
                                  {"Financial", true},
                                  {"Comments",
                                   "Meets every Tuesday during the school year; "
                                   "summer meetings are outdoors at Lakeview Park."}});
    }

    Columns address(int person) {
        const std::string house = std::to_string(100 + (person * 37) % 900);
        const std::string phone = "555-01" + std::to_string(10 + person);
        return {{"Address",
                 house + " " + std::string(kStreets[static_cast<std::size_t>(person) % kStreets.size()])},
                {"City", "Maple Grove"},
                {"State", "MN"},
                {"Zip", "55369"},
                {"HomePhone", "(763) " + phone}};
    }

    void scout(int girl) {
        const std::string first(kGirlFirstNames[static_cast<std::size_t>(girl)]);
        const std::string last(kLastNames[static_cast<std::size_t>(girl) % kLastNames.size()]);
        const std::string middle(1, static_cast<char>('A' + (girl * 7) % 26));
        const int age = ageOf(girl);
        const Date birthday = Date::fromYmd(today_.year() - age, 1 + (girl * 5) % 12, 1 + (girl * 11) % 28);
        const Date joined = Date::fromYmd(today_.year() - std::min(age - 5, 4), 9, 10);
        Columns columns{{"Troop", TroopName},
                        {"IDNumber", "GS" + std::to_string(51200 + girl)},
                        {"FirstName", first},
                        {"MiddleName", middle + "."},
                        {"LastName", last},
                        {"EmailAddress", "family." + std::to_string(girl + 1) + "@example.net"},
                        {"Birthday", birthday},
                        {"DateJoined", joined},
                        {"Patrol", kPatrols[patrolOf(girl)]},
                        {"School", kSchools[static_cast<std::size_t>(age > 10)]},
                        {"Grade", std::to_string(age - 5)},
                        {"PGName1", std::string(girl % 3 == 0 ? "Jennifer " : "Michael ") + last},
                        {"PGName2", girl % 4 == 0 ? "" : "Chris " + last},
                        {"PGWorkPhone1", "(612) 555-02" + std::to_string(10 + girl)},
                        {"PhyName", girl % 2 == 0 ? "Dr. Helen Ward" : "Dr. Samuel Ortiz"},
                        {"PhyPhone", "(763) 555-0190"},
                        {"Allergies", girl % 6 == 0 ? "Peanuts" : ""},
                        {"Comments", girl % 5 == 0 ? "Loves outdoor cooking." : ""},
                        {"Inactive", girl == kInactiveGirl}};
        for (auto& column : address(girl)) {
            columns.push_back(std::move(column));
        }
        if (girl % 5 == 1) {  // some families drive to outings
            columns.emplace_back("VType1", girl % 2 == 0 ? "SUV" : "Minivan");
            columns.emplace_back("VCapacity1", girl % 2 == 0 ? 5.0 : 7.0);
            columns.emplace_back("VInsCo1", "Prairie State Insurance");
            columns.emplace_back("VInsAmt1", "$300,000");
            columns.emplace_back("VLicense1", "MN " + std::to_string(731 + girl) + " GRL");
        }
        const AgeLevel& level = kLevels[static_cast<std::size_t>(levelOf(girl))];
        columns.emplace_back(std::string(level.registration), Date::fromYmd(today_.year(), 9, 15));
        const long id = add("Scout - Personal", columns);
        girlNames_.push_back(last + ", " + first + " " + middle);
        scoutHistories(id, girl);
        scoutAwards(id, girl, level);
        bridges(id, levelOf(girl));
    }

    void scoutHistories(long id, int girl) {
        for (int week = 1; week <= 10; ++week) {
            if ((week + girl) % 7 != 0) {
                add("Scout - Attendance",
                    {{"ID", id}, {"DateAtt", daysAgo(7 * week)}, {"Uniform", week % 3 == 0 ? "No" : "Yes"}});
            }
        }
        add("Scout - Dues", {{"ID", id},
                             {"DateDues", monthsAgo(8, 15)},
                             {"CheckNum", std::to_string(1100 + girl)},
                             {"Amount", money(25)}});
        add("Scout - Dues",
            {{"ID", id}, {"DateDues", monthsAgo(2, 15)}, {"CheckNum", ""}, {"Amount", money(25)}});
        add("Scout - Events", {{"ID", id}, {"DateEvent", monthsAgo(5, 12)}, {"Name", "World Thinking Day"}});
        if (girl % 2 == 0) {
            add("Scout - Events",
                {{"ID", id}, {"DateEvent", monthsAgo(3, 20)}, {"Name", "Service Unit Field Day"}});
        }
        if (girl % 3 != 2) {
            add("Scout - Camping", {{"ID", id},
                                    {"DateCamping", monthsAgo(4, 7)},
                                    {"Name", "Camp Lakeview"},
                                    {"Days", "2"},
                                    {"Comments", "Cabin camping"}});
        }
        add("Scout - Hiking", {{"ID", id},
                               {"DateHiking", monthsAgo(6, 3)},
                               {"Name", "Elm Creek Trail"},
                               {"Distance", "3 miles"},
                               {"Comments", ""}});
        add("Scout - Shots", {{"ID", id}, {"DateShot", monthsAgo(20, 1)}, {"Name", "Tetanus"}});
        add("Scout - Groups", {{"ID", id},
                               {"Name", kGroups[static_cast<std::size_t>(girl) % kGroups.size()]},
                               {"Position", girl % 5 == 0 ? "Leader" : "Member"}});
        if (leadsHerPatrol(girl)) {
            add("Scout - Positions", {{"ID", id},
                                      {"Name", "Patrol Leader"},
                                      {"DateFrom", monthsAgo(9, 1)},
                                      {"DateTo", Variant::null()}});
        }
    }

    // Each girl works on the awards of her level: she has finished some, with every requirement dated, and
    // is part-way through one. A few hold an other award of their level.
    void scoutAwards(long id, int girl, const AgeLevel& level) {
        if (!level.awards.empty()) {
            const std::vector<std::string> names = namesOf(std::string(level.awards));
            const int count = 2 + girl % 3;
            for (int award = 0; award < count; ++award) {
                const int catalogueIndex = (girl * 3 + award * 5) % static_cast<int>(names.size());
                const bool complete = award + 1 < count;
                const Date earned = monthsAgo(10 - 3 * award, 5 + award);
                add(std::string(level.table), {{"ID", id},
                                               {"DateEarned", complete ? Variant(earned) : Variant::null()},
                                               {"Name", names[static_cast<std::size_t>(catalogueIndex)]},
                                               {"Status", complete ? "Complete" : "Incomplete"},
                                               {"Comments", ""},
                                               {"Unawarded", complete && award == count - 2}});
                datedRequirements(id, level, catalogueIndex + 1, earned, complete);
            }
        }
        if (girl % 5 == 3) {
            add("Scout - OtherAwards",
                {{"ID", id},
                 {"DateEarned", monthsAgo(1, 9)},
                 {"Name", level.otherAward},
                 {"Status", "Complete"},
                 {"Comments", girl % 2 == 0 ? "" : "Presented at the bridging ceremony"},
                 {"Unawarded", girl % 2 == 0}});
        }
    }

    // All of a finished award's requirements, the first half of one in progress, a week apart up to the date.
    void datedRequirements(long id, const AgeLevel& level, long awardId, const Date& earned, bool complete) {
        const std::vector<Requirement> requirements =
            requirementsOf(std::string(level.requirements), awardId);
        const std::size_t done = complete ? requirements.size() : requirements.size() / 2;
        for (std::size_t req = 0; req < done; ++req) {
            add("Scout - Requirements",
                {{"ScoutID", id},
                 {"BadgeID", awardId},
                 {"ReqID", requirements[req].number},
                 {"BadgeType", level.badgeType},
                 {"DateEarned", Date::fromSerial(earned.serial() - 7 * static_cast<int>(done - req))},
                 {"Category", requirements[req].category}});
        }
    }

    // The bridges up to her level, a year apart, the latest ten months ago.
    void bridges(long id, int level) {
        if (level == 0) {
            return;
        }
        Columns slots{{"ID", id}};
        for (int bridge = 1; bridge <= level; ++bridge) {
            const std::string slot = std::to_string(bridge);
            slots.emplace_back("DateEarned" + slot, monthsAgo(10 + 12 * (level - bridge), 20));
            slots.emplace_back("Status" + slot, "Complete");
            slots.emplace_back("Unawarded" + slot, false);
        }
        add("Scout - Bridges", slots);
    }

    void adult(int adult) {
        const std::string first(kAdultFirstNames[static_cast<std::size_t>(adult)]);
        const std::string last(kLastNames[static_cast<std::size_t>(adult * 3 + 1) % kLastNames.size()]);
        Columns columns{{"Troop", TroopName},
                        {"IDNumber", "AD" + std::to_string(5120 + adult)},
                        {"FirstName", first},
                        {"MiddleName", ""},
                        {"LastName", last},
                        {"EmailAddress", first + "." + std::to_string(adult) + "@example.org"},
                        {"Birthday", Date::fromYmd(today_.year() - 35 - adult, 1 + adult, 3 + adult * 2)},
                        {"WorkPhone", "(612) 555-03" + std::to_string(10 + adult)},
                        {"YAL", static_cast<double>(1 + adult % 6)},
                        {"LastFingerprintDate", monthsAgo(30 - adult, 12)},
                        {"VType1", adult < 6 ? "Minivan" : ""},
                        {"VCapacity1", adult < 6 ? Variant(7.0) : Variant::null()},
                        {"VInsCo1", adult < 6 ? "Northland Mutual" : ""},
                        {"VLicense1", adult < 6 ? "MN " + std::to_string(482 + adult) + " KTR" : ""}};
        for (auto& column : address(kGirls + adult)) {
            columns.push_back(std::move(column));
        }
        const long id = add("Adult - Personal", columns);
        const std::vector<std::string> positions = namesOf("AdultPositions");
        add("Adult - Positions", {{"ID", id},
                                  {"Name", positions[static_cast<std::size_t>(adult) % positions.size()]},
                                  {"DateFrom", monthsAgo(24 + adult, 1)},
                                  {"DateTo", Variant::null()}});
        const std::vector<std::string> trainings = namesOf("AdultTraining");
        for (int course = 0; course <= adult % 3; ++course) {
            add("Adult - Training", {{"ID", id},
                                     {"DateTraining", monthsAgo(18 - 4 * course, 10)},
                                     {"Name", trainings[static_cast<std::size_t>(course) % trainings.size()]},
                                     {"Hours", 3.0 + course},
                                     {"UsedTowards", ""}});
        }
        if (adult % 3 == 0) {
            add("Adult - Awards",
                {{"ID", id}, {"DateAward", monthsAgo(11, 22)}, {"Name", "Appreciation Pin"}});
        }
        add("Adult - Events", {{"ID", id}, {"DateEvent", monthsAgo(5, 12)}, {"Name", "World Thinking Day"}});
        add("Adult - TroopHistory", {{"ID", id},
                                     {"Name", TroopName},
                                     {"TroopType", "Multi-level"},
                                     {"DateFrom", monthsAgo(24 + adult, 1)},
                                     {"DateTo", Variant::null()}});
        add("Adult - Groups", {{"ID", id},
                               {"Name", kGroups[static_cast<std::size_t>(adult) % kGroups.size()]},
                               {"Position", "Adult Volunteer"}});
    }

    void ledgerRow(const Date& date, bool deposit, double amount, const std::string& category,
                   const std::string& payee, const std::string& memo, const std::string& number = "") {
        add("Finance-Records", {{"finAccount", "Troop Checking"},
                                {"finDate", date},
                                {"finCleared", date.serial() < today_.serial() - 30},
                                {"finDepWith", deposit ? "Deposit" : "Withdrawal"},
                                {"finNumber", number},
                                {"finPayee", payee},
                                {"finAmountD", deposit ? money(amount) : money(0)},
                                {"finAmountW", deposit ? money(0) : money(amount)},
                                {"finCategory", category},
                                {"finMemo", memo}});
    }

    // A year of the troop's checking account: dues twice a year, the cookie sale, supplies, camp, badges.
    void finance() {
        const std::vector<std::string> categories = namesOf("Finance-Categories");
        const auto category = [&](const std::string& wanted) {
            for (const std::string& name : categories) {
                if (name == wanted) {
                    return name;
                }
            }
            return categories.front();
        };
        ledgerRow(monthsAgo(12, 1), true, 412.37, category("Dues"), "Opening balance", "Carried over");
        ledgerRow(monthsAgo(8, 16), true, 750, category("Dues"), "Troop families", "Fall dues");
        ledgerRow(monthsAgo(2, 16), true, 750, category("Dues"), "Troop families", "Spring dues");
        int check = 301;
        for (int month = 11; month >= 0; --month) {
            ledgerRow(monthsAgo(month, 6), false, 18.5 + 3 * (month % 4), category("Supplies"),
                      "Craft Corner", "Meeting supplies", std::to_string(check++));
        }
        ledgerRow(monthsAgo(4, 2), false, 640, category("Camping"), "Camp Lakeview", "Cabin weekend",
                  std::to_string(check++));
        ledgerRow(monthsAgo(3, 25), false, 96, category("Badges"), "Council Shop", "Badges and patches",
                  std::to_string(check++));
        ledgerRow(monthsAgo(5, 28), true, 2380, category("Cookie Sale"), "Cookie sale", "Troop proceeds");
        ledgerRow(monthsAgo(5, 30), false, 1710, category("Cookie Sale"), "Girl Scout Council",
                  "Cookie invoice", std::to_string(check++));
    }

    void fundraiser() {
        const std::string account = "Cookie Sale " + std::to_string(today_.year());
        add("Fundraiser-Accounts", {{"Name", account}});
        // What a box sells for; the troop pays the council 85 cents less and keeps the difference.
        const std::array<std::pair<const char*, double>, 4> items{{{"Chocolate Mint", 5},
                                                                   {"Peanut Butter Sandwich", 5},
                                                                   {"Shortbread", 5},
                                                                   {"Caramel Coconut", 6}}};
        for (const auto& [item, price] : items) {
            add("Fundraiser-Items", {{"Account", account},
                                     {"Name", item},
                                     {"Cost", money(price - 0.85)},
                                     {"CostRec", money(price)}});
            add("Fundraiser-GiveStock", {{"Account", account},
                                         {"DateGiveStock", monthsAgo(6, 20)},
                                         {"Item", item},
                                         {"Quantity", 240.0},
                                         {"Comment", "Initial order"}});
        }
        for (std::size_t girl = 0; girl < girlNames_.size(); girl += 2) {
            const auto& [item, price] = items[girl % items.size()];
            const double boxes = 12.0 + static_cast<double>(pick(24));
            add("Fundraiser-GiveScout", {{"Account", account},
                                         {"DateGiveScout", monthsAgo(6, 22)},
                                         {"Name", girlNames_[girl]},
                                         {"Item", item},
                                         {"Quantity", boxes},
                                         {"Comment", ""}});
            add("Fundraiser-ReceiveScout", {{"Account", account},
                                            {"DateReceiveScout", monthsAgo(5, 10)},
                                            {"Name", girlNames_[girl]},
                                            {"Item", item},
                                            {"Quantity", boxes},
                                            {"AmountRecd", money(boxes * price)},
                                            {"Comment", ""}});
        }
    }

    // The troop meets on Tuesdays; the one of this week, or today when it is Tuesday.
    Date nextTuesday() const {
        const int toTuesday = (3 - today_.weekday() + 7) % 7;
        return Date::fromSerial(today_.serial() + toTuesday);
    }

    void calendarEntry(const Date& date, const std::string& entry, bool alarm = false) {
        add("Calendar", {{"caldate", date}, {"entry", entry}, {"alarm", alarm}});
    }

    // Meetings each Tuesday of the last two months and the next one, and the year's events. Last week's
    // meeting carries the alarm, so the alarm window has one due when the program starts.
    void calendar() {
        const Date nextTuesday = this->nextTuesday();
        for (int week = -8; week <= 4; ++week) {
            const Date meeting = Date::fromSerial(nextTuesday.serial() + 7 * week);
            const bool special = week == -1;
            calendarEntry(meeting,
                          special ? "Troop meeting 6:30 PM\r\nBring permission slips for the camp-out"
                                  : "Troop meeting 6:30 PM",
                          special);
        }
        calendarEntry(Date::fromSerial(nextTuesday.serial() + 3), "Leaders' planning evening, 7:00 PM");
        calendarEntry(Date::fromSerial(nextTuesday.serial() + kCampOutAfterTuesday),
                      "Camp-out at Camp Lakeview\r\nDepart 9:00 AM");
        calendarEntry(monthsAgo(5, 12), "World Thinking Day");
        calendarEntry(monthsAgo(6, 20), "Cookie pick-up at the council office");
        calendarEntry(monthsAgo(-1, 14), "Service Unit bridging ceremony");
    }

    // The slip for the camp-out the calendar announces, and the troop's standing text for every slip.
    void permissionSlip() {
        const Date campOut = Date::fromSerial(nextTuesday().serial() + kCampOutAfterTuesday);
        add("Permission", {{"Activity", "Camp-out at Camp Lakeview"},
                           {"DateFrom", campOut},
                           {"DateTo", Date::fromSerial(campOut.serial() + 1)},
                           {"Destination", "Camp Lakeview, 2100 Lake Road, Annandale"},
                           {"DepartureFrom", "St. Anne's Parish Hall"},
                           {"DepartureTime", "9:00 AM"},
                           {"ReturnTo", "St. Anne's Parish Hall"},
                           {"ReturnTime", "3:00 PM Sunday"},
                           {"Adults", "Karen Baker, Denise Evans, Laura Hughes"},
                           {"Cost", "$35.00"},
                           {"MoneyFor", "cabin, meals and craft supplies"},
                           {"Equipment", "Sleeping bag, pillow, flashlight, warm clothes, mess kit"},
                           {"EmergencyAdult", "Michelle Jensen"},
                           {"EmergencyPhone", "(763) 555-0150"},
                           {"LeaderPhone", "(763) 555-0141"}});
        add("PermissionInfoSection",
            {{"Info",
              "Please return this slip with payment by the meeting before the trip.\r\n"
              "Girls must bring their own medications, labelled with their names."}});
    }

    void loanRow(const std::string& table, const Columns& item, int number) {
        Columns columns = item;
        const bool lent = number % 3 == 0;
        columns.emplace_back("Condition", number % 4 == 0 ? "Fair" : "Good");
        columns.emplace_back("LentTo", lent ? girlNames_[static_cast<std::size_t>(number)] : "");
        columns.emplace_back("DateLent", lent ? Variant(daysAgo(20 + number)) : Variant::null());
        columns.emplace_back("DateDue", lent ? Variant(daysAgo(number % 2 == 0 ? 5 : -10)) : Variant::null());
        columns.emplace_back("DateReturned", Variant::null());
        columns.emplace_back("Comments", "");
        add(table, columns);
    }

    void inventoryAndLibrary() {
        const std::array<std::pair<const char*, double>, 8> equipment{{{"Four-person tent", 149},
                                                                       {"Four-person tent", 149},
                                                                       {"Camp stove", 65},
                                                                       {"Lantern", 28},
                                                                       {"First aid kit", 35},
                                                                       {"Dutch oven", 52},
                                                                       {"Troop flag and stand", 80},
                                                                       {"Water cooler", 24}}};
        int number = 0;
        for (const auto& [name, value] : equipment) {
            loanRow("Inventory", {{"Name", name}, {"Value", money(value)}}, number++);
        }
        const std::array<const char*, 8> books{"Junior Handbook",      "Brownie Handbook",
                                               "Cadette Handbook",     "Wildflowers of the Midwest",
                                               "Knots and Lashings",   "Camp Cooking for Groups",
                                               "Star Finder for Kids", "Songs Around the Campfire"};
        number = 0;
        for (const char* book : books) {
            loanRow("Library", {{"Name", book}}, number++);
        }
    }
};

}  // namespace

void fillSampleTroop(db::Database& database) {
    database.BeginTrans();
    try {
        Filler(database).fill();
        database.CommitTrans();
    } catch (...) {
        database.Rollback();
        throw;
    }
}

}  // namespace sample
