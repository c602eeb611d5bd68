#pragma once
// The only way out to the screen. The window model holds every state and raises every event; a backend
// mirrors the model (Qt for a person, the headless backend for tests) and brings the user's actions back in
// through the controls' user* methods. Install one with setBackend before any window loads.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace forms {

class Form;
class Control;
class MenuItem;

// What changed on a window, a control or a menu item; the backend reads the new value from the model.
enum class Prop {
    Caption,  // caption of a form, label, button, box, frame, menu item, grid, data control
    Text,     // text of a text box, combo, date field, data-bound list
    Enabled,
    Visible,
    Geometry,  // Left, Top, Width, Height (forms and controls)
    Font,
    ForeColor,
    BackColor,
    Locked,
    MaxLength,
    TextSelection,   // SelStart, SelLength
    Items,           // the entries of a list or combo (added, cleared, refilled)
    ListIndex,       // the current entry of a list or combo
    Selected,        // selection marks of a multi-select list
    Value,           // check box, option button
    Picture,         // picture box, image, form icon
    Checked,         // menu item
    Tab,             // the page in front of a tab control
    TabOrder,        // TabIndex, TabStop
    Interval,        // timer interval (Enabled reports the timer's on/off)
    Rows,            // rows of a grid re-read, cells changed
    CurrentRow,      // the grid's or data control's current row
    Columns,         // grid column captions, visibility, formats
    AllowEdits,      // grid AllowUpdate / AllowDelete
    SelectedDate,    // month and year views
    DisplayedMonth,  // the month or year a calendar view shows
    DayStyles,       // day marks and style colours of a calendar view
    Focus,           // the form's active control moved
    Alignment,
    Repaint,  // Refresh(): draw the control now
};

struct MessageBoxRequest {
    std::string prompt;  // as given: CR or CR LF break the line, "&" is no access key
    int buttons = 0;     // 0 OK, 1 OK + Cancel, 2 Abort + Retry + Ignore, 3 Yes + No + Cancel, 4 Yes + No, 5
                         // Retry + Cancel
    int icon = 0;        // 0 none, 16 critical, 32 question, 48 exclamation, 64 information
    int defaultButton = 1;  // 1, 2 or 3
    std::string title;      // never empty: "Quillery" when the caller gave none
};

// Answers of a message box.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string filter;  // "description|pattern|description|pattern", a trailing "|" allowed
    int filterIndex = 1;
    std::string title;
    std::string fileName;  // where the dialog starts: the name chosen last time
};

struct ScreenInfo {
    int widthPx = 800;  // the primary screen's available area
    int heightPx = 600;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};

// Twips between a window's outer size and its inside (ScaleWidth, ScaleHeight).
struct ClientInset {
    double horizontal = 120;
    double vertical = 405;
    double menuBar = 300;  // added to vertical when the window has a menu bar
};

// Often enough that the windows keep answering while a run goes on, seldom enough that what a run does
// before each time (a commit) costs little.
inline constexpr std::chrono::milliseconds kRunEventsInterval{100};

class UiBackend {
  public:
    virtual ~UiBackend() = default;

    // --- windows ---
    // A window was loaded (not shown yet): build its mirror from the model (controls, menus, captions).
    virtual void formLoaded(Form& form) = 0;
    // The window became visible, or is brought to the front when it already was.
    virtual void formShown(Form& form) = 0;
    virtual void formHidden(Form& form) = 0;
    // The window is gone (unloaded or the program ended); drop its mirror and its timers.
    virtual void formUnloaded(Form& form) = 0;
    // Runs a nested event loop until `form` is no longer shown (hidden or unloaded) or the program ends. Only
    // the top modal window takes input; every loaded window's timers keep running.
    virtual void runModal(Form& form) = 0;
    virtual ClientInset clientInset(const Form& form) = 0;

    // --- the model changed; the backend re-reads the property named ---
    virtual void formChanged(Form& form, Prop prop) = 0;
    virtual void controlChanged(Control& control, Prop prop) = 0;
    virtual void menuChanged(MenuItem& item, Prop prop) = 0;

    // The program is about to wait for the user (end of a handler, message box, modal window, DoEvents): a
    // backend that holds back a burst of changes (list entries) shows them now.
    virtual void waitingForUser() {}

    // A user action reached a control that a person could not act on (disabled, hidden, covered by a modal
    // window, locked, on an unloaded window). The model does not perform it.
    virtual void userActionRefused(const std::string& what) = 0;

    // Writes the data file could not take are pending (another program holds it). While on, call
    // tryPendingWritesAgain() (uncommitted_writes.h) every kPendingWritesRetryMs, also under modal windows
    // and message boxes, so that the file is free again soon after the other program lets go.
    virtual void retryPendingWrites(bool on) = 0;

    // --- global services ---
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    virtual ScreenInfo screen() = 0;
    virtual void mousePointerChanged(int pointer) = 0;  // 0 default, 11 hourglass
    virtual void doEvents() = 0;                        // run the events waiting, once
    // How long a run goes between letting the events through (EventsAreDue).
    virtual std::chrono::milliseconds runEventsInterval() const { return kRunEventsInterval; }
    virtual void clipboardClear() = 0;
    virtual void clipboardSetText(const std::string& text) = 0;
    virtual std::string clipboardGetText() = 0;
    virtual void printForm(Form& form) = 0;  // raises a RuntimeError when printing fails
    virtual void playSound(
        const std::filesystem::path& file) = 0;  // asynchronous; a new play cuts off the old
    // The full path chosen, or nothing on Cancel.
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
    virtual void showHelp(const std::filesystem::path& helpFile, int command) = 0;
    // End() ran, or the last window unloaded: quit the event loops.
    virtual void endProgram() = 0;
};

// The backend in use; a logic error when none is installed.
UiBackend& backend();
// Installs the backend (nullptr removes it). The program keeps no ownership. The backend also asks the user
// about writes that cannot be committed as a file is let go of (uncommitted_writes.h).
void setBackend(UiBackend* backend);

}  // namespace forms
