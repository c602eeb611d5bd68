/*
 * Keeps a database and an opened record set, and copies the current row into the form's Bound
 * controls that name this control as DataSource and have a field; storeBoundControls writes
 * changed text back. A move runs in three steps: beforeMove (Validate, then store or drop), a
 * cursor move on set_, then afterMove (show the row, Reposition). When showWhatTheFileHolds cannot
 * read, readAgainDue_ stays set, and readAgainIfDue reopens the set before the next navigation,
 * grid click or store. Failures on the control's own paths go to the reportFailure message box
 * instead of being raised.
 */
#include "platform/forms/data_control.h"

#include <algorithm>

#include "platform/forms/bound.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/error.h"

namespace forms {
namespace {

// Text and Memo columns take "" from a blank box; every other column type takes Null.
bool isTextColumn(db::FieldType type) {
    return type == db::FieldType::Text || type == db::FieldType::Memo;
}

}  // namespace

DataControl::DataControl(Form* form, std::string name, int index)
    : Designed<DataControl>(form, ControlKind::DataControl, std::move(name), index) {}

void DataControl::SetCaption(const std::string& caption) {
    caption_ = caption;
    notify(Prop::Caption);
}

void DataControl::reportFailure(int number) {
    MsgBox("Error Encountered - " + std::to_string(number), vbOKCancel, "Error");
}

void DataControl::forEachControl(const std::function<void(Control&)>& work) const {
    for (Control* control : Parent().Controls()) {
        work(*control);
    }
}

// The form's controls are scanned on each call, so the list follows whichever controls name this
// data control now; a bound control with an empty DataField is never shown or stored.
std::vector<Bound*> DataControl::boundControls() const {
    std::vector<Bound*> bound;
    for (Control* control : Parent().Controls()) {
        Bound* b = control->asBound();
        if (b != nullptr && b->DataSource() == this && !b->DataField().empty()) {
            bound.push_back(b);
        }
    }
    return bound;
}

bool DataControl::anyChanged() const {
    for (const Bound* b : boundControls()) {
        if (b->DataChanged()) {
            return true;
        }
    }
    return false;
}

void DataControl::clearChangedMarks() {
    for (Bound* b : boundControls()) {
        b->SetDataChanged(false);
    }
}

// No row while unopened, after a Delete, while an AddNew is pending, or when the cursor is before
// the first or after the last row (an empty set is both BOF and EOF).
bool DataControl::hasCurrentRow() const {
    return opened_ && !rowDeleted_ && set_.EditMode() != db::EditMode::Add && !set_.isBOF() && !set_.isEOF();
}

void DataControl::showCurrentRow(bool keepTyped) {
    const bool row = hasCurrentRow();
    for (Bound* b : boundControls()) {
        // With keepTyped, a control the user changed keeps its text; every other bound control is
        // overwritten, with Null when there is no current row.
        if (!(keepTyped && b->DataChanged())) {
            b->showValue(row ? set_.Fields(b->DataField()).Value() : runtime::Variant::null());
        }
    }
    // Every control of the form is told, not only the bound ones, so grids and lists that read
    // this data control can follow the move.
    forEachControl([this](Control& c) { c.dataControlMoved(*this); });
}

void DataControl::showEmpty() {
    for (Bound* b : boundControls()) {
        b->showValue(runtime::Variant::null());
    }
    forEachControl([this](Control& c) { c.dataControlMoved(*this); });
}

void DataControl::open() {
    openSet();
    showOpenedSet(false);
}

void DataControl::openSet() {
    // A pending AddNew or Edit is cancelled before the set is replaced; the set is emptied first,
    // so a failed OpenRecordset leaves no old set behind.
    dropPendingRow();
    set_ = db::Recordset();
    // The database stays open across Refresh calls; only the first open, or the first after
    // formClosing released it, opens the file by DatabaseName.
    if (!database_.isOpen()) {
        database_ = db::OpenDatabase(databaseName_);
    }
    set_ = database_.OpenRecordset(recordSource_, recordsetType_);
    // Reached only when OpenRecordset did not raise, so opened_ marks a set that really opened.
    opened_ = true;
    readAgainDue_ = false;
    rowDeleted_ = false;
}

void DataControl::showOpenedSet(bool keepTyped) {
    showCurrentRow(keepTyped);
    if (Reposition) {
        Reposition();
    }
    forEachControl([this](Control& c) { c.dataControlOpened(*this); });
}

void DataControl::Refresh() {
    open();
}

void DataControl::showWhatTheFileHolds() {
    // The re-read is skipped when it would lose something: a change typed but not stored, a
    // pending AddNew or Edit, or a disabled control.
    if (!opened_ || !Enabled() || anyChanged() || set_.EditMode() != db::EditMode::None) {
        return;
    }
    // The place is kept by position, and by key when a row is current; the key is needed only if
    // the open fails.
    const long place = currentRow();
    const std::optional<std::int64_t> shown = hasCurrentRow() ? set_.RowKey() : std::nullopt;
    try {
        open();
    } catch (const runtime::RuntimeError&) {
        // What the control showed may be what the file lost: it shows nothing until the file can be read.
        opened_ = false;
        showEmpty();
        readAgainDue_ = true;
        // The key lets readAgainIfDue make the same row current again, so typed text goes only
        // into that row.
        rowShownBeforeBlank_ = shown;
        // Rethrown so the caller learns of the failure; no message box is shown here.
        throw;
    }
    // Position 0, or no row, stays on the first row that open made current. With place 5 and 3
    // rows back, the move goes to row 2, the last, through moveToRow, so Validate and the store
    // run as for any move.
    if (place > 0 && set_.RecordCount() > 0) {
        moveToRow(std::min<long>(place, set_.RecordCount() - 1));
    }
}

void DataControl::readAgainIfDue() {
    if (!readAgainDue_) {
        return;
    }
    // Nothing was typed meanwhile, so a plain open is enough and the first row becomes current.
    if (!anyChanged()) {
        open();
        return;
    }
    // What was typed into the empty boxes belongs to the row shown before they went empty: that row is made
    // current again, and the boxes left alone show it. When the file no longer holds it (or none was shown),
    // no row is current, so that storing the typed text fails with 3021 and leaves it in the boxes.
    openSet();
    // A false result covers both a missing key and a row the file no longer holds.
    const bool found = rowShownBeforeBlank_ && set_.MoveToRowKey(*rowShownBeforeBlank_);
    // After openSet the first row is current; one MovePrevious puts the cursor before it, where no
    // row is current. An empty set is already at BOF and is left alone.
    if (!found && !set_.isBOF()) {
        set_.MovePrevious();
    }
    // Only the unchanged boxes take the row's values; the changed ones keep the user's text and
    // their changed marks.
    showOpenedSet(true);
}

void DataControl::afterFormLoad() {
    // Runs once: a control that code has already opened, or that has no record source, is left
    // alone.
    if (opened_ || recordSource_.empty()) {
        return;
    }
    try {
        open();
    } catch (const runtime::RuntimeError& error) {
        // The failure is shown, not raised, so the window still loads and the control stays
        // unopened.
        reportFailure(error.number());
    }
}

void DataControl::dropPendingRow() {
    // EditMode is read only on an open set; a set never opened or just reset has nothing to
    // cancel.
    if (set_.isOpen() && set_.EditMode() != db::EditMode::None) {
        set_.CancelUpdate();
    }
}

// A text column that holds Null is written "" from a blank box, as an optional text left blank is stored.
void DataControl::storeBoundControls(bool onlyChanged) {
    // A due re-read comes first so the values go into the freshly read row; if it raises, nothing
    // is written.
    readAgainIfDue();
    if (set_.EditMode() == db::EditMode::None) {
        // After Delete no row is current, so a store raises NoCurrentRecord rather than editing.
        if (rowDeleted_) {
            runtime::raise(runtime::err::NoCurrentRecord);
        }
        set_.Edit();
    }
    for (Bound* b : boundControls()) {
        if (onlyChanged && !b->DataChanged()) {
            continue;
        }
        db::Field field = set_.Fields(b->DataField());
        const runtime::Variant stored = field.Value();
        const std::string shown = b->displayed();
        const bool textColumn = isTextColumn(field.Type());
        // A box whose text matches the stored value's display is skipped, so an untouched control
        // does not rewrite its column; a Null text column is still written even when the display
        // matches.
        if (b->displayFor(stored) == shown && !(textColumn && stored.isNull())) {
            continue;
        }
        // A blank box clears a non-text column to Null; in every other case the control converts
        // its own text.
        field.setValue(shown.empty() && !textColumn ? runtime::Variant::null() : b->valueToStore());
    }
    set_.Update();
    // The marks are cleared only after Update succeeds; when it raises, every changed control
    // stays marked.
    clearChangedMarks();
}

void DataControl::UpdateRecord() {
    // Grids first write the cells edited in them; then every bound control is stored, whether
    // changed or not.
    forEachControl([this](Control& c) { c.dataControlLeavingRow(*this); });
    storeBoundControls(false);
}

void DataControl::UpdateControls() {
    // Typed text is overwritten, and the marks are cleared afterwards, so the shown values count
    // as unchanged.
    showCurrentRow();
    clearChangedMarks();
}

bool DataControl::storeAutomatically() {
    try {
        storeBoundControls(true);
        return true;
    } catch (const runtime::RuntimeError& error) {
        // Nothing is left pending on the set; the boxes keep their text and their changed marks.
        if (set_.isOpen() && set_.EditMode() != db::EditMode::None) {
            set_.CancelUpdate();
        }
        reportFailure(error.number());
        return false;
    }
}

bool DataControl::beforeMove(int action, bool byUser) {
    // A move made by code inside Validate goes ahead without a second Validate or store.
    if (validating_) {
        return true;
    }
    int act = action;
    // Save starts at -1 when something was typed and 0 otherwise; Validate may change it or the
    // action, and Save 0 drops the typed text instead of storing it.
    int save = anyChanged() ? -1 : 0;
    // With no current row (empty set, pending AddNew, deleted row), Validate is not raised.
    if (hasCurrentRow() && Validate) {
        validating_ = true;
        try {
            Validate(act, save);
        } catch (...) {
            // The flag is reset before rethrowing so that a later move runs Validate again.
            validating_ = false;
            throw;
        }
        validating_ = false;
    }
    if (act == vbDataActionCancel) {
        return false;
    }
    forEachControl([this](Control& c) { c.dataControlLeavingRow(*this); });
    // The marks are tested again after Validate and the leaving-row notices have run.
    if (save != 0 && anyChanged()) {
        // A person stays on the row whose store failed, with what they typed; code moves on without it.
        if (!storeAutomatically()) {
            if (byUser) {
                return false;
            }
            // A move made by code goes on without the typed text, after the message has been
            // shown.
            clearChangedMarks();
        }
    } else {
        // Nothing to store: a pending AddNew or Edit is cancelled so the move does not carry it to
        // another row.
        dropPendingRow();
        clearChangedMarks();
    }
    return true;
}

void DataControl::afterMove() {
    // Any move makes a real row current again, ending the state that Delete left.
    rowDeleted_ = false;
    showCurrentRow();
    if (Reposition) {
        Reposition();
    }
}

void DataControl::userNavigate(int action) {
    userAction("navigate", [this, action] {
        try {
            readAgainIfDue();
            // A set never opened, or one with no rows (both BOF and EOF), makes the buttons do
            // nothing.
            if (!opened_ || (set_.isBOF() && set_.isEOF())) {
                return;
            }
            const long position = set_.AbsolutePosition();
            const long last = set_.RecordCount() - 1;
            if (!beforeMove(action, true)) {
                return;
            }
            // With 3 rows, last is 2: Next at position 2 becomes MoveLast and Previous at position
            // 0 becomes MoveFirst, so the bar never moves the cursor to BOF or EOF.
            const bool toFirst =
                action == vbDataActionMoveFirst || (action == vbDataActionMovePrevious && position <= 0);
            const bool toLast =
                action == vbDataActionMoveLast || (action == vbDataActionMoveNext && position >= last);
            if (toFirst) {
                set_.MoveFirst();
            } else if (toLast) {
                set_.MoveLast();
            } else if (action == vbDataActionMoveNext) {
                set_.MoveNext();
            } else {
                set_.MovePrevious();
            }
            afterMove();
        } catch (const runtime::RuntimeError& error) {
            // The user action itself never raises; the number is shown in the error box.
            reportFailure(error.number());
        }
    });
}

void DataControl::userMoveFirst() {
    userNavigate(vbDataActionMoveFirst);
}
void DataControl::userMovePrevious() {
    userNavigate(vbDataActionMovePrevious);
}
void DataControl::userMoveNext() {
    userNavigate(vbDataActionMoveNext);
}
void DataControl::userMoveLast() {
    userNavigate(vbDataActionMoveLast);
}

long DataControl::currentRow() const {
    // hasCurrentRow is tested first, so BOF, EOF, a pending AddNew and a deleted row all give -1.
    return hasCurrentRow() ? set_.AbsolutePosition() : -1;
}

// Walks the set without raising anything and comes back to the row that was current.
std::optional<std::vector<std::vector<runtime::Variant>>> DataControl::rowsOf(
    const std::vector<std::string>& fields) {
    // Walking the set would move off a pending or deleted row, so nothing is read then.
    if (!opened_ || rowDeleted_ || set_.EditMode() != db::EditMode::None) {
        return std::nullopt;
    }
    const bool bof = set_.isBOF();
    const bool eof = set_.isEOF();
    const long position = set_.AbsolutePosition();
    std::vector<std::vector<runtime::Variant>> rows;
    // An empty set gives an empty list, which differs from nullopt (reading not possible).
    if (bof && eof) {
        return rows;
    }
    for (set_.MoveFirst(); !set_.isEOF(); set_.MoveNext()) {
        std::vector<runtime::Variant> row;
        for (const std::string& field : fields) {
            row.push_back(set_.Fields(field).Value());
        }
        rows.push_back(std::move(row));
    }
    // The row is found again by stepping from the first: position 3 takes three MoveNext calls.
    if (position >= 0) {
        set_.MoveFirst();
        for (long i = 0; i < position; ++i) {
            set_.MoveNext();
        }
    } else if (bof) {
        // The cursor was before the first row, and MoveFirst then MovePrevious puts it there
        // again; a cursor that was at EOF stays where the walk ended.
        set_.MoveFirst();
        set_.MovePrevious();
    }
    return rows;
}

void DataControl::moveToRow(long row) {
    try {
        readAgainIfDue();
        // Rows out of range and the row already current are ignored, so a click on the current row
        // runs no Validate.
        if (!opened_ || row < 0 || row >= set_.RecordCount() || row == currentRow()) {
            return;
        }
        // A grid click counts as a user move, so a failed store keeps the person on the row.
        if (!beforeMove(vbDataActionBookmark, true)) {
            return;
        }
        set_.MoveFirst();
        for (long i = 0; i < row; ++i) {
            set_.MoveNext();
        }
        afterMove();
    } catch (const runtime::RuntimeError& error) {
        reportFailure(error.number());
    }
}

// At unload the changed controls are stored (no Validate); at the program's end nothing is.
void DataControl::formClosing(bool closingSteps) {
    // Unloading stores what was typed; at program end nothing is stored, and in both cases any
    // pending row is dropped.
    if (IsOpen() && closingSteps) {
        forEachControl([this](Control& c) { c.dataControlLeavingRow(*this); });
        if (anyChanged()) {
            storeAutomatically();
        }
    }
    try {
        dropPendingRow();
    } catch (const runtime::RuntimeError&) {
        // The set is closing: a pending row that cannot be dropped goes with it.
    }
    // The database is released too, so the next open opens the file again by DatabaseName.
    set_ = db::Recordset();
    database_ = db::Database();
    opened_ = false;
    // With both flags false, IsOpen reports false until the control opens again.
    readAgainDue_ = false;
}

// Design setters only record the value; nothing opens until afterFormLoad or Refresh.
DataControl& DataControl::database(std::string name) {
    databaseName_ = std::move(name);
    return *this;
}

DataControl& DataControl::source(std::string recordSource) {
    recordSource_ = std::move(recordSource);
    return *this;
}

DataControl& DataControl::caption(std::string caption) {
    caption_ = std::move(caption);
    return *this;
}

DataControl& DataControl::recordsetType(db::RecordsetType type) {
    recordsetType_ = type;
    return *this;
}

void forEachDataControlOfLoadedWindows(const std::function<void(DataControl&)>& action) {
    for (Form* form : Forms::Loaded()) {
        for (Control* control : form->Controls()) {
            // Controls that are not data controls are skipped.
            if (auto* rows = dynamic_cast<DataControl*>(control)) {
                try {
                    action(*rows);
                } catch (const runtime::RuntimeError& failure) {
                    DataControl::reportFailure(failure.number());
                }
            }
        }
    }
}

}  // namespace forms
