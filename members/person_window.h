#pragma once
// The record-window steps the scout and adult windows share: the title and Delete caption, browse and edit
// modes, the name list jump, Add, Modify, Save, Cancel, Delete, Go, the Enter/Ctrl+E key, Refresh and
// closing. Each window keeps its handlers and calls these on itself and its data control. A window reached
// here names the boxes and commands both windows have, and makes PersonWindow a friend for its BaseTitle and
// SetEditFieldsOpen.
#include <initializer_list>
#include <span>

#include "members/person_edits.h"
#include "members/person_rows.h"
#include "members/person_title.h"
#include "members/sections.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/carry_on.h"
#include "shell/error_encountered.h"
#include "shell/shared_state.h"
#include "shell/window_sizing.h"

namespace quill {

template <class Window>
class PersonWindow {
  public:
    PersonWindow(Window& window, forms::DataControl& people) : window_(window), people_(people) {}

    // The title rule: the names as the boxes show them, and the deletion mark.
    void ShowTitle() {
        if (MarkedBoxSet(window_.Marked.Text())) {
            window_.SetCaption(window_.BaseTitle() + kMarkedSuffix);
            window_.cmdDelete.SetCaption("&Undelete");
        } else {
            window_.SetCaption(window_.BaseTitle());
            window_.cmdDelete.SetCaption("&Delete");
        }
    }

    // Edit mode opens the boxes and the commands of editing (Save, Cancel and the window's own) and closes
    // the browse commands, the data control and the name list; browse mode the other way round.
    void EnterEditMode(std::initializer_list<forms::CommandButton*> editCommands) {
        SetBrowseCommandsOpen(false, editCommands);
        shared().EditMode = true;
        window_.SetCaption(window_.BaseTitle() + kEditModeSuffix);
        SetBrowseOpen(false);
        window_.Indentification.SetFocus();
    }

    void LeaveEditMode(std::initializer_list<forms::CommandButton*> editCommands) {
        SetBrowseCommandsOpen(true, editCommands);
        shared().EditMode = false;
        window_.SetCaption(window_.BaseTitle());
        SetBrowseOpen(true);
    }

    void FindNamed() {
        if (window_.cmbNames.Text().empty()) {
            return;
        }
        runtime::CarryOn steps;
        steps.step([this] { FindPersonOfEntry(people_, window_.cmbNames.Text()); });
        window_.cmbNames.SetText("");
        ReportErrorEncountered(steps);
    }

    // Opens a new row with the defaults both windows put in; returns whether the row was added, so the window
    // can add its own defaults. Reports nothing: the window reports after its own steps.
    bool AddRow(runtime::CarryOn& steps) {
        steps.step([this] { window_.EnterEditMode(); });
        // The defaults go into the new row only: without one they would land in the row shown.
        const bool added = steps.step([this] { people_.Recordset().AddNew(); });
        if (added) {
            window_.Troop.SetText(shared().CurrentTroop);
            window_.City.SetText(window_.DefaultCity);
            window_.State.SetText(window_.DefaultState);
            window_.Zip.SetText(window_.DefaultZip);
            window_.HomePhone.SetText(window_.DefaultAreaCode);
            window_.WorkPhone.SetText(window_.DefaultAreaCode);
        }
        window_.NewRecordFlag = 1;
        return added;
    }

    // Opens the current row for editing; with no rows, does nothing more. Reports nothing.
    void ModifyRow(runtime::CarryOn& steps) {
        bool noRows = true;
        steps.step([this, &noRows] { noRows = HasNoRows(people_); });
        if (noRows) {
            return;
        }
        steps.step([this] { window_.EnterEditMode(); });
        EditCurrentRow(people_, steps);
        window_.NewRecordFlag = 0;
    }

    // Stores first: a store that fails keeps the window in edit mode with what was typed, and reports.
    void Save() {
        if (!PersonEntriesPass(window_.FirstName, window_.LastName, window_.VCapacity1, window_.VCapacity2)) {
            return;
        }
        runtime::CarryOn steps;
        if (!steps.step([this] { people_.UpdateRecord(); })) {
            ReportErrorEncountered(steps);
            return;
        }
        window_.LeaveEditMode();
        ShowTitle();
        if (window_.NewRecordFlag == 1) {
            // A row added since the rows were read stands last until they are read again.
            steps.step([this] { people_.Recordset().MoveLast(); });
        }
        window_.LoadNameList();
        ReportErrorEncountered(steps);
    }

    void Cancel() {
        runtime::CarryOn steps;
        window_.LeaveEditMode();
        steps.step([this] { DropPendingEdit(people_); });
        // The title names the row shown again, not what was typed.
        ShowTitle();
        ReportErrorEncountered(steps);
    }

    void Delete() {
        runtime::CarryOn steps;
        bool noRows = true;
        steps.step([this, &noRows] { noRows = HasNoRows(people_); });
        if (noRows) {
            ReportErrorEncountered(steps);
            return;
        }
        shared().MsgAnswer = forms::MsgBox("Are You Sure?", forms::vbYesNo, "Delete");
        if (shared().MsgAnswer == forms::vbYes) {
            steps.step([this] { ToggleMarked(people_, window_.Marked); });
            ShowTitle();
        }
        ReportErrorEncountered(steps);
    }

    // The window opened reads the person's ID and names from the boxes, and EditMode as this window left it.
    void Go(int personKind, std::span<const Section> sections) {
        if (window_.ID.Text().empty()) {
            return;
        }
        shared().PersonKind = personKind;
        runtime::CarryOn steps;
        steps.step([this, sections] { OpenSection(sections, window_.cmbGo.Text()); });
        ReportErrorEncountered(steps);
    }

    // Enter and Ctrl+E modify the person shown; while editing they are ordinary keys of the box.
    void KeyPress(int keyAscii) {
        if (!window_.InEditMode() && (keyAscii == kEnter || keyAscii == kCtrlE)) {
            window_.cmdModify_Click();
        }
    }

    // While editing, the pending add or edit is dropped first, as Cancel does.
    void Refresh() {
        runtime::CarryOn steps;
        if (window_.InEditMode()) {
            window_.LeaveEditMode();
            steps.step([this] { DropPendingEdit(people_); });
        }
        steps.step([this] { people_.Refresh(); });
        ReportErrorEncountered(steps);
    }

    // A window closed while editing drops the pending add or edit, as Cancel does.
    void Unload() {
        if (window_.InEditMode()) {
            runtime::CarryOn steps;
            steps.step([this] { DropPendingEdit(people_); });
            ReportErrorEncountered(steps);
        }
        storeWindowSizeOnUnload(window_);
    }

  private:
    static constexpr int kEnter = 13;
    static constexpr int kCtrlE = 5;

    void SetBrowseCommandsOpen(bool open, std::initializer_list<forms::CommandButton*> editCommands) {
        for (forms::CommandButton* browseCommand :
             {&window_.cmdAdd, &window_.cmdDelete, &window_.cmdModify, &window_.cmdClose}) {
            browseCommand->SetEnabled(open);
        }
        for (forms::CommandButton* editCommand : editCommands) {
            editCommand->SetEnabled(!open);
        }
    }

    void SetBrowseOpen(bool open) {
        people_.SetEnabled(open);
        window_.cmbNames.SetEnabled(open);
        window_.SetEditFieldsOpen(!open);
    }

    Window& window_;
    forms::DataControl& people_;
};

}  // namespace quill
