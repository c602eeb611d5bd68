#pragma once
// The record set of a data control, as DataControl::Recordset() hands it out: the database layer's record
// set, watched, so that every move raises the data control's events as the windows expect. Before a move away
// from the current row: Validate, then the changed bound controls are stored into that row; after it: the
// bound controls show the new row and Reposition is raised. AddNew shows empty controls and raises no
// Reposition; Update also stores the changed bound controls into the pending row; CancelUpdate leaves the
// texts on screen.
#include <string_view>

#include "platform/db/recordset.h"

namespace forms {

class DataControl;

class DataRecordset {
  public:
    explicit DataRecordset(DataControl& owner) : owner_(owner) {}
    DataRecordset(const DataRecordset&) = delete;
    DataRecordset& operator=(const DataRecordset&) = delete;

    bool isBOF() const { return set().isBOF(); }
    bool isEOF() const { return set().isEOF(); }
    long RecordCount() const { return set().RecordCount(); }
    long AbsolutePosition() const { return set().AbsolutePosition(); }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void FindFirst(std::string_view criterion);
    void FindNext(std::string_view criterion);
    void FindPrevious(std::string_view criterion);
    void FindLast(std::string_view criterion);
    bool NoMatch() const { return set().NoMatch(); }

    int FieldCount() const { return set().FieldCount(); }
    db::Field Fields(std::string_view name) const { return set().Fields(name); }
    db::Field Fields(int index) const { return set().Fields(index); }

    bool Updatable() const { return set().Updatable(); }
    db::EditMode EditMode() const { return set().EditMode(); }
    void AddNew();
    void Edit() { set().Edit(); }
    void Update();
    void CancelUpdate();
    void Delete();

  private:
    db::Recordset& set() const;
    template <class Step>
    void move(int action, Step step);
    template <class Step>
    void find(Step step);

    DataControl& owner_;
};

}  // namespace forms
