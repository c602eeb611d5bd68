/*
 * Drives one record window through browse and edit mode: the window's handlers call Add or Modify
 * to enter edit mode, then Save or Cancel to leave it, while ShowMode flips the command sets, the
 * navigation bar, the find list and the bound boxes together. The editing_ flag that ShowMode sets
 * is what Unload and Refresh test to drop a pending edit first. The bound boxes are gathered from
 * the window's controls on the first mode change and kept. Each handler runs its steps through a
 * CarryOn, so a failure is reported once at the end with ReportErrorEncountered.
 */
#include "window_kit/record_window.h"

#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/ask.h"
#include "window_kit/error_encountered.h"
#include "window_kit/record_rows.h"
#include "window_kit/window_sizing.h"

namespace quill {

RecordWindow::RecordWindow(forms::Form& window, RecordWindowControls controls, RecordWindowSteps steps)
    : window_(window), controls_(std::move(controls)), steps_(std::move(steps)) {}

void RecordWindow::Load() {
    sizeWindowOnLoad(window_);
}

// A window closed while editing drops the pending add or edit, as Cancel does.
void RecordWindow::Unload() {
    if (editing_) {
        runtime::CarryOn steps;
        // The drop runs in its own CarryOn, so a failure of it is recorded and reported, and the
        // window's size is stored either way.
        steps.step([this] { DropPendingEdit(controls_.rows); });
        ReportErrorEncountered(steps);
    }
    storeWindowSizeOnUnload(window_);
}

void RecordWindow::ShowTitle() {
    if (MarkedBoxSet(controls_.marked.Text())) {
        window_.SetCaption(steps_.baseTitle() + kMarkedSuffix);
        controls_.deleteCommand.SetCaption("&Undelete");
    } else {
        window_.SetCaption(steps_.baseTitle());
        controls_.deleteCommand.SetCaption("&Delete");
    }
}

void RecordWindow::EnterEditMode() {
    ShowMode(true);
}

void RecordWindow::LeaveEditMode() {
    ShowMode(false);
}

// Edit mode opens the boxes and the edit commands and closes the browse commands, the navigation bar and the
// find list; browse mode the other way round.
void RecordWindow::ShowMode(bool editing) {
    // editing_ is set before anything else, so InEditMode already gives the new mode while the
    // rest of ShowMode and modeShown run.
    editing_ = editing;
    for (forms::CommandButton* command : controls_.browseCommands) {
        // With CommandSwap::Show a command is hidden or shown; with Enable it stays in place and
        // is only opened or closed. The browse commands always get the opposite of the edit
        // commands.
        if (controls_.swap == CommandSwap::Show) {
            command->SetVisible(!editing);
        } else {
            command->SetEnabled(!editing);
        }
    }
    for (forms::CommandButton* command : controls_.editCommands) {
        if (controls_.swap == CommandSwap::Show) {
            command->SetVisible(editing);
        } else {
            command->SetEnabled(editing);
        }
    }
    // Closing the data control closes its navigation bar, so no move can carry a pending edit into
    // another row.
    controls_.rows.SetEnabled(!editing);
    if (controls_.findList != nullptr) {
        controls_.findList->SetEnabled(!editing);
    }
    for (forms::Control* field : ClosedInBrowseMode()) {
        field->SetEnabled(editing);
    }
    for (forms::TextBox* box : LockedInBrowseMode()) {
        box->SetLocked(!editing);
    }
    // Only leaving edit mode redraws the title; the window's own modeShown runs last, after the
    // shared steps.
    if (!editing) {
        ShowTitle();
    }
    steps_.modeShown(editing);
}

const std::vector<forms::Control*>& RecordWindow::ClosedInBrowseMode() {
    ReadEditFields();
    return closedInBrowse_;
}

const std::vector<forms::TextBox*>& RecordWindow::LockedInBrowseMode() {
    ReadEditFields();
    return lockedInBrowse_;
}

// Read once the window's design is complete: every shown control bound to the data control.
void RecordWindow::ReadEditFields() {
    if (fieldsRead_) {
        return;
    }
    // The flag is set before the loop, so the controls are read only once: a control hidden, shown
    // or rebound after the first mode change is not sorted again.
    fieldsRead_ = true;
    for (forms::Control* control : window_.Controls()) {
        const forms::Bound* bound = control->asBound();
        if (bound == nullptr || bound->DataSource() != &controls_.rows || !control->Visible()) {
            continue;
        }
        auto* box =
            control->Kind() == forms::ControlKind::TextBox ? static_cast<forms::TextBox*>(control) : nullptr;
        if (box != nullptr && box->Locked()) {
            lockedInBrowse_.push_back(box);
        } else {
            closedInBrowse_.push_back(control);
        }
    }
}

void RecordWindow::FindListClick() {
    if (controls_.findList == nullptr || controls_.findList->Text().empty()) {
        return;
    }
    runtime::CarryOn steps;
    steps.step([this] { FindRowOfEntry(controls_.rows, controls_.findList->Text()); });
    // The entry is cleared whether or not the search worked.
    controls_.findList->SetText("");
    ReportErrorEncountered(steps);
}

bool RecordWindow::Add(runtime::CarryOn& steps) {
    // Edit mode is entered before AddNew, so the boxes are already open when the window writes the
    // new row's defaults afterwards.
    steps.step([this] { EnterEditMode(); });
    const bool added = steps.step([this] { controls_.rows.Recordset().AddNew(); });
    // The 1 tells Save to move to the last row after storing.
    NewRecordFlag = 1;
    return added;
}

// With no rows, stays in browse mode.
void RecordWindow::Modify(runtime::CarryOn& steps) {
    // noRows starts true, so a HasNoRows step that fails counts as no rows: Modify stays in browse
    // mode, with the failure left in the caller's steps.
    bool noRows = true;
    steps.step([this, &noRows] { noRows = HasNoRows(controls_.rows); });
    if (noRows) {
        return;
    }
    steps.step([this] { EnterEditMode(); });
    EditCurrentRow(controls_.rows, steps);
    NewRecordFlag = 0;
}

void RecordWindow::Save() {
    // A refusal stores nothing and keeps edit mode.
    if (!steps_.entriesPass()) {
        return;
    }
    runtime::CarryOn steps;
    steps_.beforeStore();
    // On a failed store, storeFailed puts back what was typed and the window stays in edit mode,
    // so the user can correct the entries and save again.
    if (!steps.step([this] { controls_.rows.UpdateRecord(); })) {
        steps_.storeFailed();
        ReportErrorEncountered(steps);
        return;
    }
    // afterStore runs only after UpdateRecord worked and before edit mode ends; its failures join
    // the same steps and are reported with the rest.
    steps_.afterStore(steps);
    LeaveEditMode();
    if (NewRecordFlag == 1) {
        // A row added since the rows were read stands last until they are read again.
        steps.step([this] { controls_.rows.Recordset().MoveLast(); });
    }
    // The find list is refilled after every store that worked, so it lists a new or renamed row.
    steps_.fillFindList();
    ReportErrorEncountered(steps);
}

void RecordWindow::Cancel() {
    runtime::CarryOn steps;
    LeaveEditMode();
    steps.step([this] { DropPendingEdit(controls_.rows); });
    // The title names the row shown again, not what was typed.
    ShowTitle();
    ReportErrorEncountered(steps);
}

void RecordWindow::Delete() {
    runtime::CarryOn steps;
    bool noRows = true;
    // As in Modify, a failed HasNoRows counts as no rows; here the failure is reported at once,
    // since Delete owns its steps.
    steps.step([this, &noRows] { noRows = HasNoRows(controls_.rows); });
    if (noRows) {
        ReportErrorEncountered(steps);
        return;
    }
    // Only a Yes answer toggles the mark; No leaves the mark and the title as they were.
    if (Ask("Are You Sure?", forms::vbYesNo, controls_.deleteBoxTitle) == forms::vbYes) {
        steps.step([this] { ToggleMarked(controls_.rows, controls_.marked); });
        // ShowTitle reads the Marked box that ToggleMarked wrote, so the title and the Delete
        // command's caption flip together; after a failed store the box again shows the stored
        // mark.
        ShowTitle();
    }
    ReportErrorEncountered(steps);
}

// While editing, the pending add or edit is dropped first, as Cancel does.
void RecordWindow::Refresh() {
    runtime::CarryOn steps;
    if (editing_) {
        LeaveEditMode();
        steps.step([this] { DropPendingEdit(controls_.rows); });
    }
    // The rows are read again even when the drop failed, since CarryOn records a failure and goes
    // on to the next step.
    steps.step([this] { controls_.rows.Refresh(); });
    ReportErrorEncountered(steps);
}

}  // namespace quill
