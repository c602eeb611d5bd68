/*
 * Describes the tables a transfer touches. Each kind has a person table and a fixed, ordered list
 * of history tables. Each history table carries its owner column and groups of copied columns,
 * every group with a flag. A fixed list names all 30 tables of a transfer file. The history lists
 * are function statics built on their first call, so the spans handed out stay valid for the rest
 * of the program. Helper functions give the common shapes: owned by "ID", hours tables, award
 * tables and the Bridges table.
 */
#include "transfer/transfer_tables.h"

#include <array>

namespace quill {
namespace {

// A group with the flag false.
CopiedColumns always(std::vector<std::string_view> names) {
    return {std::move(names), false};
}

// A group with the flag true.
CopiedColumns whenGiven(std::vector<std::string_view> names) {
    return {std::move(names), true};
}

HistoryTable ownedBy(std::string_view name, std::vector<CopiedColumns> columns) {
    // Owner column "ID" and an empty fourth member; only the requirements table sets the fourth
    // member.
    return {name, "ID", std::move(columns), {}};
}

// The Cadette and Senior hours tables: a date, the type, hours when given, what they count towards.
HistoryTable hoursTable(std::string_view name, std::string_view dateColumn) {
    // Three groups: the date and Type, then Hours with the flag set, then UsedTowards.
    return ownedBy(name, {always({dateColumn, "Type"}), whenGiven({"Hours"}), always({"UsedTowards"})});
}

HistoryTable awardTable(std::string_view name) {
    return ownedBy(name, {always({"DateEarned", "Name", "Status", "Comments", "Unawarded"})});
}

HistoryTable bridgesTable() {
    // Five flagged groups, one per numbered set of date, status and unawarded columns, 1 to 5.
    return ownedBy("Scout - Bridges", {whenGiven({"DateEarned1", "Status1", "Unawarded1"}),
                                       whenGiven({"DateEarned2", "Status2", "Unawarded2"}),
                                       whenGiven({"DateEarned3", "Status3", "Unawarded3"}),
                                       whenGiven({"DateEarned4", "Status4", "Unawarded4"}),
                                       whenGiven({"DateEarned5", "Status5", "Unawarded5"})});
}

HistoryTable requirementsTable() {
    // The only table owned by ScoutID rather than ID, and the only one with a fourth member, which
    // holds Category.
    return {"Scout - Requirements",
            "ScoutID",
            {always({"BadgeID", "ReqID", "BadgeType", "DateEarned", "Category"})},
            {"Category"}};
}

const std::vector<HistoryTable>& scoutTables() {
    // This order is the order in which history is removed and copied and in which writers are
    // indexed. It is not alphabetical: the requirements stand between Positions and SenLeadership,
    // and the award tables and Bridges come after Shots.
    static const std::vector<HistoryTable> tables{
        ownedBy("Scout - Attendance", {always({"DateAtt", "Uniform"})}),
        hoursTable("Scout - CadLeadership", "DateCL"),
        hoursTable("Scout - CadSvcHours", "DateCSH"),
        hoursTable("Scout - CadTraining", "DateCT"),
        ownedBy("Scout - Camping", {always({"DateCamping", "Name", "Days", "Comments"})}),
        ownedBy("Scout - Dues", {always({"DateDues", "CheckNum", "Amount"})}),
        ownedBy("Scout - Events", {always({"DateEvent", "Name"})}),
        ownedBy("Scout - Groups", {always({"Name", "Position"})}),
        ownedBy("Scout - Hiking", {always({"DateHiking", "Name", "Distance", "Comments"})}),
        ownedBy("Scout - NonDuesMoney", {always({"DateNDM", "CheckNum", "Amount", "Comments"})}),
        ownedBy("Scout - Positions", {always({"Name", "DateFrom"}), whenGiven({"DateTo"})}),
        requirementsTable(),
        hoursTable("Scout - SenLeadership", "DateSL"),
        hoursTable("Scout - SenSvcHours", "DateSSH"),
        hoursTable("Scout - SenTraining", "DateST"),
        ownedBy("Scout - Shots", {always({"DateShot", "Name"})}),
        awardTable("Scout - TryIts"),
        awardTable("Scout - Badges"),
        awardTable("Scout - Patches"),
        awardTable("Scout - OtherAwards"),
        bridgesTable(),
    };
    return tables;
}

const std::vector<HistoryTable>& adultTables() {
    // Seven adult tables, all owned by ID; the training table has the same column shape as the
    // scout hours tables.
    static const std::vector<HistoryTable> tables{
        ownedBy("Adult - Training",
                {always({"DateTraining", "Name"}), whenGiven({"Hours"}), always({"UsedTowards"})}),
        ownedBy("Adult - Awards", {always({"DateAward", "Name"})}),
        ownedBy("Adult - Events", {always({"DateEvent", "Name"})}),
        ownedBy("Adult - Groups", {always({"Name", "Position"})}),
        ownedBy("Adult - Positions", {always({"Name", "DateFrom"}), whenGiven({"DateTo"})}),
        ownedBy("Adult - Shots", {always({"DateShot", "Name"})}),
        ownedBy("Adult - TroopHistory", {always({"Name", "TroopType", "DateFrom", "DateTo"})}),
    };
    return tables;
}

// The requirements stand after the Senior leadership table, out of alphabetical place.
constexpr std::array<std::string_view, 30> kTransferFileTables{
    "Scout - Attendance",    "Scout - Badges",       "Scout - Bridges",     "Scout - CadLeadership",
    "Scout - CadSvcHours",   "Scout - CadTraining",  "Scout - Camping",     "Scout - Dues",
    "Scout - Events",        "Scout - Groups",       "Scout - Hiking",      "Scout - NonDuesMoney",
    "Scout - OtherAwards",   "Scout - Patches",      "Scout - Personal",    "Scout - Positions",
    "Scout - SenLeadership", "Scout - Requirements", "Scout - SenSvcHours", "Scout - SenTraining",
    "Scout - Shots",         "Scout - TryIts",       "Adult - Awards",      "Adult - Events",
    "Adult - Groups",        "Adult - Personal",     "Adult - Positions",   "Adult - Shots",
    "Adult - Training",      "Adult - TroopHistory",
};

}  // namespace

std::string_view PersonTable(PersonKind kind) {
    // Any kind other than Scout gives the adult person table.
    return kind == PersonKind::Scout ? "Scout - Personal" : "Adult - Personal";
}

std::span<const HistoryTable> HistoryTables(PersonKind kind) {
    // Both lists are static, so the span stays valid after the call.
    return kind == PersonKind::Scout ? scoutTables() : adultTables();
}

std::span<const std::string_view> TransferFileTables() {
    // The 30 names are the 22 scout tables (21 history tables plus Scout - Personal) and the 8
    // adult ones (7 plus Adult - Personal).
    return kTransferFileTables;
}

}  // namespace quill
