/*
 * Holds one constant rule table per query mode and answers lookups against it. rulesOf picks the
 * table; findConditionRule and itemsOf walk it in declared order, so the first rule whose caption
 * matches wins and the item list keeps that same order. The one rule with an empty item takes its
 * caption from the caller's spareField at each lookup. quantifiersOf and takesDate read only a
 * rule's form and its contains flag.
 */
#include "query/condition_rules.h"

#include <span>

#include "query/query_kinds.h"

namespace query {

namespace {

using enum ConditionForm;

// Rules are matched in this order. With spareField "Hobby", looking up "Hobby" reaches the
// empty-item rule, which tests column Race. If the setting read "Patrol", the earlier Patrol rule
// would be found first.
constexpr ConditionRule kScoutRules[] = {
    {"Try-It", CompletedAward, "Scout - TryIts", "", false},
    {"Proficiency Badge", CompletedAward, "Scout - Badges", "", false},
    {"Interest Project Patch", CompletedAward, "Scout - Patches", "", false},
    {"Other Award", CompletedAward, "Scout - OtherAwards", "", false},
    {"Bridge", Bridge, "Scout - Bridges", "", false},
    {"Birthday", ComparedDateInParens, "Scout - Personal", "Birthday", false},
    {"Event Name", NamedRowTight, "Scout - Events", "Name", true},
    {"Camp Name", NamedRowTight, "Scout - Camping", "Name", true},
    {"Hike Name", NamedRowTight, "Scout - Hiking", "Name", true},
    {"Position Held", NamedRowTight, "Scout - Positions", "Name", true},
    {"Patrol", ColumnDoubleQuoted, "Scout - Personal", "Patrol", false},
    {"Group/Project", NamedRowDoubleQuoted, "Scout - Groups", "Name", true},
    {"Non-Dues Money", NamedRowSpaced, "Scout - NonDuesMoney", "Comments", true},
    {"Attendance", DatedRow, "Scout - Attendance", "DateAtt", false},
    {"Dues Date", DatedRow, "Scout - Dues", "DateDues", false},
    {"", ColumnDoubleQuoted, "Scout - Personal", "Race", true},
    {"Vehicle (Capacity)", Vehicle, "Scout - Personal", "", false},
    {"Troop", ColumnDoubleQuoted, "Scout - Personal", "Troop", false},
};

// Among the adult history items, only "Troop (History)" offers no Contains.
constexpr ConditionRule kAdultRules[] = {
    {"Position", NamedRowSpaced, "Adult - Positions", "Name", true},
    {"Training Name", NamedRowSpaced, "Adult - Training", "Name", true},
    {"Award", NamedRowSpaced, "Adult - Awards", "Name", true},
    {"Birthday", ComparedDateInParens, "Adult - Personal", "Birthday", false},
    {"Years in Scouting (Consecutive)", ComparedNumber, "Adult - Personal", "YISC", false},
    {"Years in Scouting (Total)", ComparedNumber, "Adult - Personal", "YIST", false},
    {"Years as a Leader", ComparedNumber, "Adult - Personal", "YAL", false},
    {"Last Fingerprint Date", ComparedDate, "Adult - Personal", "LastFingerprintDate", false},
    {"Event Name", NamedRowSpaced, "Adult - Events", "Name", true},
    {"Group/Project", NamedRowDoubleQuoted, "Adult - Groups", "Name", true},
    {"Troop (History)", NamedRowDoubleQuoted, "Adult - TroopHistory", "Name", false},
    {"Vehicle (Capacity)", Vehicle, "Adult - Personal", "", false},
    {"Troop", ColumnDoubleQuoted, "Adult - Personal", "Troop", false},
};

// This table and the finance and fundraiser tables below use no sub-select forms; each rule tests
// a column of the queried row itself.
constexpr ConditionRule kTroopInformationRules[] = {
    {"Meeting Day", ColumnDoubleQuoted, "Troop Information", "MeetingDay", false},
    {"Annual Financial Report", ColumnYesNo, "Troop Information", "Financial", false},
    {"Location", ColumnSingleSpaced, "Troop Information", "Location", true},
    {"Comments", ColumnSingleSpaced, "Troop Information", "Comments", true},
};

constexpr ConditionRule kFinanceRules[] = {
    {"Check Number", ColumnSingleTight, "Finance-Records", "finNumber", false},
    {"Cleared", ColumnYesNo, "Finance-Records", "finCleared", false},
    {"Deposit/Withdrawal", ColumnSingleTight, "Finance-Records", "finDepWith", false},
    {"Payee", ColumnDoubleQuoted, "Finance-Records", "finPayee", true},
    {"Category", ColumnDoubleQuoted, "Finance-Records", "finCategory", true},
    {"Amount", Amount, "Finance-Records", "", false},
    {"Memo", ColumnSingleSpaced, "Finance-Records", "finMemo", true},
    {"Account", ColumnSingleTight, "Finance-Records", "finAccount", false},
    {"Date", ComparedDate, "Finance-Records", "finDate", false},
};

// The same item can take a different form per table: Comment is single-quoted and spaced here, but
// double-quoted for ReceiveScout.
constexpr ConditionRule kGiveScoutRules[] = {
    {"Name (of Scout)", ColumnSingleSpaced, "Fundraiser-GiveScout", "Name", true},
    {"Item", ColumnDoubleQuoted, "Fundraiser-GiveScout", "Item", true},
    {"Comment", ColumnSingleSpaced, "Fundraiser-GiveScout", "Comment", true},
    {"Account", ColumnSingleTight, "Fundraiser-GiveScout", "Account", false},
    {"Date", ComparedDate, "Fundraiser-GiveScout", "DateGiveScout", false},
};

constexpr ConditionRule kGiveStockRules[] = {
    {"Item", ColumnDoubleQuoted, "Fundraiser-GiveStock", "Item", true},
    {"Comment", ColumnSingleSpaced, "Fundraiser-GiveStock", "Comment", true},
    {"Account", ColumnSingleTight, "Fundraiser-GiveStock", "Account", false},
    {"Date", ComparedDate, "Fundraiser-GiveStock", "DateGiveStock", false},
};

constexpr ConditionRule kReceiveScoutRules[] = {
    {"Name (of Scout)", ColumnDoubleQuoted, "Fundraiser-ReceiveScout", "Name", true},
    {"Item", ColumnDoubleQuoted, "Fundraiser-ReceiveScout", "Item", true},
    {"Comment", ColumnDoubleQuoted, "Fundraiser-ReceiveScout", "Comment", true},
    {"Account", ColumnSingleTight, "Fundraiser-ReceiveScout", "Account", false},
    {"Date", ComparedDate, "Fundraiser-ReceiveScout", "DateReceiveScout", false},
};

// The fundraiser window appends this condition to a SELECT over each of its three tables, so it names the
// column alone.
constexpr ConditionRule kFundraiserConditionRules[] = {
    {"Account", ColumnSingleTight, "", "Account", false},
};

// A mode with no table, or any value outside the listed ones, gives an empty span, so
// findConditionRule finds nothing and itemsOf returns an empty list.
std::span<const ConditionRule> rulesOf(QueryMode queryMode) {
    switch (queryMode) {
        case ScoutQuery:
            return kScoutRules;
        case AdultQuery:
            return kAdultRules;
        case TroopInformationQuery:
            return kTroopInformationRules;
        case FinanceQuery:
            return kFinanceRules;
        case GiveScoutQuery:
            return kGiveScoutRules;
        case GiveStockQuery:
            return kGiveStockRules;
        case ReceiveScoutQuery:
            return kReceiveScoutRules;
        case FundraiserConditionQuery:
            return kFundraiserConditionRules;
        default:
            return {};
    }
}

}  // namespace

std::optional<ConditionRule> findConditionRule(QueryMode queryMode, std::string_view item,
                                               std::string_view spareField) {
    // An empty item returns at once, so it never matches the spare rule, even when spareField is
    // also empty.
    if (item.empty()) {
        return std::nullopt;
    }
    for (const ConditionRule& rule : rulesOf(queryMode)) {
        // The caption is resolved on every call, so a changed spare-field setting takes effect on
        // the next lookup without touching the tables.
        const std::string_view caption = rule.item.empty() ? spareField : rule.item;
        if (caption == item) {
            // The returned copy keeps item empty for the spare rule; its caption exists only in
            // the caller's spareField.
            return rule;
        }
    }
    return std::nullopt;
}

std::vector<std::string> itemsOf(QueryMode queryMode, std::string_view spareField) {
    std::vector<std::string> items;
    for (const ConditionRule& rule : rulesOf(queryMode)) {
        // The spare field keeps its table position, so each index in the returned list matches the
        // rule at that index.
        items.emplace_back(rule.item.empty() ? spareField : rule.item);
    }
    return items;
}

// For example, scout "Event Name" gives "=", "<>", "Contains", and "Birthday" gives "=", "<>",
// "<", ">". A rule with both flags would list Contains before the comparisons.
std::vector<std::string> quantifiersOf(const ConditionRule& rule) {
    std::vector<std::string> quantifiers = {"=", "<>"};
    if (rule.hasContains) {
        quantifiers.emplace_back("Contains");
    }
    // Vehicle offers < and > like the date and number forms. DatedRow does not, even though
    // takesDate is true for it.
    const bool compares = rule.form == ComparedDate || rule.form == ComparedDateInParens ||
                          rule.form == ComparedNumber || rule.form == Vehicle;
    if (compares) {
        quantifiers.emplace_back("<");
        quantifiers.emplace_back(">");
    }
    return quantifiers;
}

bool takesDate(const ConditionRule& rule) {
    return rule.form == ComparedDate || rule.form == ComparedDateInParens || rule.form == DatedRow;
}

std::span<const std::string_view> bridgeNames() {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::string_view kBridges[] = {
        "Bridge to Brownie", "Bridge to Junior", "Bridge to Cadette", "Bridge to Senior", "Bridge to Adult"};
    return kBridges;
}

std::string_view personTableOf(QueryMode queryMode) {
    // Only AdultQuery yields the adult table; every other mode, finance and fundraiser included,
    // yields the scout table.
    return queryMode == AdultQuery ? "Adult - Personal" : "Scout - Personal";
}

}  // namespace query
