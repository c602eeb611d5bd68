#pragma once
// The shared state behind a Recordset handle: its rows, the current row and the pending row of AddNew/Edit.
// A set that can change rows reads its rows' keys when it opens and their values when they are first visited,
// a batch at a time, as a dynaset does: opening a set of thousands of wide rows to show one costs little
// more than reading their keys. A read-only set reads every value when it opens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field_type.h"
#include "platform/db/tabledef.h"
#include "platform/runtime/variant.h"

namespace db::detail {

class Connection;

struct SetColumn {
    std::string name;        // as the set names it (column or AS alias)
    std::string storedName;  // the column of the set's table it reads, empty for a computed column
    FieldDef field;          // type and rules; a computed column is typed by what it holds
    bool typed = false;      // whether the field's type is known (stored columns)
};

struct Row {
    std::int64_t rowid = 0;
    std::vector<runtime::Variant> values;  // empty until the row is first visited, in a set read by keys
};

// What a record set's source defines, worked out when a source is first opened and kept by the connection
// for the next open of the same text (until the file's tables change).
struct SetDefinition {
    // The one table whose rows the set can change; empty for a read-only set.
    std::string table;
    std::vector<SetColumn> columns;
    // The SELECT run on opening, whose '?'s take the set's parameters: the rows with every value, or only
    // their keys for a set read by keys. For an updatable set its first column is the rowid.
    std::string rowsSql;
    // The SELECT of a batch of rows' values by their keys, and of one row's by its key; empty when every
    // value is read on opening.
    std::string valuesSql;
    std::string valueSql;
    // What AddNew starts from, and the INSERT of a new row whose AutoNumber the database gives.
    std::vector<runtime::Variant> newRow;
    std::string insertSql;
    std::vector<std::size_t> insertColumns;
};

struct RecordsetState {
    std::shared_ptr<Connection> connection;
    // What the set was opened on, for Requery.
    std::string source;
    std::vector<runtime::Variant> parameters;

    std::shared_ptr<const SetDefinition> definition;
    // The definition's columns, a computed column typed by what it holds in this set's rows.
    std::vector<SetColumn> columns;
    std::vector<Row> rows;

    // Index of the current row: -1 before the first, rows.size() after the last.
    long position = 0;
    // The current row was deleted: position names the row after it.
    bool onDeletedRow = false;
    bool noMatch = false;

    db::EditMode editMode = db::EditMode::None;
    std::vector<runtime::Variant> pending;
    std::vector<bool> changed;

    bool closed = false;

    bool isUpdatable() const { return definition != nullptr && !definition->table.empty(); }
    const std::string& table() const { return definition->table; }
    bool hasCurrentRow() const {
        return !onDeletedRow && position >= 0 && position < static_cast<long>(rows.size());
    }
    // 3420 once closed (itself, its database, or the file's connection).
    Connection& use();
};

// INSERT INTO the table (names) VALUES (marks), or with DEFAULT VALUES when no column is named.
std::string insertSql(const std::string& table, const std::string& names, const std::string& marks);

// Whether a record source is a SELECT statement rather than a table name.
bool isSelectText(std::string_view source);

// Reads the set's definition and rows from the database: on open and on Requery.
void loadRecordset(RecordsetState& state);

// Reads every row of a SELECT of the windows' dialect once, in order, handing each row's values to `eachRow`
// as a record set's fields give them; returns the names of the columns.
std::vector<std::string> readEachRow(Connection& connection, std::string_view select,
                                     const std::vector<runtime::Variant>& parameters,
                                     const std::function<void(std::vector<runtime::Variant>&&)>& eachRow);

// The values of the row at `index`, read with the rows after it on its first visit; 3167 when the row is no
// longer in its table.
std::vector<runtime::Variant>& rowValues(RecordsetState& state, long index);

}  // namespace db::detail
