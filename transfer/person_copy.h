#pragma once
// The two copy mechanisms of a transfer, the same in both directions (QUILRY.MDB to a transfer file and
// back): a person's row into the target's person table, numbered there, and the person's history rows under
// that new number. Every value travels as a bound parameter, so no stored text can break a statement, and a
// Null value arrives as Null. Every value is converted to its target field's type as a field write converts
// it: a value that is no value of its field (a date column holding other text, a number beyond range) is
// refused with 3421 rather than stored as it came.
//
// What the source holds of the people is read ahead for a batch of them at a time, with one statement a
// table, rather than with one statement a person and table; each person's rows keep the order in which the
// source keeps them. A batch whose rows cannot be read together is read person by person, so that a
// failure shows at the person whose rows hold it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/database.h"
#include "transfer/history_row_writer.h"
#include "transfer/transfer_tables.h"
#include "window_kit/rows_by_person.h"

namespace quill {

// The people of one kind copied from a source into a target, in the order their IDs are given.
class PeopleCopy {
  public:
    // Reading a person's rows of a history table, making its writer and writing a row that cannot be written
    // with her others are steps of the caller's kind.
    PeopleCopy(db::Database& source, db::Database& target, PersonKind kind, std::vector<long> ids,
               CopyStep step);

    // A value of the n-th person's row in the source; 3021 when the source holds no such person, 3265 for
    // a column it lacks.
    runtime::Variant PersonValue(std::size_t n, std::string_view column);
    // Adds the n-th person's row to the target's person table, every column but the AutoNumber ID as the
    // source holds it, and gives the ID the target assigned to this very row. A source column the target
    // lacks raises 3265; a person the source does not hold raises 3021, so that no history is ever filed
    // under another person's ID.
    long CopyPersonRow(std::size_t n);
    // Copies the n-th person's history rows, table by table in the kind's order, into the target under the
    // new ID.
    void CopyHistory(std::size_t n, long newId);

  private:
    void readBatchOf(std::size_t n);
    // The rows of the n-th person's batch in a table (0 the person table, then the history tables in
    // order); hers alone when the batch's could not be read together.
    const RowsByPerson& rowsOf(std::size_t n, std::size_t table);
    const PersonRow& personRow(std::size_t n);
    // The person table's INSERT of every column of the rows read but the target's AutoNumber, made once.
    db::TableInsert& personInsert(const RowsByPerson& read);
    HistoryRowWriter& historyWriter(std::size_t table, const RowsByPerson& read);

    db::Database& source_;
    db::Database& target_;
    PersonKind kind_;
    std::vector<long> ids_;
    CopyStep step_;
    std::vector<PersonRowsQuery> tables_;  // every column of each table the people's rows are read from
    std::size_t batchFirst_ = 0;           // the place in the IDs of the first person of the batch read
    std::vector<std::optional<RowsByPerson>>
        batch_;                            // a table's rows of the batch, none when not read together
    std::optional<std::size_t> aloneFor_;  // the person whose rows were read alone
    std::vector<std::optional<RowsByPerson>> alone_;
    std::optional<db::TableInsert> personInsert_;
    std::vector<std::size_t> personPlaces_;  // where each column of the person table's INSERT stands in a row
    std::vector<std::optional<HistoryRowWriter>> writers_;  // a table's, once its first row is written
};

}  // namespace quill
