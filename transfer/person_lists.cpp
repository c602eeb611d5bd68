/*
 * Fills the transfer windows' people lists from a recordset, reads the IDs back out of the
 * selected entries, and builds the progress text. It also selects or clears whole lists.
 * CommandsHeldDuringRun sets the window's running flag and disables the given controls and menus
 * for its lifetime. Its destructor restores them, so a run that raises still leaves the window
 * usable.
 */
#include "transfer/person_lists.h"

#include "platform/forms/control.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/runtime/numbers.h"
#include "window_kit/list_entry.h"

namespace quill {

void AddPersonEntries(db::Recordset& people, forms::ListBox& list) {
    for (; !people.isEOF(); people.MoveNext()) {
        list.AddItem(PersonEntry(people.Fields("LastName").text(), people.Fields("FirstName").text(),
                                 people.Fields("MiddleName").text(), people.Fields("ID").Value().toLong()));
    }
}

std::vector<long> SelectedPersonIds(const forms::ListBox& list) {
    std::vector<long> ids;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.Selected(i)) {
            // IdFromEntry takes the ID text from the entry; it is converted to a number, then to a
            // whole number.
            ids.push_back(runtime::toWholeNumber(runtime::textToNumber(IdFromEntry(list.List(i)))));
        }
    }
    return ids;
}

std::string ProgressCaption(std::string_view doing, PersonKind kind, int n, int of) {
    // ("Importing", Adult, 2, 5) gives "Importing Adults (2 of 5)".
    return std::string(doing) + (kind == PersonKind::Scout ? " Scouts (" : " Adults (") + std::to_string(n) +
           " of " + std::to_string(of) + ")";
}

void SelectEveryEntry(std::initializer_list<forms::ListBox*> lists, bool selected) {
    for (forms::ListBox* list : lists) {
        for (int i = 0; i < list->ListCount(); ++i) {
            list->SetSelected(i, selected);
        }
    }
}

CommandsHeldDuringRun::CommandsHeldDuringRun(bool& running, std::initializer_list<forms::Control*> controls,
                                             std::initializer_list<forms::MenuItem*> menus)
    : running_(running), controls_(controls), menus_(menus) {
    // The flag is set before anything is disabled, so the window counts as running from the start.
    running_ = true;
    for (forms::Control* control : controls_) {
        control->SetEnabled(false);
    }
    for (forms::MenuItem* menu : menus_) {
        menu->SetEnabled(false);
    }
}

CommandsHeldDuringRun::~CommandsHeldDuringRun() {
    // Every listed control and menu is enabled again, whatever its state was before construction.
    running_ = false;
    for (forms::Control* control : controls_) {
        control->SetEnabled(true);
    }
    for (forms::MenuItem* menu : menus_) {
        menu->SetEnabled(true);
    }
}

}  // namespace quill
