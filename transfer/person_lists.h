#pragma once
// The two people lists of the transfer windows (scouts and adults, sorted, several entries selectable):
// filling them from a person table, selecting every entry, counting the selected ones; and keeping the user
// out of a window's commands while a transfer runs.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/recordset.h"
#include "transfer/transfer_tables.h"

namespace forms {
class Control;
class ListBox;
class MenuItem;
}  // namespace forms

namespace quill {

// Adds a person entry ("Smith, Jane M (12)") for each row, in the order read.
void AddPersonEntries(db::Recordset& people, forms::ListBox& list);

// The person IDs that end the selected entries ("Smith, Jane (12)" gives 12), in list order; 13 when one is
// no number.
std::vector<long> SelectedPersonIds(const forms::ListBox& list);

// The progress line of a run at the n-th of the selected people: "Exporting Scouts (3 of 12)".
std::string ProgressCaption(std::string_view doing, PersonKind kind, int n, int of);

// Sets or clears the selection of every entry of the lists, the first list first.
void SelectEveryEntry(std::initializer_list<forms::ListBox*> lists, bool selected);

// While it lives, the window's commands, lists and menus are unavailable and its running flag is set (the
// window refuses to close while it is): the user cannot change the selection, start a second run or close
// the window while a run lets pending events through. All is available again when it ends, also when the
// run ended by a failure.
class CommandsHeldDuringRun {
  public:
    CommandsHeldDuringRun(bool& running, std::initializer_list<forms::Control*> controls,
                          std::initializer_list<forms::MenuItem*> menus);
    ~CommandsHeldDuringRun();
    CommandsHeldDuringRun(const CommandsHeldDuringRun&) = delete;
    CommandsHeldDuringRun& operator=(const CommandsHeldDuringRun&) = delete;

  private:
    bool& running_;
    std::vector<forms::Control*> controls_;
    std::vector<forms::MenuItem*> menus_;
};

}  // namespace quill
