/*
 * Gives code the data control's record set: each move, find and AddNew runs the owner's beforeMove
 * as a move made by code, so Validate and the automatic store happen as they do for the bar, and
 * afterMove then reshows the row and raises Reposition. Every use of the set goes through set(),
 * which first does any re-read that is due.
 */
#include "platform/forms/data_recordset.h"

#include "platform/forms/data_control.h"

namespace forms {

db::Recordset& DataRecordset::set() const {
    // Code that uses the set after a failed read therefore sees the file's current rows.
    owner_.readAgainIfDue();
    return owner_.set_;
}

template <class Step>
void DataRecordset::move(int action, Step step) {
    if (!owner_.beforeMove(action, false)) {
        return;
    }
    step();
    owner_.afterMove();
}

template <class Step>
void DataRecordset::find(Step step) {
    if (!owner_.beforeMove(vbDataActionFind, false)) {
        return;
    }
    step();
    // With no match afterMove is skipped: the bound controls are not reshown and Reposition is not
    // raised.
    if (!set().NoMatch()) {
        owner_.afterMove();
    }
}

void DataRecordset::MoveFirst() {
    move(vbDataActionMoveFirst, [this] { set().MoveFirst(); });
}

void DataRecordset::MoveLast() {
    move(vbDataActionMoveLast, [this] { set().MoveLast(); });
}

void DataRecordset::MoveNext() {
    move(vbDataActionMoveNext, [this] { set().MoveNext(); });
}

void DataRecordset::MovePrevious() {
    move(vbDataActionMovePrevious, [this] { set().MovePrevious(); });
}

void DataRecordset::FindFirst(std::string_view criterion) {
    find([this, criterion] { set().FindFirst(criterion); });
}

void DataRecordset::FindNext(std::string_view criterion) {
    find([this, criterion] { set().FindNext(criterion); });
}

void DataRecordset::FindPrevious(std::string_view criterion) {
    find([this, criterion] { set().FindPrevious(criterion); });
}

void DataRecordset::FindLast(std::string_view criterion) {
    find([this, criterion] { set().FindLast(criterion); });
}

void DataRecordset::AddNew() {
    if (!owner_.beforeMove(vbDataActionAddNew, false)) {
        return;
    }
    set().AddNew();
    // The new row shows every bound control empty, with no changed marks.
    owner_.showEmpty();
}

void DataRecordset::Update() {
    // With nothing pending, the set's own Update raises, and the store below is never reached.
    if (set().EditMode() == db::EditMode::None) {
        set().Update();  // 3020: nothing pending
    }
    owner_.storeBoundControls(true);
}

void DataRecordset::CancelUpdate() {
    set().CancelUpdate();
    owner_.clearChangedMarks();
}

void DataRecordset::Delete() {
    if (owner_.hasCurrentRow() && owner_.Validate) {
        int action = vbDataActionDelete;
        int save = 0;
        owner_.Validate(action, save);
        if (action == vbDataActionCancel) {
            return;
        }
    }
    set().Delete();
    owner_.clearChangedMarks();
    // Until the next move, a store raises instead of editing the row that is gone.
    owner_.rowDeleted_ = true;
    owner_.showEmpty();
}

}  // namespace forms
