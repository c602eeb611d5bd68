#pragma once
// One record window's shared steps: a window that shows one row of its data control at a time, in browse
// mode (the boxes closed, the browse commands open) or in edit mode (the boxes open, Save and Cancel open).
//   - Editing is fenced from navigation: while adding or modifying, the navigation bar and the find list are
//     closed, Refresh drops the edit first, and closing the window drops it, so an edit never lands in
//     another row.
//   - Save stores first and leaves edit mode only when the store worked; a failed store keeps what was typed
//     and reports "Error Encountered - " with the number.
//   - Delete toggles the row's deletion mark (through the hidden Marked box); the title and the Delete
//     command show it.
//   - The boxes editing opens are the shown controls bound to the data control; a text box the design locks
//     is unlocked for editing rather than closed (a long note can still be scrolled in browse mode).
//   - Load and Unload keep the window's size memory.
// The window owns one RecordWindow as its last member and calls its steps from its handlers; what only that
// window does (defaults of a new row, the checks before a store, the title's stem) comes in through
// RecordWindowSteps.
#include <functional>
#include <string>
#include <vector>

namespace forms {
class ComboBox;
class CommandButton;
class Control;
class DataControl;
class Form;
class TextBox;
}  // namespace forms
namespace runtime {
class CarryOn;
}

namespace quill {

inline constexpr const char* kMarkedSuffix = " - Marked for Deletion";
inline constexpr const char* kEditModeSuffix = " - Edit Mode";

// How a window trades its browse commands for its edit commands: by opening and closing both sets where
// they stand, or by showing one set in the place of the other.
enum class CommandSwap { Enable, Show };

struct RecordWindowControls {
    forms::DataControl& rows;
    forms::ComboBox* findList;  // entries ending in "(ID)"; nullptr for a window that finds by dialog
    forms::TextBox& marked;     // hidden, bound to the Marked column
    forms::CommandButton& deleteCommand;
    std::vector<forms::CommandButton*> browseCommands;  // Add, Modify, Delete, Close, ...
    std::vector<forms::CommandButton*> editCommands;    // Save, Cancel, ...
    CommandSwap swap = CommandSwap::Enable;
    const char* deleteBoxTitle = "Delete";  // the title of the "Are You Sure?" box
};

struct RecordWindowSteps {
    // The title without the deletion mark.
    std::function<std::string()> baseTitle;
    // Fills the find list again (after a store).
    std::function<void()> fillFindList = [] {};
    // Save's checks of what was typed; a refusal has shown its message.
    std::function<bool()> entriesPass = [] { return true; };
    // What the window does itself as it enters (true) or leaves (false) edit mode, after the shared steps.
    std::function<void(bool editing)> modeShown = [](bool) {};
    // The window's own part of Save's store: what it changes in the row just before the store (a returned
    // loan empties its fields), what follows once the store worked (the loan goes into the history, never
    // before), and what puts back what was typed when the store failed.
    std::function<void()> beforeStore = [] {};
    std::function<void(runtime::CarryOn& steps)> afterStore = [](runtime::CarryOn&) {};
    std::function<void()> storeFailed = [] {};
};

class RecordWindow {
  public:
    RecordWindow(forms::Form& window, RecordWindowControls controls, RecordWindowSteps steps);

    // Form_Load: the stored or ruled size. Form_Unload: drops a pending edit, stores the size.
    void Load();
    void Unload();

    // The base title, with the mark when the row shown is marked; the Delete command says what it will do.
    void ShowTitle();
    void EnterEditMode();
    void LeaveEditMode();
    bool InEditMode() const { return editing_; }

    // The handlers' steps. Add and Modify record failures in the steps and leave the report to the window,
    // so that it can add its own steps (defaults of a new row) before; Add returns whether the new row
    // opened.
    void FindListClick();
    bool Add(runtime::CarryOn& steps);
    void Modify(runtime::CarryOn& steps);
    void Save();
    void Cancel();
    void Delete();
    void Refresh();

    // The boxes that editing opens, and those it unlocks.
    const std::vector<forms::Control*>& ClosedInBrowseMode();
    const std::vector<forms::TextBox*>& LockedInBrowseMode();

    // 1 after Add, 0 after Modify: Save shows a new row, which stands last until the rows are read again.
    int NewRecordFlag = 0;

  private:
    void ReadEditFields();
    void ShowMode(bool editing);

    forms::Form& window_;
    RecordWindowControls controls_;
    RecordWindowSteps steps_;
    bool editing_ = false;
    bool fieldsRead_ = false;
    std::vector<forms::Control*> closedInBrowse_;
    std::vector<forms::TextBox*> lockedInBrowse_;
};

}  // namespace quill
