/*
 * Holds the global update types for scouts and for adults and finds them by name. The helpers
 * build each UpdateType with its rule, its value fields and, for history rows, the table and
 * columns. scoutTypes and adultTypes keep their lists as function-local statics. Because of that,
 * the spans and pointers handed out stay valid for the rest of the program and can be kept in
 * requests. Every kind other than Adults uses the scout lists.
 */
#include "query/update_types.h"

#include <vector>

namespace quill {
namespace {

// A person-field type changes a column of the person's own row. fields defaults to empty, so types
// such as Mark or MakeActive show no value control.
UpdateType personField(std::string_view name, PersonChange change, UpdateFields fields = {}) {
    return {.name = name, .fields = fields, .rule = UpdateRule::PersonField, .change = change};
}

// row gives the history table, its date column, then the name, distance and comments columns,
// which prepareHistoryRow reads as row.table, row.date, row.name, row.distance and row.comments.
// An empty column name means the type writes nothing there.
UpdateType historyRow(std::string_view name, UpdateFields fields, HistoryColumns row) {
    return {.name = name, .fields = fields, .rule = UpdateRule::HistoryRow, .row = row};
}

// "Cadette Leadership" and its five kin: date, type, hours, used towards.
UpdateType hoursRow(std::string_view name, std::string_view typeCaption, std::string_view table,
                    std::string_view dateColumn) {
    // "Senior Training" gives table "Scout - SenTraining", date column DateST and columns Type,
    // Hours and UsedTowards. Its captions are "Service Date", "Type of Training", "Hours" and
    // "Used Towards", and the comments are limited to 50.
    return historyRow(name,
                      {.value = ValueControl::Date,
                       .valueCaption = "Service Date",
                       .nameCaption = typeCaption,
                       .distanceCaption = "Hours",
                       .commentsCaption = "Used Towards",
                       .commentsLimit = 50},
                      {table, dateColumn, "Type", "Hours", "UsedTowards"});
}

// Award types share one layout: a value list, Comments and the award fields. kind is passed on to
// FillRequirementDates and UpdateAwardRow.
UpdateType awardRow(std::string_view name, AwardKind kind, ValueList list) {
    return {.name = name,
            .fields = {.value = ValueControl::List,
                       .list = list,
                       .commentsCaption = "Comments",
                       .awardFields = true},
            .rule = UpdateRule::Award,
            .award = kind};
}

const std::vector<UpdateType>& scoutTypes() {
    // FindUpdateType returns the first entry whose name matches exactly, so a second entry with
    // the same name would never be found. Delete Record and Undelete Record only set or clear
    // Marked. Bridge and Requirement have their own rules, not Award.
    static const std::vector<UpdateType> types = {
        personField("Active (Make Scout Active)", PersonChange::MakeActive),
        historyRow("Attendance",
                   {.value = ValueControl::Date,
                    .valueCaption = "Date",
                    .nameCaption = "In Uniform",
                    .nameText = "Yes"},
                   {"Scout - Attendance", "DateAtt", "Uniform", "", ""}),
        {.name = "Bridge",
         .fields = {.value = ValueControl::List, .list = ValueList::Bridges, .awardFields = true},
         .rule = UpdateRule::Bridge,
         .award = AwardKind::Bridge},
        historyRow("Camp",
                   {.value = ValueControl::Date,
                    .valueCaption = "Camp Date",
                    .nameCaption = "Camp Name",
                    .distanceCaption = "Days",
                    .commentsCaption = "Comments",
                    .commentsLimit = 50},
                   {"Scout - Camping", "DateCamping", "Name", "Days", "Comments"}),
        hoursRow("Cadette Leadership", "Type of Leadership", "Scout - CadLeadership", "DateCL"),
        hoursRow("Cadette Service Hours", "Type of Service", "Scout - CadSvcHours", "DateCSH"),
        hoursRow("Cadette Training", "Type of Training", "Scout - CadTraining", "DateCT"),
        personField("Delete Record", PersonChange::Mark),
        historyRow("Dues",
                   {.value = ValueControl::Date,
                    .valueCaption = "Date",
                    .nameCaption = "Check Number",
                    .distanceCaption = "Amount"},
                   {"Scout - Dues", "DateDues", "CheckNum", "Amount", ""}),
        historyRow("Event",
                   {.value = ValueControl::Date, .valueCaption = "Event Date", .nameCaption = "Event Name"},
                   {"Scout - Events", "DateEvent", "Name", "", ""}),
        personField("Grade Advance", PersonChange::GradeAdvance),
        historyRow("Hike",
                   {.value = ValueControl::Date,
                    .valueCaption = "Hike Date",
                    .nameCaption = "Hike Name",
                    .distanceCaption = "Distance",
                    .commentsCaption = "Comments",
                    .commentsLimit = 50},
                   {"Scout - Hiking", "DateHiking", "Name", "Distance", "Comments"}),
        personField("Inactive (Make Scout Inactive)", PersonChange::MakeInactive),
        awardRow("Interest Project Patch", AwardKind::Patch, ValueList::Patches),
        historyRow("Non-Dues Money",
                   {.value = ValueControl::Date,
                    .valueCaption = "Date",
                    .nameCaption = "Check Number",
                    .distanceCaption = "Amount",
                    .commentsCaption = "Comments",
                    .commentsLimit = 100},
                   {"Scout - NonDuesMoney", "DateNDM", "CheckNum", "Amount", "Comments"}),
        awardRow("Other Award", AwardKind::OtherAward, ValueList::OtherAwards),
        personField("Patrol", PersonChange::Patrol,
                    {.value = ValueControl::List, .list = ValueList::Patrols}),
        awardRow("Proficiency Badge", AwardKind::Badge, ValueList::Badges),
        {.name = "Requirement",
         .fields = {.value = ValueControl::List,
                    .list = ValueList::Requirements,
                    .commentsCaption = "Comments",
                    .dateUpdated = true},
         .rule = UpdateRule::Requirement},
        hoursRow("Senior Leadership", "Type of Leadership", "Scout - SenLeadership", "DateSL"),
        hoursRow("Senior Service Hours", "Type of Service", "Scout - SenSvcHours", "DateSSH"),
        hoursRow("Senior Training", "Type of Training", "Scout - SenTraining", "DateST"),
        personField("Troop Change", PersonChange::Troop,
                    {.value = ValueControl::List, .list = ValueList::Troops}),
        awardRow("Try-It", AwardKind::TryIt, ValueList::TryIts),
        personField("Undelete Record", PersonChange::Unmark),
    };
    // The list is built on the first call and the same static vector is returned after that, so
    // pointers into it stay valid.
    return types;
}

const std::vector<UpdateType>& adultTypes() {
    // Adults have no bridge, requirement, patrol or grade types. Their "Award" is a history row in
    // "Adult - Awards", not a type with the Award rule.
    static const std::vector<UpdateType> types = {
        personField("Active (Make Adult Active)", PersonChange::MakeActive),
        historyRow("Award",
                   {.value = ValueControl::Date, .valueCaption = "Date", .nameCaption = "Award Name"},
                   {"Adult - Awards", "DateAward", "Name", "", ""}),
        personField("Delete Record", PersonChange::Mark),
        historyRow("Event",
                   {.value = ValueControl::Date, .valueCaption = "Event Date", .nameCaption = "Event Name"},
                   {"Adult - Events", "DateEvent", "Name", "", ""}),
        personField("Inactive (Make Adult Inactive)", PersonChange::MakeInactive),
        historyRow("Training",
                   {.value = ValueControl::Date,
                    .valueCaption = "Date",
                    .nameCaption = "Type of Training",
                    .distanceCaption = "Hours",
                    .commentsCaption = "Used Towards",
                    .commentsLimit = 50},
                   {"Adult - Training", "DateTraining", "Name", "Hours", "UsedTowards"}),
        personField("Troop Change", PersonChange::Troop,
                    {.value = ValueControl::List, .list = ValueList::Troops}),
        personField("Undelete Record", PersonChange::Unmark),
    };
    return types;
}

}  // namespace

// Every kind other than Adults maps to the scout table.
std::string PersonTable(GlobalUpdateKind kind) {
    return kind == GlobalUpdateKind::Adults ? "Adult - Personal" : "Scout - Personal";
}

std::span<const UpdateType> UpdateTypes(GlobalUpdateKind kind) {
    // The span views the static vector, so it stays valid after the call.
    return kind == GlobalUpdateKind::Adults ? adultTypes() : scoutTypes();
}

const UpdateType* FindUpdateType(GlobalUpdateKind kind, std::string_view name) {
    // A linear search with exact, case-sensitive matching. nullptr means no type has the name, and
    // PrepareUpdate and RunUpdate then write nothing.
    for (const UpdateType& type : UpdateTypes(kind)) {
        if (type.name == name) {
            return &type;
        }
    }
    return nullptr;
}

}  // namespace quill
