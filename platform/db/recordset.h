#pragma once
// A record set: the rows of a table or of a SELECT, a current row, finds, and the changing of rows.
//
// Rows come in the set's own order: a table's rows and a SELECT without ORDER BY in ascending key (rowid)
// order, otherwise the SELECT's order. A row added through the set stays at its end until the set is
// requeried. Sets over one table with plain columns can change rows; sets with computed columns (Sum,
// expressions AS ...) or several tables are read-only (AddNew/Edit: 3027).
//
// Recordset and Field are handles: copies share one open set.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/field_type.h"
#include "platform/runtime/variant.h"

namespace db {

namespace detail {
struct RecordsetState;
}

class Recordset;

// One field of a record set's current row (or of its pending row during AddNew/Edit).
class Field {
  public:
    const std::string& Name() const;
    FieldType Type() const;
    int Size() const;
    // Null, text, Long, Double, Currency (Money), Date or Boolean (Yes/No). 3021 without a current row, 3167
    // after Delete.
    runtime::Variant Value() const;
    // The text a bound text box shows: Null -> "", Yes/No -> "-1"/"0", dates "3/5/2026", numbers "12.5".
    std::string text() const;
    // Converts to the field's type (3421 when it cannot); 3164 for an AutoNumber of a stored row. Outside
    // AddNew/Edit: 3020.
    void setValue(const runtime::Variant& value);

  private:
    friend class Recordset;
    Field(std::shared_ptr<detail::RecordsetState> set, int index) : set_(std::move(set)), index_(index) {}
    std::shared_ptr<detail::RecordsetState> set_;
    int index_;
};

class Recordset {
  public:
    Recordset() = default;  // not set: every use raises 3420

    // BOF and EOF are both true on an empty set. (EOF is a C macro, hence the names.)
    bool isBOF() const;
    bool isEOF() const;
    long RecordCount() const;
    // 0-based index of the current row, -1 when there is none.
    long AbsolutePosition() const;

    void MoveFirst();     // 3021 on an empty set
    void MoveLast();      // 3021 on an empty set
    void MoveNext();      // 3021 when already at EOF
    void MovePrevious();  // 3021 when already at BOF
    // The key of the current row in the set's table, for finding the row again in a set opened later on the
    // same source; none without a current row, or in a read-only set.
    std::optional<std::int64_t> RowKey() const;
    // Makes the row of that key current; false, and no row current, when the set does not hold it.
    bool MoveToRowKey(std::int64_t key);

    // Criterion in the windows' dialect over the columns of the set's table ("Name = 'Troop 12'"). A miss
    // sets NoMatch and keeps the current row; a criterion that does not parse raises 3077.
    void FindFirst(std::string_view criterion);
    void FindNext(std::string_view criterion);
    void FindPrevious(std::string_view criterion);
    void FindLast(std::string_view criterion);
    bool NoMatch() const;

    int FieldCount() const;
    Field Fields(std::string_view name) const;  // any letter case; 3265 unknown
    Field Fields(int index) const;              // definition order from 0; 3265 out of range

    bool Updatable() const;
    db::EditMode EditMode() const;
    void AddNew();        // a pending new row holding the column defaults
    void Edit();          // the current row becomes pending; 3021 without one
    void Update();        // stores the pending row; 3020 with nothing pending
    void CancelUpdate();  // drops the pending row; 3020 with nothing pending
    void Delete();        // removes the current row at once; 3021 without one

    // Reads the rows again from the database; the first row becomes current.
    void Requery();
    void Close();
    bool isOpen() const;

  private:
    friend class Database;
    explicit Recordset(std::shared_ptr<detail::RecordsetState> state) : state_(std::move(state)) {}
    detail::RecordsetState& state() const;
    std::shared_ptr<detail::RecordsetState> state_;
};

}  // namespace db
