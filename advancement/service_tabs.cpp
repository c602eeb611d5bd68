/*
 * Describes the nine tabs as data: table, date field, control names and entries with their checks,
 * so ServiceTab needs no code of its own for each tab. Three builders cover the shapes, six hours
 * tabs, one events tab and two outing tabs, and ServiceTabSpecs keeps the finished descriptions in
 * one static array in page order.
 */
#include "advancement/service_tabs.h"

#include <utility>

namespace quill {
namespace {

// Box lengths: 50 characters for text entries, 10 for an Hours box.
constexpr int kTextLength = 50;
constexpr int kHoursLength = 10;

// One of the six hours tabs. The grid and data control are named after gridStem ("CadSvcHours"), the boxes
// and buttons after boxStem ("CadSvc"); kind names the Type box's label ("Service": "Type of Service").
ServiceTabSpec hoursTab(std::string caption, std::string table, std::string dateField,
                        const std::string& gridStem, const std::string& boxStem, std::string gridCaption,
                        const std::string& kind) {
    // For gridStem "CadSvcHours" and boxStem "CadSvc" this gives grdCadSvcHours, dcCadSvcHours,
    // txtCadSvcDate, cmdAddCadSvc and cmdRemoveCadSvc; the training and leadership tabs pass the
    // same stem twice. Entries are listed Type, Hours, UsedTowards, their grid column order, while
    // the slots put Hours beside the date, Type on the first line and UsedTowards on the second.
    // Only Hours is checked, as a number, and only it resets to "0".
    return {.caption = std::move(caption),
            .table = std::move(table),
            .dateField = std::move(dateField),
            .gridName = "grd" + gridStem,
            .gridCaption = std::move(gridCaption),
            .dataName = "dc" + gridStem,
            .dateBox = "txt" + boxStem + "Date",
            .addName = "cmdAdd" + boxStem,
            .removeName = "cmdRemove" + boxStem,
            .entries = {{.field = "Type",
                         .gridCaption = "Type",
                         .box = "txt" + boxStem + "Type",
                         .label = "Type of " + kind,
                         .maxLength = kTextLength,
                         .slot = EntrySlot::FirstLine},
                        {.field = "Hours",
                         .gridCaption = "Hours",
                         .box = "txt" + boxStem + "Hours",
                         .label = "Hours",
                         .maxLength = kHoursLength,
                         .slot = EntrySlot::BesideDate,
                         .check = EntryCheck::Number,
                         .refusal = "You entered an invalid hour amount",
                         .refusalTitle = "Invalid Entry",
                         .resetText = "0"},
                        {.field = "UsedTowards",
                         .gridCaption = "UsedTowards",
                         .box = "txt" + boxStem + "UsedTowards",
                         .label = "Used Towards",
                         .maxLength = kTextLength,
                         .slot = EntrySlot::SecondLine}}};
}

// A single Name entry beside the date, refused when empty under the same Missing Field title the
// date check uses, and a narrow grid, so the name box sits beside the date box under the grid.
ServiceTabSpec eventsTab() {
    return {.caption = "Events",
            .table = "Scout - Events",
            .dateField = "DateEvent",
            .gridName = "grdEvents",
            .gridCaption = "Events",
            .dataName = "dcEvents",
            .dateBox = "txtEventDate",
            .addName = "cmdAddEvent",
            .removeName = "cmdRemoveEvent",
            .entries = {{.field = "Name",
                         .gridCaption = "Name",
                         .box = "txtEventName",
                         .label = "Event Name",
                         .maxLength = kTextLength,
                         .slot = EntrySlot::BesideDate,
                         .check = EntryCheck::NotEmpty,
                         .refusal = "You need to enter an event name",
                         .refusalTitle = "Missing Field"}},
            .narrowGrid = true};
}

// "Camping" and "Hiking": a name, one free-text measure beside the date, comments; only the date is asked
// for.
ServiceTabSpec outingTab(std::string caption, std::string table, std::string dateField,
                         const std::string& stem, std::string gridCaption, const std::string& nameCaption,
                         const std::string& measure) {
    // One stem names everything: "Camp" gives grdCamp, dcCamp, txtCampDate and cmdAddCamp. The
    // measure is the field name, grid caption, label and box suffix at once, so "Days" writes the
    // Days field through txtCampDays, labelled by lblCampDays.
    return {.caption = std::move(caption),
            .table = std::move(table),
            .dateField = std::move(dateField),
            .gridName = "grd" + stem,
            .gridCaption = std::move(gridCaption),
            .dataName = "dc" + stem,
            .dateBox = "txt" + stem + "Date",
            .addName = "cmdAdd" + stem,
            .removeName = "cmdRemove" + stem,
            .entries = {{.field = "Name",
                         .gridCaption = nameCaption,
                         .box = "txt" + stem + "Name",
                         .label = nameCaption,
                         .maxLength = kTextLength,
                         .slot = EntrySlot::FirstLine},
                        {.field = measure,
                         .gridCaption = measure,
                         .box = "txt" + stem + measure,
                         .label = measure,
                         .maxLength = kTextLength,
                         .slot = EntrySlot::BesideDate},
                        {.field = "Comments",
                         .gridCaption = "Comments",
                         .box = "txt" + stem + "Comments",
                         .label = "Comments",
                         .maxLength = kTextLength,
                         .slot = EntrySlot::SecondLine}}};
}

}  // namespace

const std::array<ServiceTabSpec, kServiceTabCount>& ServiceTabSpecs() {
    // A function-local static, built once on first use; ServiceTab keeps a reference to its
    // element, which stays valid because the array lives until the program ends. Index i is page i
    // and the ith entry of the window's Tabs().
    static const std::array<ServiceTabSpec, kServiceTabCount> tabs = {
        hoursTab("Cad Service Hours", "Scout - CadSvcHours", "DateCSH", "CadSvcHours", "CadSvc",
                 "Cadette Service Hours", "Service"),
        hoursTab("Cad Training", "Scout - CadTraining", "DateCT", "CadTraining", "CadTraining",
                 "Cadette Training Information", "Training"),
        hoursTab("Cad Leadership", "Scout - CadLeadership", "DateCL", "CadLeadership", "CadLeadership",
                 "Cadette Leadership Activities Information", "Leadership"),
        hoursTab("Sen Service Hours", "Scout - SenSvcHours", "DateSSH", "SenSvcHours", "SenSvc",
                 "Senior Service Hours", "Service"),
        hoursTab("Sen Training", "Scout - SenTraining", "DateST", "SenTraining", "SenTraining",
                 "Senior Training Information", "Training"),
        hoursTab("Sen Leadership", "Scout - SenLeadership", "DateSL", "SenLeadership", "SenLeadership",
                 "Senior Leadership Activities Information", "Leadership"),
        eventsTab(),
        outingTab("Camping", "Scout - Camping", "DateCamping", "Camp", "Camping Information", "Camp Name",
                  "Days"),
        outingTab("Hiking", "Scout - Hiking", "DateHiking", "Hiking", "Hiking Information", "Hike Name",
                  "Distance"),
    };
    return tabs;
}

}  // namespace quill
