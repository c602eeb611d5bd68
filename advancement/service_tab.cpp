/*
 * Builds one tab's controls from its spec, places them on its page and carries out the tab's
 * steps. The constructor makes one label and box per entry, LayOut positions them from the
 * constants below, and box finds an entry's box by field for the window's named references.
 * SelectScoutRows and OpenEditing prepare the tab at load; Add checks the entries and hands their
 * texts to AddOwnerRow with ResetEntries, and Remove hands over to RemoveCurrentOwnerRow.
 */
#include "advancement/service_tab.h"

#include <algorithm>

#include "advancement/service_tabs.h"
#include "members/history_owner.h"
#include "members/owner_rows.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "window_kit/normalize_date_text.h"

namespace quill {
namespace {

// Design positions on the tab control, in twips. The page starts below two rows of tabs: the nine captions
// take two rows on any screen.
constexpr double kTabWidth = 8760;
constexpr double kMargin = 120;
constexpr double kGridTop = 840;
constexpr double kGridHeight = 3000;
constexpr double kNarrowGridWidth = 5400;
constexpr double kButtonTop = 3930;
constexpr double kButtonWidth = 1815;
constexpr double kButtonHeight = 375;
constexpr double kLabelWidth = 1560;
constexpr double kBoxLeft = kMargin + kLabelWidth + 60;
constexpr double kDateWidth = 1935;
constexpr double kLineTops[] = {4410, 4830, 5250};  // the date's line, then the first and second lines
constexpr double kBoxHeight = 285;
constexpr double kLabelHeight = 255;

// Columns run ID, the date field, then each entry in spec order; for an hours tab that is ID,
// Date, Type, Hours, UsedTowards.
std::vector<forms::GridColumn> gridColumns(const ServiceTabSpec& spec) {
    std::vector<forms::GridColumn> columns = {{"ID", "ID", false, ""}, {"Date", spec.dateField, true, ""}};
    for (const ServiceEntrySpec& entry : spec.entries) {
        columns.push_back({entry.gridCaption, entry.field, true, ""});
    }
    return columns;
}

std::string labelName(const std::string& boxName) {
    return "lbl" + boxName.substr(3);  // "txtCampDays" -> "lblCampDays"
}

// None accepts any text, empty included, and the final return covers a value outside the three
// cases.
bool passes(EntryCheck check, const std::string& text) {
    switch (check) {
        case EntryCheck::Number:
            return runtime::isNumericText(text);
        case EntryCheck::NotEmpty:
            return !text.empty();
        case EntryCheck::None:
            return true;
    }
    return true;
}

}  // namespace

ServiceTab::ServiceTab(forms::Form* window, forms::TabControl& tabs, int page, const ServiceTabSpec& spec)
    : rows(window, spec.dataName),
      grid(window, spec.gridName),
      add(window, spec.addName),
      remove(window, spec.removeName),
      dateLabel(window, labelName(spec.dateBox)),
      date(window, spec.dateBox),
      spec_(spec) {
    // Sized first so that index i belongs to spec entry i whatever order the controls are made in.
    labels_.resize(spec.entries.size());
    boxes_.resize(spec.entries.size());
    // Made in the order they stand under the date, so that Tab walks them so.
    for (EntrySlot slot : {EntrySlot::BesideDate, EntrySlot::FirstLine, EntrySlot::SecondLine}) {
        // For an hours tab, whose entries are Type, Hours, UsedTowards, the boxes are made Hours,
        // Type, UsedTowards while staying at indexes 1, 0, 2.
        for (std::size_t i = 0; i < spec.entries.size(); ++i) {
            if (spec.entries[i].slot == slot) {
                labels_[i] = std::make_unique<forms::Label>(window, labelName(spec.entries[i].box));
                boxes_[i] = std::make_unique<forms::TextBox>(window, spec.entries[i].box);
            }
        }
    }
    LayOut(tabs, page);
}

void ServiceTab::LayOut(forms::TabControl& tabs, int page) {
    // A wide tab's grid is 8760 - 2 * 120 = 8520 wide, from 120 to 8640; a narrow one is 5400
    // wide, from 1680 to 7080, centred the same way.
    const double gridWidth = spec_.narrowGrid ? kNarrowGridWidth : kTabWidth - 2 * kMargin;
    const double left = (kTabWidth - gridWidth) / 2;
    const double right = left + gridWidth;
    rows.at(left, kButtonTop, kButtonWidth, kButtonHeight).hidden();
    grid.at(left, kGridTop, gridWidth, kGridHeight)
        .bind(rows)
        .caption(spec_.gridCaption)
        .columns(gridColumns(spec_))
        .onPage(tabs, page);
    add.at(left, kButtonTop, kButtonWidth, kButtonHeight)
        .caption("/\\ &Add /\\")
        .disabled()
        .onPage(tabs, page);
    // Right-aligned with the grid: 8640 - 1815 = 6825 on a wide tab.
    remove.at(right - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight)
        .caption("\\/ &Remove \\/")
        .disabled()
        .onPage(tabs, page);

    // The narrow tab sets its date label and box, then its entry, side by side under the grid.
    const double labelWidth = spec_.narrowGrid ? 600 : kLabelWidth;
    const double dateLeft = left + labelWidth + 60;
    dateLabel.at(left, kLineTops[0] + 30, labelWidth, kLabelHeight).caption("Date").onPage(tabs, page);
    date.at(dateLeft, kLineTops[0], kDateWidth, 315).onPage(tabs, page);
    for (std::size_t i = 0; i < spec_.entries.size(); ++i) {
        const ServiceEntrySpec& entry = spec_.entries[i];
        const int line = static_cast<int>(entry.slot);
        const double labelLeft = line == 0 ? dateLeft + kDateWidth + 240 : left;
        const double boxLeft = line == 0 ? labelLeft + (spec_.narrowGrid ? 1020 : 780) : kBoxLeft;
        const double boxWidth = line == 0 && !spec_.narrowGrid ? 1500 : right - boxLeft;
        labels_[i]
            ->at(labelLeft, kLineTops[line] + 30, boxLeft - labelLeft - 60, kLabelHeight)
            .caption(entry.label)
            .onPage(tabs, page);
        boxes_[i]
            ->at(boxLeft, kLineTops[line], boxWidth, kBoxHeight)
            .maxLength(entry.maxLength)
            .onPage(tabs, page);
    }
}

// Returns the first entry whose field matches, so each field name must appear once in a spec for
// its box to be reachable.
forms::TextBox& ServiceTab::box(std::string_view field) {
    for (std::size_t i = 0; i < spec_.entries.size(); ++i) {
        if (spec_.entries[i].field == field) {
            return *boxes_[i];
        }
    }
    runtime::raise(runtime::err::InvalidProcedureCall);
}

void ServiceTab::SelectScoutRows(const std::string& scoutIdText) {
    // The table name is bracketed because every table in the specs contains spaces and a hyphen.
    rows.SetRecordSource("Select * from [" + spec_.table +
                         "] WHERE ID = " + std::to_string(OwnerIdNumber(scoutIdText)) + " ORDER BY [" +
                         spec_.table + "]." + spec_.dateField);
    rows.Refresh();
}

void ServiceTab::OpenEditing() {
    grid.SetAllowUpdate(true);
    add.SetEnabled(true);
    remove.SetEnabled(true);
}

// The date first, then the tab's own entry; only the first that fails is reported.
bool ServiceTab::EntriesAccepted() {
    // Only emptiness is checked; the text is not parsed as a date.
    if (date.Text().empty()) {
        RefuseEntry("You need to enter a date", "Missing Field", date);
        return false;
    }
    for (std::size_t i = 0; i < spec_.entries.size(); ++i) {
        const ServiceEntrySpec& entry = spec_.entries[i];
        // Entries are checked in spec order; on an hours tab only Hours carries a check, so only
        // it can refuse.
        if (!passes(entry.check, boxes_[i]->Text())) {
            RefuseEntry(entry.refusal, entry.refusalTitle, *boxes_[i]);
            return false;
        }
    }
    return true;
}

void ServiceTab::Add(const std::string& scoutIdText) {
    if (!EntriesAccepted()) {
        return;
    }
    std::vector<EntryText> entries = {{spec_.dateField, date.Text()}};
    for (std::size_t i = 0; i < spec_.entries.size(); ++i) {
        entries.push_back({spec_.entries[i].field, boxes_[i]->Text()});
    }
    // Nothing is stored here; the date comes first, then each entry's field and text, and
    // ResetEntries is handed over for AddOwnerRow to run.
    AddOwnerRow(rows, grid, scoutIdText, entries, [this] { ResetEntries(); });
}

void ServiceTab::ResetEntries() {
    // Hours boxes return to "0"; an entry without its own resetText gets the spec's default.
    date.SetText(TodayDateText());
    for (std::size_t i = 0; i < spec_.entries.size(); ++i) {
        boxes_[i]->SetText(spec_.entries[i].resetText);
    }
}

void ServiceTab::Remove() {
    RemoveCurrentOwnerRow(rows, grid);
}

}  // namespace quill
