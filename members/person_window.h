#pragma once
// What the scout and adult windows add to the shared record-window steps: the title of the names the boxes
// show, the shared EditMode that the per-person windows read, the focus on the first box when editing
// starts, Save's checks, the address defaults read at load and put into a new person, the Go section list
// and the Enter/Ctrl+E key. A window reached here names the boxes and commands both windows have, and makes
// PersonWindow a friend for its BaseTitle and Record.
#include <span>
#include <vector>

#include "members/person_edits.h"
#include "members/person_lookups.h"
#include "members/sections.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_control.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/error_encountered.h"
#include "window_kit/record_window.h"
#include "window_kit/shared_state.h"

namespace quill {

template <class Window>
class PersonWindow {
  public:
    explicit PersonWindow(Window& window) : window_(window) {}

    static RecordWindowControls Controls(Window& window, forms::DataControl& people,
                                         std::vector<forms::CommandButton*> editCommands) {
        return {.rows = people,
                .findList = &window.cmbNames,
                .marked = window.Marked,
                .deleteCommand = window.cmdDelete,
                .browseCommands = {&window.cmdAdd, &window.cmdDelete, &window.cmdModify, &window.cmdClose},
                .editCommands = std::move(editCommands),
                .swap = CommandSwap::Enable,
                .deleteBoxTitle = "Delete"};
    }

    static RecordWindowSteps Steps(Window& window) {
        return {.baseTitle = [&window] { return window.BaseTitle(); },
                .fillFindList = [&window] { window.LoadNameList(); },
                .entriesPass =
                    [&window] {
                        return PersonEntriesPass(window.FirstName, window.LastName, window.VCapacity1,
                                                 window.VCapacity2);
                    },
                .modeShown =
                    [&window](bool editing) {
                        shared().EditMode = editing;
                        if (editing) {
                            window.SetCaption(window.BaseTitle() + kEditModeSuffix);
                            window.Indentification.SetFocus();
                        }
                    }};
    }

    // Keeps the troop's address defaults, which AddRow puts into a new person; read once, as the window
    // loads.
    void ReadAddressDefaults(db::Database& database) {
        const AddressDefaults defaults = quill::ReadAddressDefaults(database);
        window_.DefaultCity = defaults.City;
        window_.DefaultState = defaults.State;
        window_.DefaultZip = defaults.Zip;
        window_.DefaultAreaCode = defaults.AreaCode;
    }

    // Opens a new row with the defaults both windows put in; returns whether the row was added, so the window
    // can add its own defaults. Reports nothing: the window reports after its own steps.
    bool AddRow(runtime::CarryOn& steps) {
        // The defaults go into the new row only: without one they would land in the row shown.
        const bool added = window_.Record().Add(steps);
        if (added) {
            window_.Troop.SetText(shared().CurrentTroop);
            window_.City.SetText(window_.DefaultCity);
            window_.State.SetText(window_.DefaultState);
            window_.Zip.SetText(window_.DefaultZip);
            window_.HomePhone.SetText(window_.DefaultAreaCode);
            window_.WorkPhone.SetText(window_.DefaultAreaCode);
        }
        return added;
    }

    // The window opened reads the person's ID and names from the boxes, and EditMode as this window left it.
    void Go(PersonWindowKind personKind, std::span<const Section> sections) {
        if (window_.ID.Text().empty()) {
            return;
        }
        shared().PersonKind = personKind;
        runtime::CarryOn steps;
        steps.step([sections, this] { OpenSection(sections, window_.cmbGo.Text()); });
        ReportErrorEncountered(steps);
    }

    // Enter and Ctrl+E modify the person shown; while editing they are ordinary keys of the box.
    void KeyPress(int keyAscii) {
        if (!window_.InEditMode() && (keyAscii == kEnter || keyAscii == kCtrlE)) {
            window_.cmdModify_Click();
        }
    }

  private:
    static constexpr int kEnter = 13;
    static constexpr int kCtrlE = 5;

    Window& window_;
};

}  // namespace quill
