/*
 * Reads, with one IN statement, every row of a table whose owner column holds any of the given
 * IDs. It keeps each row's values in column order. It indexes the rows by owner value, so that
 * place gives a column's position (case-insensitive, raising ItemNotFound when it is absent) and
 * of gives the owner's rows. The pointers of returns point into rows_ and stay valid only as long
 * as the object does.
 */
#include "transfer/owned_rows.h"

#include <algorithm>

#include "platform/runtime/error.h"
#include "platform/runtime/strings.h"

namespace quill {

OwnedRows::OwnedRows(db::Database& source, std::string_view table, std::string_view ownerColumn,
                     const std::vector<long>& owners) {
    std::string marks;
    Row ids;
    for (long owner : owners) {
        // One placeholder per owner, e.g. three owners give "?, ?, ?".
        marks += marks.empty() ? "?" : ", ?";
        ids.emplace_back(owner);
    }
    db::Recordset set = source.OpenRecordset("Select * FROM [" + std::string(table) + "] WHERE " +
                                                 std::string(ownerColumn) + " IN (" + marks + ")",
                                             ids);
    for (int i = 0; i < set.FieldCount(); ++i) {
        columns_.push_back(set.Fields(i).Name());
    }
    // The owner column's position is found before any row is read, so a table lacking it raises at
    // once.
    const std::size_t owner = place(ownerColumn);
    for (; !set.isEOF(); set.MoveNext()) {
        Row row;
        row.reserve(columns_.size());
        for (int i = 0; i < set.FieldCount(); ++i) {
            row.push_back(set.Fields(i).Value());
        }
        // rows_.size() is taken before the push, so it is exactly the index this row will get.
        byOwner_[row[owner].toLong()].push_back(rows_.size());
        rows_.push_back(std::move(row));
    }
    set.Close();
}

std::size_t OwnedRows::place(std::string_view column) const {
    const auto found = std::find_if(columns_.begin(), columns_.end(), [&](const std::string& name) {
        return runtime::equalsNoCase(name, column);
    });
    if (found == columns_.end()) {
        runtime::raise(runtime::err::ItemNotFound);
    }
    return static_cast<std::size_t>(found - columns_.begin());
}

std::vector<const OwnedRows::Row*> OwnedRows::of(long owner) const {
    std::vector<const Row*> owned;
    if (auto found = byOwner_.find(owner); found != byOwner_.end()) {
        for (std::size_t i : found->second) {
            owned.push_back(&rows_[i]);
        }
    }
    return owned;
}

}  // namespace quill
