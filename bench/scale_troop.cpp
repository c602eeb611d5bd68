/*
 * Writes a troop of made-up people into an existing database. programmeOf first reads the award
 * and requirement catalogues; Filler then prepares one Insert per table and, in fill, writes the
 * lists, each scout with her histories and awards, each adult, the ledger and the calendar. Every
 * value is derived from the person's or row's index by modulo arithmetic against a fixed reference
 * day, so the same size and catalogue give the same rows. A person's history rows take as their ID
 * the rowid of the personal row just inserted. fillScaleTroop runs the whole fill in one
 * transaction on a connection of its own.
 */
#include "bench/scale_troop.h"

#include <sqlite3.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/db/collation.h"
#include "platform/db/statement.h"
#include "platform/runtime/date.h"

namespace bench {
namespace {

using db::detail::Statement;
using Value = std::variant<std::nullptr_t, long long, double, std::string>;

constexpr int kTryItsEach = 6;
constexpr int kBadgesEach = 8;  // the first badge of the catalogue, and seven others
constexpr int kBridgeSlotsEach = 3;
// The value written for yes into the yes/no columns Unawarded and finCleared; 0 stands for no.
constexpr int kYes = -1;

constexpr std::array<std::string_view, 8> kPatrols{"Bluebirds", "Sunflowers", "Comets",  "Trailblazers",
                                                   "Daisies",   "Otters",     "Falcons", "Pine Cones"};
constexpr std::array<std::string_view, 3> kGroups{"Day Camp Helpers", "Service Unit Choir",
                                                  "Cookie Booth Crew"};
constexpr std::array<std::string_view, 2> kAccounts{"Troop Checking", "Petty Cash"};

// The award programme as the delivered catalogue holds it.
struct Requirement {
    std::string category;  // a patch requirement's; "" for the other kinds
    long long number = 0;
};
struct Award {
    long long id = 0;
    std::string name;
    std::vector<Requirement> requirements;
};
struct Programme {
    std::vector<Award> tryIts, badges, patches, bridges, otherAwards;
};

// One INSERT prepared once, run with a row of values.
class Insert {
  public:
    // The statement is prepared once, here, and reused for every row through operator().
    Insert(sqlite3* file, std::string_view table, std::initializer_list<std::string_view> columns)
        : statement_(file, sql(table, columns)) {}

    // Binds the values in column order from index 1, choosing the bind by the variant's
    // alternative, with nullptr binding NULL; the reset after the run lets the next call bind the
    // same statement again.
    void operator()(std::initializer_list<Value> values) {
        int index = 0;
        for (const Value& value : values) {
            ++index;
            if (const auto* whole = std::get_if<long long>(&value)) {
                statement_.bindInteger(index, *whole);
            } else if (const auto* real = std::get_if<double>(&value)) {
                statement_.bindDouble(index, *real);
            } else if (const auto* text = std::get_if<std::string>(&value)) {
                statement_.bindText(index, *text);
            } else {
                statement_.bindNull(index);
            }
        }
        statement_.run();
        statement_.reset();
    }

  private:
    // Example: table Troops with column Name gives INSERT INTO "Troops" (Name) VALUES (?). The
    // table is quoted because names such as Scout - Personal hold spaces and hyphens; column names
    // go in as given.
    static std::string sql(std::string_view table, std::initializer_list<std::string_view> columns) {
        std::string names;
        std::string marks;
        for (std::string_view column : columns) {
            names += (names.empty() ? "" : ", ") + std::string(column);
            marks += marks.empty() ? "?" : ", ?";
        }
        return "INSERT INTO \"" + std::string(table) + "\" (" + names + ") VALUES (" + marks + ")";
    }
    Statement statement_;
};

// Every row of the catalogue in ID order, with no requirements yet.
std::vector<Award> awardNames(sqlite3* file, const std::string& catalogue) {
    std::vector<Award> awards;
    Statement names(file, "SELECT ID, Name FROM \"" + catalogue + "\" ORDER BY ID");
    while (names.step()) {
        awards.push_back({names.integer(0), names.text(1), {}});
    }
    return awards;
}

std::vector<Award> awardsOf(sqlite3* file, const std::string& catalogue, const std::string& texts,
                            bool categorised) {
    std::vector<Award> awards = awardNames(file, catalogue);
    // The pointers into awards stay valid because the vector is not resized after this.
    std::map<long long, Award*> byId;
    for (Award& award : awards) {
        byId[award.id] = &award;
    }
    // Only the patch requirements carry a category; for the others an empty literal fills the same
    // column, so rows read alike. Ordering by rowid keeps each award's requirements in the order
    // they are stored.
    Statement requirements(file, "SELECT ID, " + std::string(categorised ? "Category" : "''") +
                                     ", ReqNum FROM \"" + texts + "\" ORDER BY rowid");
    while (requirements.step()) {
        // Requirements whose ID names no award of the catalogue are dropped.
        if (auto it = byId.find(requirements.integer(0)); it != byId.end()) {
            it->second->requirements.push_back({requirements.text(1), requirements.integer(2)});
        }
    }
    return awards;
}

// The bridges have no catalogue of names: slot n is bridge n with Bridgereqs' requirements of ID n.
std::vector<Award> bridgesOf(sqlite3* file) {
    std::vector<Award> bridges(5);
    for (std::size_t slot = 0; slot < bridges.size(); ++slot) {
        bridges[slot].id = static_cast<long long>(slot) + 1;
    }
    Statement requirements(file, "SELECT ID, ReqNum FROM Bridgereqs ORDER BY ID, ReqNum");
    while (requirements.step()) {
        const long long slot = requirements.integer(0);
        // Rows of Bridgereqs with an ID outside 1 to 5 are passed over.
        if (slot >= 1 && slot <= 5) {
            bridges[static_cast<std::size_t>(slot - 1)].requirements.push_back({"", requirements.integer(1)});
        }
    }
    return bridges;
}

Programme programmeOf(sqlite3* file) {
    // Read before any insert, so the awards the Filler hands out come from the catalogue as
    // delivered.
    return {awardsOf(file, "Try-Its", "Tryitreqs", false), awardsOf(file, "Badges", "Badgereqs", false),
            awardsOf(file, "Patches", "Patchreqs", true), bridgesOf(file), awardNames(file, "OtherAwards")};
}

std::string iso(int serial) {
    return runtime::Date::fromSerial(serial).toIso();
}

std::string numbered(std::string_view text, int number) {
    return std::string(text) + std::to_string(number);
}

template <std::size_t N>
std::string pick(const std::array<std::string_view, N>& names, int index) {
    // The index wraps: pick(kPatrols, 13) gives Otters, since 13 % 8 = 5.
    return std::string(names[static_cast<std::size_t>(index) % N]);
}

// Holds one prepared Insert per table, all made when the Filler is constructed, together with the
// catalogue and the reference day that every row is dated from.
class Filler {
  public:
    Filler(sqlite3* file, const ScaleTroopSize& size)
        : file_(file),
          size_(size),
          programme_(programmeOf(file)),
          today_(runtime::Date::fromYmd(2026, 3, 5).serial()) {}

    // The lists go first, so the troop, patrols, groups and accounts that later rows name already
    // exist; scouts are written before adults, which fixes the order of their rowids.
    void fill() {
        lists();
        for (int scout = 0; scout < size_.scouts; ++scout) {
            this->scout(scout);
        }
        for (int adult = 0; adult < size_.adults; ++adult) {
            this->adult(adult);
        }
        for (int row = 0; row < size_.ledgerRows; ++row) {
            ledgerRow(row);
        }
        for (int day = 0; day < size_.calendarDays; ++day) {
            // One row per day, going back from the reference day, with alarm 0.
            calendar_({iso(today_ - day), "Troop meeting " + std::to_string(day), 0LL});
        }
    }

  private:
    // These four are declared before the Insert members because those members are initialised from
    // file_ in declaration order; an Insert placed above them would be prepared on an unset
    // handle.
    sqlite3* file_;
    ScaleTroopSize size_;
    Programme programme_;
    int today_;

    Insert scoutPersonal_{
        file_, "Scout - Personal", {"Troop",        "IDNumber", "FirstName",  "MiddleName", "LastName",
                                    "Address",      "City",     "State",      "Zip",        "HomePhone",
                                    "EmailAddress", "Birthday", "DateJoined", "RegBrownie", "RegJunior",
                                    "Patrol",       "School",   "Grade",      "PGName1",    "PGHomePhone1",
                                    "PhyName",      "PhyPhone", "Allergies",  "Comments",   "Notes"}};
    Insert adultPersonal_{
        file_,
        "Adult - Personal",
        {"Troop", "IDNumber", "FirstName", "MiddleName", "LastName", "Address", "City", "State", "Zip",
         "HomePhone", "WorkPhone", "EmailAddress", "Birthday", "YAL", "LastFingerprintDate", "Comments"}};
    Insert attendance_{file_, "Scout - Attendance", {"ID", "DateAtt", "Uniform"}};
    Insert dues_{file_, "Scout - Dues", {"ID", "DateDues", "CheckNum", "Amount"}};
    Insert nonDues_{file_, "Scout - NonDuesMoney", {"ID", "DateNDM", "CheckNum", "Amount", "Comments"}};
    Insert scoutEvents_{file_, "Scout - Events", {"ID", "DateEvent", "Name"}};
    Insert scoutPositions_{file_, "Scout - Positions", {"ID", "Name", "DateFrom", "DateTo"}};
    Insert scoutShots_{file_, "Scout - Shots", {"ID", "DateShot", "Name"}};
    Insert scoutGroups_{file_, "Scout - Groups", {"ID", "Name", "Position"}};
    Insert camping_{file_, "Scout - Camping", {"ID", "DateCamping", "Name", "Days", "Comments"}};
    Insert hiking_{file_, "Scout - Hiking", {"ID", "DateHiking", "Name", "Distance", "Comments"}};
    Insert serviceHours_{file_, "Scout - CadSvcHours", {"ID", "DateCSH", "Type", "Hours", "UsedTowards"}};
    Insert tryIts_{file_, "Scout - TryIts", {"ID", "DateEarned", "Name", "Status", "Comments", "Unawarded"}};
    Insert badges_{file_, "Scout - Badges", {"ID", "DateEarned", "Name", "Status", "Comments", "Unawarded"}};
    Insert patches_{
        file_, "Scout - Patches", {"ID", "DateEarned", "Name", "Status", "Comments", "Unawarded"}};
    Insert otherAwards_{
        file_, "Scout - OtherAwards", {"ID", "DateEarned", "Name", "Status", "Comments", "Unawarded"}};
    Insert bridges_{file_,
                    "Scout - Bridges",
                    {"ID", "DateEarned1", "Status1", "DateEarned2", "Status2", "DateEarned3", "Status3"}};
    Insert requirements_{file_,
                         "Scout - Requirements",
                         {"ScoutID", "BadgeID", "ReqID", "BadgeType", "DateEarned", "Category"}};
    Insert adultPositions_{file_, "Adult - Positions", {"ID", "Name", "DateFrom", "DateTo"}};
    Insert adultTraining_{file_, "Adult - Training", {"ID", "DateTraining", "Name", "Hours", "UsedTowards"}};
    Insert adultEvents_{file_, "Adult - Events", {"ID", "DateEvent", "Name"}};
    Insert adultGroups_{file_, "Adult - Groups", {"ID", "Name", "Position"}};
    Insert adultAwards_{file_, "Adult - Awards", {"ID", "DateAward", "Name"}};
    Insert troopHistory_{file_, "Adult - TroopHistory", {"ID", "Name", "TroopType", "DateFrom", "DateTo"}};
    Insert ledger_{file_,
                   "Finance-Records",
                   {"finAccount", "finDate", "finCleared", "finDepWith", "finNumber", "finPayee",
                    "finAmountD", "finAmountW", "finCategory", "finMemo"}};
    Insert calendar_{file_, "Calendar", {"caldate", "entry", "alarm"}};

    // The rowid of the last insert on this connection, read right after a personal row so that it
    // is that person's ID.
    long long lastId() const { return sqlite3_last_insert_rowid(file_); }

    void lists() {
        Insert troops(file_, "Troops", {"Name"});
        troops({std::string(kScaleTroop)});
        Insert patrols(file_, "Patrols", {"Name"});
        for (std::string_view patrol : kPatrols) {
            patrols({std::string(patrol)});
        }
        Insert groups(file_, "Groups", {"Name"});
        for (std::string_view group : kGroups) {
            groups({std::string(group)});
        }
        Insert accounts(file_, "Finance-Accounts", {"Name"});
        for (std::string_view account : kAccounts) {
            accounts({std::string(account)});
        }
    }

    void scout(int girl) {
        // Ages run from 7 to 14. Example, girl 13: age 12, middle initial N, patrol Otters, grade
        // 7, home phone (217) 555-1013.
        const int age = 7 + girl % 8;
        const std::string last = lastNameOf(girl);
        scoutPersonal_({std::string(kScaleTroop),
                        numbered("GS", 100000 + girl),
                        numbered("First", girl),
                        std::string(1, static_cast<char>('A' + girl % 26)),
                        last,
                        std::to_string(100 + girl % 900) + " Maple Street",
                        "Springfield",
                        "IL",
                        "62701",
                        "(217) 555-" + std::to_string(1000 + girl % 9000),
                        numbered("family", girl) + "@example.net",
                        iso(today_ - 365 * age - girl % 365),
                        iso(today_ - 365 * 2 - girl % 700),
                        iso(today_ - 365 * 3),
                        iso(today_ - 365),
                        pick(kPatrols, girl),
                        girl % 2 == 0 ? "Lincoln Elementary" : "Westwood Middle School",
                        std::to_string(age - 5),
                        "Jennifer " + last,
                        "(217) 555-0100",
                        "Dr. Helen Ward",
                        "(217) 555-0190",
                        girl % 6 == 0 ? "Peanuts" : "",
                        girl % 5 == 0 ? "Loves outdoor cooking." : "",
                        "Joined with her sister; helps the younger girls at meetings."});
        // Histories and awards must come right after the personal row; any insert in between would
        // change lastId.
        const long long id = lastId();
        histories(id, girl);
        awards(id, girl);
    }

    void histories(long long id, int girl) {
        for (int week = 1; week <= 4; ++week) {
            // Four weekly rows, with the third week marked No.
            attendance_({id, iso(today_ - 7 * week), week % 3 == 0 ? "No" : "Yes"});
        }
        dues_({id, iso(today_ - 180), numbered("", 1000 + girl % 9000), 25.0});
        // The modulo tests decide the optional rows: every fourth girl has non-dues money, every
        // fifth a patrol leader post, every third a scribe post and a hike, every second camping,
        // and every sixth service hours.
        if (girl % 4 == 0) {
            nonDues_({id, iso(today_ - 90), "0", 12.5, "Camp fee"});
        }
        scoutEvents_({id, iso(today_ - 120), "World Thinking Day"});
        if (girl % 5 == 0) {
            // A null DateTo leaves the post open.
            scoutPositions_({id, "Patrol Leader", iso(today_ - 200), nullptr});
        }
        if (girl % 3 == 0) {
            scoutPositions_({id, "Troop Scribe", iso(today_ - 600), iso(today_ - 300)});
        }
        scoutShots_({id, iso(today_ - 700), "Tetanus"});
        scoutGroups_({id, pick(kGroups, girl), girl % 5 == 0 ? "Leader" : "Member"});
        if (girl % 2 == 0) {
            camping_({id, iso(today_ - 150), "Camp Lakeview", "2", "Cabin camping"});
        }
        if (girl % 3 == 0) {
            hiking_({id, iso(today_ - 160), "Elm Creek Trail", "3 miles", ""});
        }
        if (girl % 6 == 0) {
            serviceHours_({id, iso(today_ - 40), "Food drive", 2.5, "Silver Award"});
        }
    }

    // The award's row, then its requirements: all of them dated when it is complete, half when not.
    void award(Insert& table, long long badgeType, long long id, const Award& award, int earned,
               bool complete, bool unawarded) {
        // Both branches are wrapped in Value because a string and nullptr have no common type; an
        // incomplete award gets no date.
        table({id, complete ? Value(iso(earned)) : Value(nullptr), award.name,
               complete ? "Complete" : "Incomplete", "", unawarded ? kYes : 0LL});
        requirements(badgeType, id, award, earned, complete);
    }

    void requirements(long long badgeType, long long id, const Award& award, int earned, bool complete) {
        // An incomplete award gets half its requirements, rounded down: 7 gives 3.
        const std::size_t count = complete ? award.requirements.size() : award.requirements.size() / 2;
        for (std::size_t r = 0; r < count; ++r) {
            const Requirement& requirement = award.requirements[r];
            // The dates run weekly up to the award: with count 3 they are earned - 21, earned - 14
            // and earned - 7.
            requirements_({id, award.id, requirement.number, badgeType,
                           iso(earned - 7 * static_cast<int>(count - r)), requirement.category});
        }
    }

    // Twenty awards: three bridges, six Try-Its, eight badges (the first of the catalogue for every girl), a
    // patch and two other awards. The last Try-It and badge are under way.
    void awards(long long id, int girl) {
        // start moves each girl's awards back by a further 0 to 299 days, so the dates spread
        // across the troop.
        const int start = today_ - 30 - girl % 300;
        const int bridgeDates[kBridgeSlotsEach] = {start - 1000, start - 600, start - 200};
        const bool thirdComplete = girl % 2 == 0;
        bridges_({id, iso(bridgeDates[0]), "Complete", iso(bridgeDates[1]), "Complete", iso(bridgeDates[2]),
                  thirdComplete ? "Complete" : "Incomplete"});
        for (int slot = 0; slot < kBridgeSlotsEach; ++slot) {
            // Bridge requirements take badge type 1; the first two bridges are always complete,
            // the third only for even-numbered girls.
            requirements(1, id, programme_.bridges[static_cast<std::size_t>(slot)], bridgeDates[slot],
                         slot < 2 || thirdComplete);
        }
        // Wraps the index over the list, so any girl number picks an award.
        const auto nth = [](const std::vector<Award>& awards, int index) -> const Award& {
            return awards[static_cast<std::size_t>(index) % awards.size()];
        };
        for (int k = 0; k < kTryItsEach; ++k) {
            // Try-Its are type 2 and 40 days apart; the last one (k = 5) is incomplete, and the
            // third is marked unawarded.
            award(tryIts_, 2, id, nth(programme_.tryIts, girl * 7 + k * 11), start - 900 + 40 * k,
                  k + 1 < kTryItsEach, k == 2);
        }
        const int otherBadges = static_cast<int>(programme_.badges.size()) - 1;
        for (int k = 0; k < kBadgesEach; ++k) {
            // k = 0 always takes the first badge; the others take 1 plus a value modulo the count
            // of other badges, so they never land on the first again. Example with 100 badges:
            // girl 2, k = 1 gives 1 + 23 % 99 = 24. The fourth badge is marked unawarded and the
            // last is incomplete.
            const int index = k == 0 ? 0 : 1 + (girl * 5 + k * 13) % otherBadges;
            award(badges_, 3, id, nth(programme_.badges, index), start - 500 + 40 * k, k + 1 < kBadgesEach,
                  k == 3);
        }
        // One complete patch of type 4, with all its requirements dated.
        award(patches_, 4, id, nth(programme_.patches, girl), start - 60, true, false);
        for (int k = 0; k < 2; ++k) {
            const Award& other = nth(programme_.otherAwards, girl + k);
            // Other awards get only their row, with no requirement rows.
            otherAwards_({id, iso(start - 20 * k), other.name, "Complete", "Helped at the day camp", 0LL});
        }
    }

    void adult(int person) {
        // Adults take the name numbers that follow the scouts'.
        const std::string last = lastNameOf(size_.scouts + person);
        adultPersonal_({std::string(kScaleTroop), numbered("AD", 5000 + person), numbered("Leader", person),
                        "", last, std::to_string(200 + person % 700) + " Oak Avenue", "Springfield", "IL",
                        "62702", "(217) 555-" + std::to_string(2000 + person % 8000), "(217) 555-0300",
                        numbered("leader", person) + "@example.org", iso(today_ - 365 * 40 - person % 3000),
                        static_cast<double>(1 + person % 12), iso(today_ - 400 - person % 500), ""});
        const long long id = lastId();
        adultPositions_({id, "Troop Leader", iso(today_ - 800), nullptr});
        for (int course = 0; course < 2; ++course) {
            adultTraining_({id, iso(today_ - 500 + 100 * course), numbered("Course ", course + 1), 3.0, ""});
        }
        adultEvents_({id, iso(today_ - 120), "World Thinking Day"});
        adultGroups_({id, pick(kGroups, person), "Adult Volunteer"});
        if (person % 3 == 0) {
            adultAwards_({id, iso(today_ - 330), "Appreciation Pin"});
        }
        troopHistory_({id, std::string(kScaleTroop), "Multi-level", iso(today_ - 800), nullptr});
    }

    void ledgerRow(int row) {
        const bool deposit = row % 3 == 0;
        // Example, row 3: a deposit of 5 + 111 + 0.75 = 116.75 into Troop Checking, dated three
        // days back, cleared because 3 % 7 is not 0, with no check number. Every fifth row goes to
        // Petty Cash, every seventh is uncleared, and the dates cycle over 3650 days.
        const double amount = 5.0 + (row * 37) % 500 + 0.25 * (row % 4);
        ledger_({pick(kAccounts, row % 5 == 0 ? 1 : 0), iso(today_ - row % 3650), row % 7 != 0 ? kYes : 0LL,
                 deposit ? "Deposit" : "Withdrawal", deposit ? "" : std::to_string(1000 + row),
                 "Craft Corner", deposit ? amount : 0.0, deposit ? 0.0 : amount,
                 deposit ? "Dues" : "Supplies", numbered("Entry ", row)});
    }
};

void run(sqlite3* file, const char* sql) {
    db::detail::execSql(file, sql);
}

}  // namespace

ScaleTroopSize scaledTo(int scouts) {
    const ScaleTroopSize full;
    const auto part = [&](int whole) {
        // Computed in long long, so the whole count times scouts cannot overflow int before the
        // division. Example, 500 scouts: 100 adults, 2000 ledger rows and 500 calendar days.
        return static_cast<int>(static_cast<long long>(whole) * scouts / full.scouts);
    };
    return {scouts, part(full.adults), part(full.ledgerRows), part(full.calendarDays)};
}

void fillScaleTroop(const std::filesystem::path& databaseFile, const ScaleTroopSize& size) {
    sqlite3* file = nullptr;
    // Opened read-write without the create flag, so the file must already exist with its tables.
    if (sqlite3_open_v2(databaseFile.c_str(), &file, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails; closing it frees that handle.
        sqlite3_close(file);
        throw std::runtime_error("cannot open " + databaseFile.string());
    }
    try {
        // Registered first, so this connection has the program's case-blind collation before any
        // statement runs.
        db::registerNoCaseCollation(file);
        // Syncing is turned off and everything goes into one transaction, which is committed once
        // at the end.
        run(file, "PRAGMA synchronous = OFF; BEGIN");
        // The Filler is a temporary, so it and its statements are gone before COMMIT runs or, on
        // an exception, before the catch closes the file.
        Filler(file, size).fill();
        run(file, "COMMIT");
    } catch (...) {
        // Closing with the transaction still open leaves nothing of the fill committed.
        sqlite3_close(file);
        throw;
    }
    sqlite3_close(file);
}

std::string lastNameOf(int person) {
    static const std::array<const char*, 8> stems = {"Smith", "O'Brien", "Garcia", "Nguyen",
                                                     "Kelly", "Brown",   "Zimmer", "Adams"};
    // Example: person 2 is Garcia followed by 2 * 7919 % 9973 = 5865, giving Garcia5865.
    return std::string(stems[static_cast<std::size_t>(person % 8)]) + std::to_string((person * 7919) % 9973);
}

}  // namespace bench
