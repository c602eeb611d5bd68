#pragma once
// The data control: a record source (a table name or a SELECT) on a database file by bare name, its record
// set, and the controls bound to it. Visible, it is a navigation bar (first, previous, next, last) with its
// caption; disabled, the bar does nothing; invisible, it still works.
//
// Binding rules: showing a row sets every bound control (no row: all empty) without marking them; a user edit
// or a code assignment marks a control changed; before the current row changes (after Validate) and when the
// window unloads (after Form_Unload) the changed controls are stored into the row they were shown from, never
// into another. UpdateRecord stores every bound control into the current or pending row; CancelUpdate on the
// record set drops the pending row and keeps the texts; UpdateControls shows the stored row again.
//
// A failure of the control's own doing (opening after load, a bar move, an automatic store) shows
// "Error Encountered - " and the number (OK and Cancel, title "Error").
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/forms/control.h"
#include "platform/forms/data_recordset.h"
#include "platform/runtime/variant.h"

namespace forms {

class Bound;

// Validate's Action: why the row is being left (0 cancels the move).
inline constexpr int vbDataActionCancel = 0;
inline constexpr int vbDataActionMoveFirst = 1;
inline constexpr int vbDataActionMovePrevious = 2;
inline constexpr int vbDataActionMoveNext = 3;
inline constexpr int vbDataActionMoveLast = 4;
inline constexpr int vbDataActionAddNew = 5;
inline constexpr int vbDataActionDelete = 7;
inline constexpr int vbDataActionFind = 8;
inline constexpr int vbDataActionBookmark = 9;

class DataControl : public Designed<DataControl> {
  public:
    DataControl(Form* form, std::string name, int index = -1);

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& name) { databaseName_ = name; }
    // Takes effect at the next Refresh.
    const std::string& RecordSource() const { return recordSource_; }
    void SetRecordSource(const std::string& source) { recordSource_ = source; }
    db::RecordsetType RecordsetType() const { return recordsetType_; }
    void SetRecordsetType(db::RecordsetType type) { recordsetType_ = type; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // Opened, though its rows may be due to be read again (see showWhatTheFileHolds).
    bool IsOpen() const { return opened_ || readAgainDue_; }

    // Its record set; using it before the control has opened raises 3420.
    DataRecordset& Recordset() { return recordset_; }
    // Runs the record source again (pending changes dropped): first row current, bound controls shown,
    // Reposition raised, lists and grids refilled.
    void Refresh();
    // Runs the record source again, for rows that changed underneath the window, and shows the row at the
    // same place in the set (the last when fewer rows come back). A control that is not open, is disabled
    // (its window is editing a row) or holds a change not stored yet is left as it is. When the file cannot
    // be read now (a disk that is still full cannot undo what SQLite left half written), the control shows no
    // row, raises the failure, and reads the file again at its next use: its record set, a move, a store.
    // What the user typed into its boxes meanwhile is kept for the row it showed before, or refused with
    // 3021 when the file no longer holds that row; never dropped, never stored into another row.
    void showWhatTheFileHolds();
    // Stores every bound control into the current row (completing a pending AddNew or Edit, else Edit +
    // Update) and clears the changed marks; raises neither Validate nor Reposition.
    void UpdateRecord();
    // Shows the current row's stored values again.
    void UpdateControls();

    std::function<void()> Reposition;
    std::function<void(int& Action, int& Save)> Validate;

    // --- the navigation bar ---
    void userMoveFirst();
    void userMovePrevious();  // stays on the first row
    void userMoveNext();      // stays on the last row
    void userMoveLast();

    // --- what lists and grids read ---
    // Every row's values of the fields, in the set's order; nothing while a row is pending or deleted.
    std::optional<std::vector<std::vector<runtime::Variant>>> rowsOf(const std::vector<std::string>& fields);
    // The current row's index (AbsolutePosition), -1 when none.
    long currentRow() const;
    // A grid's click on a row: a move as any other (Validate, store, Reposition); failures shown in the box.
    void moveToRow(long row);
    // The underlying set, for the writes a grid makes in place (no events).
    db::Recordset& rawSet() { return set_; }
    // Shows "Error Encountered - " and the number (OK and Cancel, title "Error").
    static void reportFailure(int number);

    void afterFormLoad() override;
    void formClosing(bool closingSteps) override;
    std::string accessCaption() const override { return {}; }

    // --- design ---
    DataControl& database(std::string name);
    DataControl& source(std::string recordSource);
    DataControl& caption(std::string caption);
    DataControl& recordsetType(db::RecordsetType type);

  private:
    friend class DataRecordset;

    void open();
    void openSet();
    // Shows the current row of a set just opened (the boxes the user typed into keep their text when asked)
    // and tells Reposition and the controls that show its rows.
    void showOpenedSet(bool keepTyped);
    // The reading that showWhatTheFileHolds could not do, done now; raises when it still cannot be.
    void readAgainIfDue();
    // Validate, then store the changed controls; false when the move must not happen.
    bool beforeMove(int action, bool byUser);
    void afterMove();
    void showCurrentRow(bool keepTyped = false);
    void showEmpty();
    bool hasCurrentRow() const;
    std::vector<Bound*> boundControls() const;
    bool anyChanged() const;
    void clearChangedMarks();
    // Writes the bound controls (only the changed ones, or all) into the pending row, starting an Edit when
    // nothing is pending, and stores it.
    void storeBoundControls(bool onlyChanged);
    bool storeAutomatically();
    void dropPendingRow();
    void forEachControl(const std::function<void(Control&)>& work) const;
    void userNavigate(int action);

    std::string databaseName_ = "QUILRY.MDB";
    std::string recordSource_;
    db::RecordsetType recordsetType_ = db::RecordsetType::Default;
    std::string caption_;
    db::Database database_;
    db::Recordset set_;
    DataRecordset recordset_{*this};
    bool opened_ = false;
    bool readAgainDue_ = false;
    std::optional<std::int64_t> rowShownBeforeBlank_;  // the key of the row shown before the failed read
    bool rowDeleted_ = false;
    bool validating_ = false;
};

// Runs the action on every data control of every loaded window. A failure is shown as a data control shows
// its own ("Error Encountered - " and the number), and the others still run.
void forEachDataControlOfLoadedWindows(const std::function<void(DataControl&)>& action);

}  // namespace forms
