/*
 * Fills an open database with a made-up troop in one transaction, which fillSampleTroop rolls back
 * when any step throws. Filler derives thirty girls and ten adults from their index numbers and
 * today's date. It writes each row through add, which turns a column list into a parameterised
 * INSERT and returns the new ID that child rows store. The steps share state, so their order
 * counts: scout records the listed names that fundraiser and inventoryAndLibrary read, and finance
 * numbers its checks before fundraiser takes the next. Award, position, training and category
 * names come from catalogue tables that must already hold rows.
 */
#include "tools/sample/sample_troop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>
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

// Adults take the persons after the girls in address, 30 to 39, so no adult's house number or
// phone repeats a girl's.
constexpr int kGirls = 30;
constexpr int kAdults = 10;
// Both calendar and permissionSlip add this to nextTuesday, so the calendar's camp-out and the
// permission slip name the same day.
constexpr int kCampOutAfterTuesday = 11;  // the Saturday of the week after the next meeting
// The last girl, index 29, is the only one marked inactive, so she never leads a patrol.
constexpr int kInactiveGirl = kGirls - 1;
constexpr std::int64_t kDuesCents = 2500;  // what each girl pays in the fall and again in the spring

// The array's size, kGirls, keeps one first name per girl; scout reads it by her index.
constexpr std::array<std::string_view, kGirls> kGirlFirstNames{
    "Abigail", "Maya",   "Sophia", "Emma",    "Olivia", "Grace", "Chloe",  "Lily",    "Hannah", "Zoe",
    "Ava",     "Isabel", "Nora",   "Ruby",    "Clara",  "Lucy",  "Amelia", "Harper",  "Ella",   "Stella",
    "Violet",  "Hazel",  "Aria",   "Madison", "Leah",   "Naomi", "Quinn",  "Rosalie", "Tessa",  "Wren"};
// Girls take index % 16, so girls 0 and 16 are both Anderson. Adults take (adult × 3 + 1) % 16,
// which gives adults 0, 1 and 2 the names Baker, Evans and Hughes that the permission slip lists
// with Karen, Denise and Laura.
constexpr std::array<std::string_view, 16> kLastNames{
    "Anderson", "Baker",  "Carter", "Diaz",  "Evans",  "Foster",  "Garcia", "Hughes",
    "Iverson",  "Jensen", "Kim",    "Lopez", "Murphy", "O'Brien", "Nguyen", "Patel"};
constexpr std::array<std::string_view, kAdults> kAdultFirstNames{
    "Karen", "Denise", "Laura", "Michelle", "Patricia", "Susan", "Teresa", "Angela", "Robert", "Marcus"};
// address picks a street by person % 6.
constexpr std::array<std::string_view, 6> kStreets{"Maple Avenue", "Lakeview Drive", "Elm Street",
                                                   "Birch Lane",   "Prairie Road",   "Cedar Court"};
// lists writes these to the Groups list, and girls' and adults' group rows cycle through them by
// index % 3.
constexpr std::array<std::string_view, 3> kGroups{"Day Camp Helpers", "Service Unit Choir",
                                                  "Cookie Booth Crew"};

// A cookie variety and what a box sells for; the troop keeps 85 cents of each box sold and pays the council
// the rest.
struct Cookie {
    const char* name;
    std::int64_t priceCents;
};
// Three varieties sell at $5.00 and one at $6.00. fundraiser hands the varieties out by girl index
// in this order.
constexpr std::array<Cookie, 4> kCookies{{{"Chocolate Mint", 500},
                                          {"Peanut Butter Sandwich", 500},
                                          {"Shortbread", 500},
                                          {"Caramel Coconut", 600}}};
// costOf subtracts this from the price, so a $5.00 box costs the troop $4.15 and a $6.00 box costs
// $5.15.
constexpr std::int64_t kTroopShareCents = 85;

runtime::Currency priceOf(const Cookie& cookie) {
    return runtime::Currency::fromCents(cookie.priceCents);
}
runtime::Currency costOf(const Cookie& cookie) {
    return runtime::Currency::fromCents(cookie.priceCents - kTroopShareCents);
}

// The age levels by school grade (kindergarten is grade 0), with the registration column, the awards a girl
// works on at that level (Try-Its are Brownies', Proficiency Badges Juniors', Interest Project Patches
// Cadettes' and Seniors'; Daisies have none of them) and an other award of that level. A girl moves up to a
// level at a bridging ceremony in the spring before she starts its first grade; slot n of her bridge row is
// the bridge into level n.
struct AgeLevel {
    int firstGrade;
    std::string_view registration;
    std::string_view awards;        // catalogue; "" for none
    std::string_view requirements;  // requirement texts of that catalogue
    std::string_view table;         // the girl's award table
    int badgeType;                  // BadgeType of her dated requirements
    std::string_view otherAward;
};
// Indexed by level number. firstGrade must rise from row to row because levelOfGrade walks the
// rows in order. The Daisy row's empty catalogue makes scoutAwards write no awards for grade 1
// girls, so its badge type 0 is never written.
constexpr std::array<AgeLevel, 5> kLevels{{
    {0, "RegDaisy", "", "", "", 0, "Membership Star"},
    {2, "RegBrownie", "Try-Its", "Tryitreqs", "Scout - TryIts", 2, "Membership Star"},
    {4, "RegJunior", "Badges", "Badgereqs", "Scout - Badges", 3, "Sign of the Sun"},
    {6, "RegCadette", "Patches", "Patchreqs", "Scout - Patches", 4, "Cadette Girl Scout Challenge"},
    {9, "RegSenior", "Patches", "Patchreqs", "Scout - Patches", 4, "Senior Girl Scout Challenge"},
}};

// Climbs while the next level starts at or below the grade. Grade 5 passes Brownie (2) and Junior
// (4) and stops before Cadette (6), giving 2; grade 9 gives 4, and any grade below 2 gives 0.
constexpr int levelOfGrade(int grade) {
    int level = 0;
    while (level + 1 < static_cast<int>(kLevels.size()) &&
           kLevels[static_cast<std::size_t>(level) + 1].firstGrade <= grade) {
        ++level;
    }
    return level;
}

// Each patrol holds girls of neighbouring grades, so of one level or of two that follow each other.
struct Patrol {
    std::string_view name;
    int lastGrade;
};
// Ordered by lastGrade, which patrolOfGrade relies on: grades 1–2 are Bluebirds, 3–4 Sunflowers,
// 5–6 Comets and 7–9 Trailblazers.
constexpr std::array<Patrol, 4> kPatrols{
    {{"Bluebirds", 2}, {"Sunflowers", 4}, {"Comets", 6}, {"Trailblazers", 9}}};

// Returns the first patrol whose last grade is at least the grade. The loop has no bound, so the
// grade must not be above 9; makeGirl's grades of 1 to 9 keep to that.
constexpr std::size_t patrolOfGrade(int grade) {
    std::size_t patrol = 0;
    while (kPatrols[patrol].lastGrade < grade) {
        ++patrol;
    }
    return patrol;
}

// Grades up to 5 go to the elementary school, 6 to 8 to the middle school, and 9 and up to the
// senior high.
constexpr std::string_view schoolOfGrade(int grade) {
    return grade < 6   ? "Lincoln Elementary"
           : grade < 9 ? "Westwood Middle School"
                       : "Maple Grove Senior High";
}

// The school year a day falls in, named by the year of the September it starts in.
int schoolYearOf(const Date& day) {
    // A day from September to December belongs to the school year that started in that calendar
    // year; a day from January to August belongs to the one before.
    return day.month() >= 9 ? day.year() : day.year() - 1;
}

// A girl of the troop: her grade this school year gives her level and patrol, and her birthday is one that
// puts her in that grade (five years old by September 1 of the year she starts kindergarten).
struct Girl {
    int index;
    int grade;
    int level;
    std::size_t patrol;
    int kindergartenYear;
    Date birthday;
    Date joined;
    bool inactive;
};

// Grades cycle from 1 to 9 by index % 9, so grades 1 to 3 get four girls each and the others
// three. A girl born after September 1 starts kindergarten a year later, so her birth year is six,
// not five, years before it. Girl 2: grade 3, born in month 11 on day 23, so six years before her
// kindergarten year. She joined min(grade, 1 + index % 5) years back on September 10, never before
// her kindergarten year.
Girl makeGirl(int index, int schoolYear) {
    const int grade = 1 + index % 9;
    const int kindergartenYear = schoolYear - grade;
    const int month = 1 + (index * 5) % 12;
    const int day = 1 + (index * 11) % 28;
    const bool fiveBySeptember = month < 9 || (month == 9 && day == 1);
    const int yearsInTroop = std::min(grade, 1 + index % 5);
    return {.index = index,
            .grade = grade,
            .level = levelOfGrade(grade),
            .patrol = patrolOfGrade(grade),
            .kindergartenYear = kindergartenYear,
            .birthday = Date::fromYmd(kindergartenYear - (fiveBySeptember ? 5 : 6), month, day),
            .joined = Date::fromYmd(schoolYear - yearsInTroop, 9, 10),
            .inactive = index == kInactiveGirl};
}

// The ceremony at which she moved up into a level, on a spring day of her own.
Date bridgeDay(const Girl& girl, int level) {
    // The year is her kindergarten year plus the level's first grade. Month 3 to 6 and day 1 to 28
    // come from her index and the level: girl 2 into level 1 gets month 3 + 3 % 4 = 6 and day 1 +
    // 27 % 28 = 28.
    return Date::fromYmd(girl.kindergartenYear + kLevels[static_cast<std::size_t>(level)].firstGrade,
                         3 + (girl.index + level) % 4, 1 + (girl.index * 7 + level * 13) % 28);
}

// She has the bridges into the levels up to hers that she moved up into while she was in the troop.
bool bridgedInTroop(const Girl& girl, int level) {
    // Level 0 has no bridge. Girl 2 joined in her kindergarten year, before her spring bridge into
    // Brownies two years later, so that bridge counts.
    return level > 0 && level <= girl.level && girl.joined < bridgeDay(girl, level);
}

// The day from which she has been at her level in the troop.
Date levelStart(const Girl& girl) {
    // Both the bridge day and the join day lie before the September 1 that starts the current
    // school year, which scoutAwards relies on.
    return bridgedInTroop(girl, girl.level) ? bridgeDay(girl, girl.level) : girl.joined;
}

// Holds what the steps of fill share: the database, one today fixed at construction so every date
// of a run counts from the same day, the girls in index order, the random source, the check
// counter and the girls' listed names.
class Filler {
  public:
    explicit Filler(db::Database& database)
        : database_(database), today_(Date::today()), schoolYear_(schoolYearOf(today_)) {
        for (int girl = 0; girl < kGirls; ++girl) {
            girls_.push_back(makeGirl(girl, schoolYear_));
        }
    }

    // Order counts here. lists writes patrol, group and account names before the rows that use
    // them. scout fills girlNames_ for fundraiser and inventoryAndLibrary. finance takes checks
    // 301 to 314, so fundraiser's invoice gets 315.
    void fill() {
        lists();
        troopInformation();
        for (const Girl& girl : girls_) {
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
    int schoolYear_;
    std::vector<Girl> girls_;
    // A fixed seed, so pick draws the same cookie quantities on every run of the same build.
    std::mt19937 random_{512};
    // Supply, camp and badge checks use 301 to 314; the cookie invoice takes the next.
    int nextCheck_ = 301;
    // scout fills this in index order, so entry n is girl n's name; fundraiser and loanRow index
    // it by girl number.
    std::vector<std::string> girlNames_;  // as name lists show them: "Last, First M"

    // Brackets each column name and puts one ? per value. Columns Name and Grade become INSERT
    // INTO [T] ([Name], [Grade]) VALUES (?, ?), with the values passed in the same order. Returns
    // lastInsertedId, the ID that child rows such as attendance and dues store.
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

    // Uniform over 0 to count − 1, so pick(19) gives 0 to 18 and pick(3) gives 0 to 2; count must
    // be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    // A negative count gives a day ahead: daysAgo(-10) is ten days from now.
    Date daysAgo(int days) const { return Date::fromSerial(today_.serial() - days); }
    // Subtracts from the month number only, so the month handed to fromYmd is zero or below once
    // months reaches today's month. monthsAgo(12, 1) passes today's month minus 12.
    Date monthsAgo(int months, int day) const {
        return Date::fromYmd(today_.year(), today_.month() - months, day);
    }
    // The last time up to today that a yearly day came round.
    Date lastOn(int month, int day) const {
        const Date thisYear = Date::fromYmd(today_.year(), month, day);
        return thisYear <= today_ ? thisYear : Date::fromYmd(today_.year() - 1, month, day);
    }
    // This date is the registration date and the day patrol leaders start.
    Date schoolYearStart() const { return Date::fromYmd(schoolYear_, 9, 1); }
    Date fallDues() const { return lastOn(10, 15); }
    Date springDues() const { return lastOn(4, 15); }
    Date worldThinkingDay() const { return lastOn(2, 22); }
    // money wraps dollars in a Variant for column lists.
    static runtime::Currency dollars(double amount) { return runtime::Currency::fromDouble(amount); }
    static Variant money(double amount) { return dollars(amount); }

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
    // Reads ReqNum through a double and truncates it to long. Only Patchreqs rows give a Category;
    // the others get an empty one.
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

    // Writes the troop, its four patrols, three groups and two accounts; only Troop Checking gets
    // ledger rows.
    void lists() {
        add("Troops", {{"Name", TroopName}});
        for (const Patrol& patrol : kPatrols) {
            add("Patrols", {{"Name", patrol.name}});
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

    // House number is 100 + (person × 37) % 900 and the phone is 555-01 followed by 10 + person.
    // Person 1 lives at 137 and person 30 at 310, and phones run from 0110 to 0149 for persons 0
    // to 39.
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

    // Her personal row is added first so its ID can key her histories, awards and bridge row. Girl
    // 1 is Maya Baker with middle letter 'A' + 7 = H, stored as H. while her listed name is Baker,
    // Maya H.
    void scout(const Girl& girl) {
        const auto index = static_cast<std::size_t>(girl.index);
        const std::string first(kGirlFirstNames[index]);
        const std::string last(kLastNames[index % kLastNames.size()]);
        const std::string middle(1, static_cast<char>('A' + (girl.index * 7) % 26));
        Columns columns{{"Troop", TroopName},
                        {"IDNumber", "GS" + std::to_string(51200 + girl.index)},
                        {"FirstName", first},
                        {"MiddleName", middle + "."},
                        {"LastName", last},
                        {"EmailAddress", "family." + std::to_string(girl.index + 1) + "@example.net"},
                        {"Birthday", girl.birthday},
                        {"DateJoined", girl.joined},
                        {"Patrol", kPatrols[girl.patrol].name},
                        {"School", schoolOfGrade(girl.grade)},
                        {"Grade", std::to_string(girl.grade)},
                        {"PGName1", std::string(girl.index % 3 == 0 ? "Jennifer " : "Michael ") + last},
                        {"PGName2", girl.index % 4 == 0 ? "" : "Chris " + last},
                        {"PGWorkPhone1", "(612) 555-02" + std::to_string(10 + girl.index)},
                        {"PhyName", girl.index % 2 == 0 ? "Dr. Helen Ward" : "Dr. Samuel Ortiz"},
                        {"PhyPhone", "(763) 555-0190"},
                        {"Allergies", girl.index % 6 == 0 ? "Peanuts" : ""},
                        {"Comments", girl.index % 5 == 0 ? "Loves outdoor cooking." : ""},
                        {"Inactive", girl.inactive}};
        for (auto& column : address(girl.index)) {
            columns.push_back(std::move(column));
        }
        // This picks girls 1, 6, 11, 16, 21 and 26. The even ones get a five-seat SUV and the odd
        // ones a seven-seat minivan.
        if (girl.index % 5 == 1) {  // some families drive to outings
            columns.emplace_back("VType1", girl.index % 2 == 0 ? "SUV" : "Minivan");
            columns.emplace_back("VCapacity1", girl.index % 2 == 0 ? 5.0 : 7.0);
            columns.emplace_back("VInsCo1", "Prairie State Insurance");
            columns.emplace_back("VInsAmt1", "$300,000");
            columns.emplace_back("VLicense1", "MN " + std::to_string(731 + girl.index) + " GRL");
        }
        const AgeLevel& level = kLevels[static_cast<std::size_t>(girl.level)];
        // Only her current level's registration column is set.
        columns.emplace_back(std::string(level.registration), schoolYearStart());
        const long id = add("Scout - Personal", columns);
        girlNames_.push_back(last + ", " + first + " " + middle);
        scoutHistories(id, girl);
        scoutAwards(id, girl, level);
        bridges(id, girl);
    }

    // Ten weekly meetings back from today, skipping weeks where (week + index) % 7 is 0. Girl 0
    // misses week 7 only, and girl 6 misses weeks 1 and 8. Every third week is marked without
    // uniform.
    void scoutHistories(long id, const Girl& girl) {
        for (int week = 1; week <= 10; ++week) {
            if ((week + girl.index) % 7 != 0) {
                add("Scout - Attendance",
                    {{"ID", id}, {"DateAtt", daysAgo(7 * week)}, {"Uniform", week % 3 == 0 ? "No" : "Yes"}});
            }
        }
        // Fall dues carry check number 1100 + index; the spring row has no check number.
        add("Scout - Dues", {{"ID", id},
                             {"DateDues", fallDues()},
                             {"CheckNum", std::to_string(1100 + girl.index)},
                             {"Amount", runtime::Currency::fromCents(kDuesCents)}});
        add("Scout - Dues", {{"ID", id},
                             {"DateDues", springDues()},
                             {"CheckNum", ""},
                             {"Amount", runtime::Currency::fromCents(kDuesCents)}});
        add("Scout - Events",
            {{"ID", id}, {"DateEvent", worldThinkingDay()}, {"Name", "World Thinking Day"}});
        if (girl.index % 2 == 0) {
            add("Scout - Events",
                {{"ID", id}, {"DateEvent", monthsAgo(3, 20)}, {"Name", "Service Unit Field Day"}});
        }
        // Girls whose index % 3 is 2 have no camping row.
        if (girl.index % 3 != 2) {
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
                               {"Name", kGroups[static_cast<std::size_t>(girl.index) % kGroups.size()]},
                               {"Position", girl.index % 5 == 0 ? "Leader" : "Member"}});
        // DateTo stays null because the position is still held.
        if (leadsHerPatrol(girl)) {
            add("Scout - Positions", {{"ID", id},
                                      {"Name", "Patrol Leader"},
                                      {"DateFrom", schoolYearStart()},
                                      {"DateTo", Variant::null()}});
        }
    }

    // Each patrol is led by its oldest active girl (the first of them when two are as old).
    bool leadsHerPatrol(const Girl& girl) const {
        // An inactive girl neither leads nor blocks another girl. An earlier birthday counts as
        // older, and on equal birthdays the lower index wins, so each patrol with an active girl
        // gets exactly one leader.
        if (girl.inactive) {
            return false;
        }
        for (const Girl& other : girls_) {
            const bool older = other.birthday < girl.birthday ||
                               (other.birthday == girl.birthday && other.index < girl.index);
            if (!other.inactive && other.patrol == girl.patrol && older) {
                return false;
            }
        }
        return true;
    }

    // Each girl works on the awards of her level: she has finished some, one after another over her time at
    // the level, with every requirement dated, and is part-way through one. A few hold an other award of
    // their level.
    void scoutAwards(long id, const Girl& girl, const AgeLevel& level) {
        // count is 2 to 4; the first count − 1 awards are complete and the last is in progress.
        // Award n is dated start + daysApart × (n + 1) + index % 7, so the latest is at most today
        // − 4, since daysApart × count ≤ today − start − 10. Start lies before September 1 of the
        // school year, so that difference stays positive.
        const Date start = levelStart(girl);
        if (!level.awards.empty()) {
            const std::vector<std::string> names = namesOf(std::string(level.awards));
            const int count = 2 + girl.index % 3;
            const int daysApart = (today_ - start - 10) / count;
            for (int award = 0; award < count; ++award) {
                // Catalogue positions start at 3 × index and step by 5 per award, wrapping at the
                // catalogue size; the award's ID is taken as its position plus one.
                const int catalogueIndex = (girl.index * 3 + award * 5) % static_cast<int>(names.size());
                const bool complete = award + 1 < count;
                const Date earned = start + daysApart * (award + 1) + girl.index % 7;
                // The unfinished award gets no DateEarned, but its would-be date still goes to
                // datedRequirements, which dates its finished half before that day. Unawarded is
                // set only on the last complete award.
                add(std::string(level.table), {{"ID", id},
                                               {"DateEarned", complete ? Variant(earned) : Variant::null()},
                                               {"Name", names[static_cast<std::size_t>(catalogueIndex)]},
                                               {"Status", complete ? "Complete" : "Incomplete"},
                                               {"Comments", ""},
                                               {"Unawarded", complete && award == count - 2}});
                datedRequirements(id, level, catalogueIndex + 1, earned, complete, daysApart);
            }
        }
        // Girls 3, 8, 13, 18, 23 and 28 hold their level's other award, dated halfway from their
        // level start to today; the even ones among them have Unawarded set.
        if (girl.index % 5 == 3) {
            add("Scout - OtherAwards",
                {{"ID", id},
                 {"DateEarned", start + (today_ - start) / 2},
                 {"Name", level.otherAward},
                 {"Status", "Complete"},
                 {"Comments", girl.index % 2 == 0 ? "" : "Presented at the court of awards"},
                 {"Unawarded", girl.index % 2 == 0}});
        }
    }

    // All of a finished award's requirements, the first half of one in progress, up to a week apart and all
    // within the days she spent on the award.
    void datedRequirements(long id, const AgeLevel& level, long awardId, const Date& earned, bool complete,
                           int daysOnAward) {
        // done is every requirement of a finished award, or half of an unfinished one rounded
        // down, so 5 requirements give 2. Requirement dates step back from the award day by
        // daysOnAward / (done + 1), held to 1–7 days. With 6 requirements and 60 days that step is
        // 7, dating them 42, 35 … 7 days before. An award with no requirement rows gets none.
        const std::vector<Requirement> requirements =
            requirementsOf(std::string(level.requirements), awardId);
        const int done = static_cast<int>(complete ? requirements.size() : requirements.size() / 2);
        const int daysApart = std::clamp(daysOnAward / (done + 1), 1, 7);
        for (int req = 0; req < done; ++req) {
            const Requirement& requirement = requirements[static_cast<std::size_t>(req)];
            add("Scout - Requirements", {{"ScoutID", id},
                                         {"BadgeID", awardId},
                                         {"ReqID", requirement.number},
                                         {"BadgeType", level.badgeType},
                                         {"DateEarned", earned - daysApart * (done - req)},
                                         {"Category", requirement.category}});
        }
    }

    // Her bridge row, when she has moved up into a level in the troop.
    void bridges(long id, const Girl& girl) {
        // Slot n holds the bridge into level n. The row is written only when at least one slot has
        // joined the ID column; girl 2, a Brownie, gets slot 1 only.
        Columns slots{{"ID", id}};
        for (int level = 1; level <= girl.level; ++level) {
            if (bridgedInTroop(girl, level)) {
                const std::string slot = std::to_string(level);
                slots.emplace_back("DateEarned" + slot, bridgeDay(girl, level));
                slots.emplace_back("Status" + slot, "Complete");
                slots.emplace_back("Unawarded" + slot, false);
            }
        }
        if (slots.size() > 1) {
            add("Scout - Bridges", slots);
        }
    }

    // Adult 0 is Karen Baker, born 35 years before this year in month 1 on day 3. Each later adult
    // is a year older, born a month later and two days later in the month. Adults 0 to 5 get a
    // seven-seat minivan; the rest leave the vehicle columns empty or null.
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
        // The lists of positions and courses are read again for each adult and cycled with % size.
        const std::vector<std::string> positions = namesOf("AdultPositions");
        add("Adult - Positions", {{"ID", id},
                                  {"Name", positions[static_cast<std::size_t>(adult) % positions.size()]},
                                  {"DateFrom", monthsAgo(24 + adult, 1)},
                                  {"DateTo", Variant::null()}});
        const std::vector<std::string> trainings = namesOf("AdultTraining");
        // Adult n takes courses 0 to n % 3, of 3, 4 and 5 hours, dated 18, 14 and 10 months back.
        for (int course = 0; course <= adult % 3; ++course) {
            add("Adult - Training", {{"ID", id},
                                     {"DateTraining", monthsAgo(18 - 4 * course, 10)},
                                     {"Name", trainings[static_cast<std::size_t>(course) % trainings.size()]},
                                     {"Hours", 3.0 + course},
                                     {"UsedTowards", ""}});
        }
        // Adults 0, 3, 6 and 9 get the appreciation pin.
        if (adult % 3 == 0) {
            add("Adult - Awards",
                {{"ID", id}, {"DateAward", monthsAgo(11, 22)}, {"Name", "Appreciation Pin"}});
        }
        add("Adult - Events",
            {{"ID", id}, {"DateEvent", worldThinkingDay()}, {"Name", "World Thinking Day"}});
        add("Adult - TroopHistory", {{"ID", id},
                                     {"Name", TroopName},
                                     {"TroopType", "Multi-level"},
                                     {"DateFrom", monthsAgo(24 + adult, 1)},
                                     {"DateTo", Variant::null()}});
        add("Adult - Groups", {{"ID", id},
                               {"Name", kGroups[static_cast<std::size_t>(adult) % kGroups.size()]},
                               {"Position", "Adult Volunteer"}});
    }

    // The amount goes into the deposit or the withdrawal column, and a default Currency goes into
    // the other. A row dated more than 30 days before today is marked cleared.
    void ledgerRow(const Date& date, bool deposit, runtime::Currency amount, const std::string& category,
                   const std::string& payee, const std::string& memo, const std::string& number = "") {
        add("Finance-Records", {{"finAccount", "Troop Checking"},
                                {"finDate", date},
                                {"finCleared", date.serial() < today_.serial() - 30},
                                {"finDepWith", deposit ? "Deposit" : "Withdrawal"},
                                {"finNumber", number},
                                {"finPayee", payee},
                                {"finAmountD", deposit ? amount : runtime::Currency()},
                                {"finAmountW", deposit ? runtime::Currency() : amount},
                                {"finCategory", category},
                                {"finMemo", memo}});
    }

    // Returns the current number, then advances it.
    std::string nextCheck() { return std::to_string(nextCheck_++); }

    // A category the ledger offers; any other name is a mistake of this sample.
    std::string financeCategory(const std::string& name) {
        const std::vector<std::string> categories = namesOf("Finance-Categories");
        if (std::find(categories.begin(), categories.end(), name) == categories.end()) {
            throw std::logic_error("the ledger offers no category " + name);
        }
        return name;
    }

    // A year of the troop's checking account: the balance carried over, dues in the fall and in the spring,
    // supplies, camp, badges. The cookie sale adds its own rows.
    void finance() {
        // Last year's balance is no income of this year, so it stands under no category.
        ledgerRow(monthsAgo(12, 1), true, dollars(412.37), "", "Opening balance", "Carried over");
        // 30 girls × $25.00 gives the $750.00 deposited each term.
        const runtime::Currency dues = runtime::Currency::fromCents(kDuesCents) * kGirls;
        ledgerRow(fallDues(), true, dues, financeCategory("Dues"), "Troop families", "Fall dues");
        ledgerRow(springDues(), true, dues, financeCategory("Dues"), "Troop families", "Spring dues");
        // Twelve monthly supply checks, 301 to 312, oldest first. Month m costs 18.50 + 3 × (m %
        // 4), so months 12, 11, 10 and 9 cost $18.50, $27.50, $24.50 and $21.50.
        for (int month = 12; month >= 1; --month) {
            ledgerRow(monthsAgo(month, 6), false, dollars(18.5 + 3 * (month % 4)),
                      financeCategory("Supplies"), "Craft Corner", "Meeting supplies", nextCheck());
        }
        // These two take checks 313 and 314.
        ledgerRow(monthsAgo(4, 2), false, dollars(640), financeCategory("Camping"), "Camp Lakeview",
                  "Cabin weekend", nextCheck());
        ledgerRow(monthsAgo(3, 25), false, dollars(96), financeCategory("Badges and Patches"), "Council Shop",
                  "Badges and patches", nextCheck());
    }

    // The latest cookie sale that is over. In January the troop picks up from the council the boxes its girls
    // ordered and hands them out; in February each girl brings the money for the boxes she sold and any she
    // could not sell, which go back into the troop's stock. The troop deposits the money and pays the council
    // for every box it picked up.
    int cookieSaleYear() const { return lastOn(2, 26).year(); }
    // Pick-up is on the 17th of January of the sale year. cookieSaleYear takes that year from
    // lastOn on the 26th of February, the day fundraiser dates the council invoice. The girls get
    // their boxes two days after pick-up.
    Date cookiePickUp() const { return Date::fromYmd(cookieSaleYear(), 1, 17); }

    // Girls 0, 2 … 28 sell, fifteen in all, each taking two varieties: index % 4 and the next.
    // Girl 0 sells Chocolate Mint and Peanut Butter Sandwich, and girl 2 sells Shortbread and
    // Caramel Coconut. Each draws 6 to 24 boxes and then 0 to 2 unsold, in that order, so moving a
    // pick call changes every later quantity.
    void fundraiser() {
        const int year = cookieSaleYear();
        const std::string account = "Cookie Sale " + std::to_string(year);
        const Date handOut = cookiePickUp() + 2;
        const Date turnIn = Date::fromYmd(year, 2, 17);
        add("Fundraiser-Accounts", {{"Name", account}});
        std::array<int, kCookies.size()> given{};
        std::array<int, kCookies.size()> returned{};
        runtime::Currency received;
        for (std::size_t girl = 0; girl < girlNames_.size(); girl += 2) {
            for (const std::size_t cookie : {girl % kCookies.size(), (girl + 1) % kCookies.size()}) {
                const int boxes = 6 + pick(19);
                const int unsold = pick(3);
                // She pays only for the boxes sold: 10 Caramel Coconut with 2 brought back is 8 ×
                // $6.00 = $48.00.
                const runtime::Currency paid = priceOf(kCookies[cookie]) * (boxes - unsold);
                add("Fundraiser-GiveScout", {{"Account", account},
                                             {"DateGiveScout", handOut},
                                             {"Name", girlNames_[girl]},
                                             {"Item", kCookies[cookie].name},
                                             {"Quantity", boxes},
                                             {"Comment", ""}});
                add("Fundraiser-ReceiveScout", {{"Account", account},
                                                {"DateReceiveScout", turnIn},
                                                {"Name", girlNames_[girl]},
                                                {"Item", kCookies[cookie].name},
                                                {"Quantity", unsold},
                                                {"AmountRecd", paid},
                                                {"Comment", unsold == 0 ? "Sold every box" : ""}});
                given[cookie] += boxes;
                returned[cookie] += unsold;
                received += paid;
            }
        }
        // The troop owes the cost of every box picked up, returned ones included; those 10 boxes
        // add 10 × $5.15 = $51.50.
        runtime::Currency councilBill;
        for (std::size_t cookie = 0; cookie < kCookies.size(); ++cookie) {
            const Cookie& item = kCookies[cookie];
            add("Fundraiser-Items", {{"Account", account},
                                     {"Name", item.name},
                                     {"Cost", costOf(item)},
                                     {"CostRec", priceOf(item)}});
            add("Fundraiser-GiveStock", {{"Account", account},
                                         {"DateGiveStock", cookiePickUp()},
                                         {"Item", item.name},
                                         {"Quantity", given[cookie]},
                                         {"Comment", "Picked up from the council"}});
            // A variety that nobody brought back gets no return row.
            if (returned[cookie] > 0) {
                add("Fundraiser-GiveStock", {{"Account", account},
                                             {"DateGiveStock", turnIn},
                                             {"Item", item.name},
                                             {"Quantity", returned[cookie]},
                                             {"Comment", "Unsold boxes the girls brought back"}});
            }
            councilBill += costOf(item) * given[cookie];
        }
        // The girls' money is deposited the day after they turn it in.
        ledgerRow(turnIn + 1, true, received, financeCategory("Cookie Sale"), "Troop families",
                  "Cookie money the girls turned in");
        ledgerRow(Date::fromYmd(year, 2, 26), false, councilBill, financeCategory("Cookie Sale"),
                  "Girl Scout Council", "Cookie invoice", nextCheck());
    }

    // The troop meets on Tuesdays; the one of this week, or today when it is Tuesday.
    Date nextTuesday() const {
        // 3 stands for Tuesday in weekday's numbering. A weekday of 5 gives (3 − 5 + 7) % 7 = 5
        // days ahead, and a weekday of 3 gives 0.
        const int toTuesday = (3 - today_.weekday() + 7) % 7;
        return Date::fromSerial(today_.serial() + toTuesday);
    }

    void calendarEntry(const Date& date, const std::string& entry, bool alarm = false) {
        add("Calendar", {{"caldate", date}, {"entry", entry}, {"alarm", alarm}});
    }

    // Meetings each Tuesday of the last two months and the next one, and the year's events. Last week's
    // meeting carries the alarm, so the alarm window has one due when the program starts.
    void calendar() {
        // Weeks −8 to 4 give thirteen meetings; week −1, last week's meeting, is the only one with
        // the alarm and a second line.
        const Date nextTuesday = this->nextTuesday();
        for (int week = -8; week <= 4; ++week) {
            const Date meeting = Date::fromSerial(nextTuesday.serial() + 7 * week);
            const bool special = week == -1;
            calendarEntry(meeting,
                          special ? "Troop meeting 6:30 PM\r\nBring permission slips for the camp-out"
                                  : "Troop meeting 6:30 PM",
                          special);
        }
        // Three days after the Tuesday is the Friday planning evening; eleven days after is the
        // camp-out Saturday.
        calendarEntry(Date::fromSerial(nextTuesday.serial() + 3), "Leaders' planning evening, 7:00 PM");
        calendarEntry(Date::fromSerial(nextTuesday.serial() + kCampOutAfterTuesday),
                      "Camp-out at Camp Lakeview\r\nDepart 9:00 AM");
        calendarEntry(worldThinkingDay(), "World Thinking Day");
        calendarEntry(cookiePickUp(), "Cookie pick-up at the council office");
        // The bridging ceremony falls in the May that ends the current school year.
        calendarEntry(Date::fromYmd(schoolYear_ + 1, 5, 16), "Service Unit bridging ceremony");
    }

    // The slip for the camp-out the calendar announces, and the troop's standing text for every slip.
    void permissionSlip() {
        // Computed the same way as in calendar, so the slip and the calendar agree; the camp-out
        // ends the next day.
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

    // Items 0, 3 and 6 are lent to the girl of the same number. Item 0 went out 20 days ago and
    // was due 5 days ago; item 3 went out 23 days ago and is due in 10 days. Items 0 and 4 are in
    // fair condition. number must stay below the number of girls.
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

    // Each list numbers its items from 0, so the same positions in the inventory and the library
    // are lent to the same girls. The two tents are separate rows.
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

// Any exception, including a missing finance category, makes this call Rollback and rethrow, so
// main reports the error.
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
