/*
 * Copies one history table's rows into the target, with the table's columns grouped into runs. The
 * constructor finds each column's place in the rows read and whether a null becomes empty text,
 * then creates the insert that writes every run. A bitmask records which runs a row writes, and
 * each mask gets its own cached TableInsert, whose columns are the owner column followed by the
 * flagged runs' names. write batches consecutive rows that share a mask and retries a failed batch
 * row by row through the CopyStep.
 */
#include "transfer/history_row_writer.h"

#include <algorithm>
#include <exception>

namespace quill {
namespace {

// One bit per run, so bit(2) is 4.
constexpr std::uint32_t bit(std::size_t run) {
    return 1U << run;
}

}  // namespace

HistoryRowWriter::HistoryRowWriter(db::Database& target, const HistoryTable& table, const RowsByPerson& read)
    : target_(target), table_(table) {
    for (const CopiedColumns& copied : table.columns) {
        Run& run = runs_.emplace_back(Run{{}, {}, copied.optional});
        for (std::string_view name : copied.names) {
            const bool emptied = std::find(table.emptyTextForNull.begin(), table.emptyTextForNull.end(),
                                           name) != table.emptyTextForNull.end();
            run.names.emplace_back(name);
            run.columns.push_back({read.place(name), emptied});
            ++columnCount_;
        }
    }
    // Setting the low n bits flags every run: with three runs, bit(3) - 1 is 8 - 1 = 7.
    insert(bit(runs_.size()) - 1);  // every run's columns: 3265 now when the target lacks one
}

std::uint32_t HistoryRowWriter::runsWritten(const PersonRow& row) const {
    std::uint32_t runs = 0;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        // Required runs are always flagged; with a required run and an optional one, a row whose
        // optional first column is null gives mask 1.
        if (!runs_[r].optional || !row[runs_[r].columns.front().place].isNull()) {
            runs |= bit(r);
        }
    }
    return runs;
}

db::TableInsert::Row HistoryRowWriter::values(const PersonRow& row, std::uint32_t runsWritten,
                                              long newId) const {
    db::TableInsert::Row values;
    values.reserve(1 + columnCount_);
    // The new ID comes first, matching the owner column that heads every insert's column list.
    values.emplace_back(newId);
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        // Skipped runs add no values, so the values line up with the columns of
        // insert(runsWritten) for the same mask.
        if ((runsWritten & bit(r)) == 0) {
            continue;
        }
        for (const Column& column : runs_[r].columns) {
            const runtime::Variant& value = row[column.place];
            values.push_back(column.emptyTextForNull && value.isNull() ? runtime::Variant(std::string())
                                                                       : value);
        }
    }
    return values;
}

// The INSERT of a row whose runs flagged in the bits are written.
db::TableInsert& HistoryRowWriter::insert(std::uint32_t runsWritten) {
    auto known = inserts_.find(runsWritten);
    if (known == inserts_.end()) {
        std::vector<std::string> columns{std::string(table_.ownerColumn)};
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            if ((runsWritten & bit(r)) != 0) {
                columns.insert(columns.end(), runs_[r].names.begin(), runs_[r].names.end());
            }
        }
        // A mask seen for the first time builds its insert once; later rows with that mask reuse
        // it.
        known = inserts_.try_emplace(runsWritten, target_, table_.name, columns).first;
    }
    return known->second;
}

void HistoryRowWriter::write(std::span<const PersonRow> rows, long newId, const CopyStep& step) {
    while (!rows.empty()) {
        const std::uint32_t runs = runsWritten(rows.front());
        std::vector<db::TableInsert::Row> alike;
        // Only neighbouring rows are batched, which keeps her order: masks 3,3,1,3 give three
        // batches, [3,3], [1] and [3].
        for (; !rows.empty() && runsWritten(rows.front()) == runs; rows = rows.subspan(1)) {
            alike.push_back(values(rows.front(), runs, newId));
        }
        db::TableInsert& rowsOfShape = insert(runs);
        try {
            rowsOfShape.add(alike);
        } catch (const db::WritesUndone&) {
            throw;  // nothing of hers is pending any more: her rows alone would stand under no person
        } catch (const std::exception&) {
            // None of them was written: each goes on its own, and a failing one meets its own failure.
            for (const db::TableInsert::Row& row : alike) {
                // The step decides whether a failing row stops the copy or is left out while the
                // rest go on.
                step([&] { rowsOfShape.add(std::span(&row, 1)); });
            }
        }
    }
}

}  // namespace quill
