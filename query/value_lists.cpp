/*
 * Finds and reads the value list for a condition rule's item in the builder's query mode. Each
 * mode has a fixed table of items. readValueList walks that table for the first item equal to the
 * rule's. readList then either copies fixed words or opens QUILRY.MDB and reads one of three
 * things: a table's Name column, the fundraiser items, or every scout's list name. It closes the
 * database before it returns.
 */
#include "query/value_lists.h"

#include <span>
#include <string_view>

#include "platform/db/database.h"
#include "platform/db/sql_quote.h"
#include "platform/runtime/strings.h"
#include "query/query_kinds.h"

namespace query {

namespace {

// How readList gets a list's entries. The table and words fields of ValueList matter only for the
// sources that use them.
enum class Source {
    NamedTable,       // every Name of a pick list or named list
    Catalogue,        // every Name of an award catalogue, which must hold one
    Words,            // fixed words
    FundraiserItems,  // the items of the fundraiser, or of every fundraiser
    ScoutNames,       // every scout of every troop
};

// One item's value list. An item with no entry in its mode's table has no list, and readValueList
// returns an empty vector for it.
struct ValueList {
    std::string_view item;  // the rule's item; "" is the scouts' spare field
    Source source;
    std::string_view table = {};
    std::span<const std::string_view> words = {};
};

constexpr std::string_view kYesNo[] = {"Yes", "No"};
constexpr std::string_view kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr std::string_view kDepositWithdrawal[] = {"Deposit", "Withdrawal"};

using enum Source;

const ValueList kScoutLists[] = {
    {"Try-It", Catalogue, "Try-Its"},
    {"Proficiency Badge", Catalogue, "Badges"},
    {"Interest Project Patch", Catalogue, "Patches"},
    {"Other Award", Catalogue, "OtherAwards"},
    {"Bridge", Words, {}, bridgeNames()},
    {"Position Held", NamedTable, "TroopPositions"},
    {"Patrol", NamedTable, "Patrols"},
    {"Group/Project", NamedTable, "Groups"},
    {"", NamedTable, "Races"},
    {"Troop", NamedTable, "Troops"},
};

const ValueList kAdultLists[] = {
    {"Award", NamedTable, "AdultAwards"},
    {"Group/Project", NamedTable, "Groups"},
    {"Position", NamedTable, "AdultPositions"},
    {"Training Name", NamedTable, "AdultTraining"},
    {"Troop", NamedTable, "Troops"},
};

const ValueList kTroopInformationLists[] = {
    {"Annual Financial Report", Words, {}, kYesNo},
    {"Meeting Day", Words, {}, kDays},
};

const ValueList kFinanceLists[] = {
    {"Account", NamedTable, "Finance-Accounts"},
    {"Category", NamedTable, "Finance-Categories"},
    {"Cleared", Words, {}, kYesNo},
    {"Deposit/Withdrawal", Words, {}, kDepositWithdrawal},
};

// Kind 6 has no "Name (of Scout)" item, so its rules never ask for that list.
const ValueList kFundraiserLists[] = {
    {"Account", NamedTable, "Fundraiser-Accounts"},
    {"Item", FundraiserItems},
    {"Name (of Scout)", ScoutNames},
};

// The four fundraiser modes share one table. Any other mode gets an empty span, so every lookup in
// it comes back empty.
std::span<const ValueList> listsOf(QueryMode queryMode) {
    switch (queryMode) {
        case ScoutQuery:
            return kScoutLists;
        case AdultQuery:
            return kAdultLists;
        case TroopInformationQuery:
            return kTroopInformationLists;
        case FinanceQuery:
            return kFinanceLists;
        case GiveScoutQuery:
        case GiveStockQuery:
        case ReceiveScoutQuery:
        case FundraiserConditionQuery:
            return kFundraiserLists;
        default:
            return {};
    }
}

// Collects the Name column row by row, then closes the recordset. Only catalogues call MoveFirst,
// and that call is what makes an empty catalogue fail; an empty named table simply yields no
// names.
std::vector<std::string> namesOf(db::Recordset rows, bool mustHoldOne) {
    std::vector<std::string> names;
    if (mustHoldOne) {
        rows.MoveFirst();
    }
    for (; !rows.isEOF(); rows.MoveNext()) {
        names.push_back(rows.Fields("Name").text());
    }
    rows.Close();
    return names;
}

// Reads every row of the scouts' table, whatever the troop, in table order, and names each row
// with scoutListName.
std::vector<std::string> scoutNames(db::Recordset scouts) {
    std::vector<std::string> names;
    for (; !scouts.isEOF(); scouts.MoveNext()) {
        names.push_back(scoutListName(scouts.Fields("LastName").text(), scouts.Fields("FirstName").text(),
                                      scouts.Fields("MiddleName").text()));
    }
    scouts.Close();
    return names;
}

// Fixed words are copied without opening the database; for example, Cleared gives Yes and No.
// Every other source opens QUILRY.MDB for this one read and closes it again.
std::vector<std::string> readList(const ValueList& list, bool allAccounts, const std::string& activeAccount) {
    if (list.source == Words) {
        return {list.words.begin(), list.words.end()};
    }
    db::Database database = db::OpenDatabase("QUILRY.MDB");
    std::vector<std::string> values;
    switch (list.source) {
        case NamedTable:
        case Catalogue:
            values = namesOf(database.OpenRecordset(list.table), list.source == Catalogue);
            break;
        case FundraiserItems: {
            std::string select = "Select * from [Fundraiser-Items]";
            // Without allAccounts, only the active account's items are read. The account goes into
            // the WHERE text through sqlQuoted.
            if (!allAccounts) {
                select += " WHERE Account = " + db::sqlQuoted(activeAccount);
            }
            values = namesOf(database.OpenRecordset(select), false);
            break;
        }
        case ScoutNames:
            values = scoutNames(database.OpenRecordset("Scout - Personal"));
            break;
        // Words has already returned above, so it never reaches this case.
        case Words:
            break;
    }
    database.Close();
    return values;
}

}  // namespace

// The first list whose item equals the rule's item exactly wins. For example, FinanceQuery with
// the item Category reads the Name column of Finance-Categories. An item with no list, or a mode
// with no table, gives an empty vector.
std::vector<std::string> readValueList(QueryMode queryMode, const ConditionRule& rule, bool allAccounts,
                                       const std::string& activeAccount) {
    for (const ValueList& list : listsOf(queryMode)) {
        if (list.item == rule.item) {
            return readList(list, allAccounts, activeAccount);
        }
    }
    return {};
}

// Last name, a comma and a blank, the first name, then a blank and the middle name's first letter.
// Smith, Jane and Marie give "Smith, Jane M"; an empty middle name adds nothing.
std::string scoutListName(const std::string& lastName, const std::string& firstName,
                          const std::string& middleName) {
    std::string name = lastName + ", " + firstName;
    if (!middleName.empty()) {
        name += " " + runtime::Left(middleName, 1);
    }
    return name;
}

}  // namespace query
