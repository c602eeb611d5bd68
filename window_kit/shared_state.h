#pragma once
// The shared program state: the one process-wide record through which the windows hand values to each other.
// A window that opens another sets the values the other one reads just before it shows it; a modal window
// leaves its result here for the caller to read right after it closed. Besides the hand-over values it holds
// the settings mirror of quilry.ini, the screen metrics the size rules use and the record-window state.
//
// At process start every value is empty (empty text, 0, False); the start sequence gives the settings their
// defaults and reads the settings file over them.
#include <string>

#include "platform/runtime/variant.h"
#include "window_kit/hand_over_modes.h"

namespace quill {

struct SharedState {
    // --- settings mirror (quilry.ini) ---
    std::string ProgramPath;    // the program's own folder (never read from the file); dialogs return to it
    std::string CurrentTroop;   // a Troops row's Name; "NONE" in any letter case: no troop defined yet
    std::string SpareField;     // caption of the scouts' spare field Race
    std::string InactivePrint;  // exactly "No" leaves inactive people out of lists and reports
    bool AlarmOn = false;       // run the calendar alarm check at start-up
    // The report preview's geometry: a number, or the numeric text read from the settings file or typed in
    // the configuration window; both are used by their numeric value.
    runtime::Variant ReportHeight;
    runtime::Variant ReportWidth;
    runtime::Variant ReportTop;
    runtime::Variant ReportLeft;
    bool SaveWindowSize = false;  // windows with a window key restore and store their size
    bool ReqAllAsk = false;       // completing an award asks whether to date all its requirements
    std::string MainMenuPicture;  // the main window's background picture file; "" for none

    // --- screen metrics, measured by the title window ---
    int ScreenWidthPx = 0;
    int ScreenHeightPx = 0;

    // --- window-size exchange of LoadFormSize and SaveFormSize ---
    std::string SizeFormName;     // the window key
    runtime::Variant SizeHeight;  // the stored height as the numeric text read, or 0 when none
    int SizeWidth = 0;            // the stored width, 0 when none

    // --- hand-over values, set by the opener just before it shows the window that reads them ---
    quill::QueryMode QueryMode = quill::QueryMode::None;
    bool QueryForReport = false;  // the query builder only hands its statement back in QuerySQL
    int QueryOutcome = 0;         // 0 set by the caller; 1 when the builder closed without a statement
    std::string QuerySQL;         // the finished SELECT (a fundraiser condition: the condition part only)
    quill::ReportMode ReportMode = quill::ReportMode::None;
    quill::GlobalUpdateKind GlobalUpdateKind = quill::GlobalUpdateKind::None;
    quill::AccountListMode AccountListMode = quill::AccountListMode::None;
    std::string ActiveAccount;   // the finance account or fundraiser picked last
    bool AccountPicked = false;  // the picker closed by a pick, not by Cancel or its close box
    quill::FindCaller FindCaller = quill::FindCaller::None;

    // --- record-window state ---
    bool EditMode = false;        // the person window is editing; its sub-windows open editable
    bool EditModeAtOpen = false;  // EditMode when such a sub-window loaded
    int MsgAnswer = 0;            // answer of the last message box: 1 OK, 2 Cancel, 6 Yes, 7 No

    // --- roles: hand-overs between two particular windows, each under its own name ---
    quill::EditorStartMode EditorStartMode = quill::EditorStartMode::NotesFile;
    quill::PersonWindowKind PersonKind = quill::PersonWindowKind::None;  // history windows serving both
    int ParentChoice = 0;  // parent picker's result: 1 or 2, 0 for Cancel
    int ReqBadgeType = 0;  // award kind: 1 bridge, 2 Try-It, 3 badge, 4 patch
    quill::ReqCatalogueMode ReqCatalogueMode = quill::ReqCatalogueMode::None;
    std::string ReqAwardName;          // the award whose requirements the requirements window shows
    int ReqAwardID = 0;                // bridge number 1 to 5 for the requirements window
    std::string QueryDescription;      // the query's conditions in words, for its results window
    std::string ReportSelection;       // the report selection formula, for the member information windows
    std::string GUAwardName;           // the award picked for the global update ("" for none)
    int GUAwardIndex = 0;              // its position in the picker's list
    int UpdateBadgeType = 0;           // the global update's requirement award: 1 bridge ... 4 patch
    int UpdateAwardID = 0;             // its bridge number 1 to 5 or catalogue ID
    bool CompletedAwardsOnly = false;  // the report window's award lists hold completed awards only
};

// The record of this process.
SharedState& shared();

// Back to the state at process start: every value empty.
void resetSharedState();

}  // namespace quill
