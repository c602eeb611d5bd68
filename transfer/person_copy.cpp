/*
 * Copies people of one kind from source to target, reading each table's rows for 250 people at a
 * time. Table 0 is the person table and the history tables follow in the kind's order. When a
 * table cannot be read for the batch, rowsOf reads that table for the single person instead. The
 * person INSERT and each history writer are built once, on first use. A caller reads values or
 * copies the n-th person row first, then passes the new ID to CopyHistory.
 */
#include "transfer/person_copy.h"

#include <algorithm>

#include "platform/runtime/error.h"

namespace quill {
namespace {

// How many people's rows are read with one statement a table; their rows are held until the batch is
// copied.
constexpr std::size_t kPeoplePerBatch = 250;

// A table's rows of the owners; none when they cannot be read together (a value that cannot be read, a
// missing table): each owner's rows are then read alone, so that the failure shows at the owner whose rows
// hold it, as it would without the batch.
std::optional<RowsByPerson> readTogether(db::Database& source, const PersonRowsQuery& table,
                                         const std::vector<long>& owners) {
    // Only runtime errors turn into "not read together"; the per-person read later raises the same
    // failure at the right person.
    try {
        return RowsByPerson(source, table, owners);
    } catch (const runtime::RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

PeopleCopy::PeopleCopy(db::Database& source, db::Database& target, PersonKind kind, std::vector<long> ids,
                       CopyStep step)
    : source_(source), target_(target), kind_(kind), ids_(std::move(ids)), step_(std::move(step)) {
    tables_.push_back({.table = std::string(PersonTable(kind))});
    for (const HistoryTable& table : HistoryTables(kind)) {
        tables_.push_back({.table = std::string(table.name), .key = std::string(table.ownerColumn)});
    }
    writers_.resize(HistoryTables(kind).size());
}

void PeopleCopy::readBatchOf(std::size_t n) {
    // Batches start at multiples of 250: n = 537 gives first = 500, covering positions 500 to 749,
    // or fewer at the end (with 600 IDs, 100 people).
    const std::size_t first = n - n % kPeoplePerBatch;
    // Every call within the current batch returns here without touching the source.
    if (!batch_.empty() && batchFirst_ == first) {
        return;
    }
    const auto begin = ids_.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<long> owners(
        begin, begin + static_cast<std::ptrdiff_t>(std::min(kPeoplePerBatch, ids_.size() - first)));
    // Sorting and removing repeats means an ID selected twice is queried once; ids_ itself keeps
    // its order and repeats.
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    batch_.clear();
    for (const PersonRowsQuery& table : tables_) {
        batch_.push_back(readTogether(source_, table, owners));
    }
    batchFirst_ = first;
}

const RowsByPerson& PeopleCopy::rowsOf(std::size_t n, std::size_t table) {
    readBatchOf(n);
    if (batch_[table]) {
        return *batch_[table];
    }
    // alone_ holds a single person's tables; moving to another n empties all of them, and each
    // table is then read only when asked for.
    if (aloneFor_ != n) {
        alone_.assign(tables_.size(), std::nullopt);
        aloneFor_ = n;
    }
    if (!alone_[table]) {
        // The span covers just the one ID at position n.
        alone_[table].emplace(source_, tables_[table], std::span<const long>(&ids_[n], 1));
    }
    return *alone_[table];
}

const PersonRow& PeopleCopy::personRow(std::size_t n) {
    // Only the first row with this ID is used when the file holds several.
    const std::vector<PersonRow>& rows = rowsOf(n, 0).of(ids_[n]);
    if (rows.empty()) {
        runtime::raise(runtime::err::NoCurrentRecord, "The person is not in the file.");
    }
    return rows.front();
}

db::TableInsert& PeopleCopy::personInsert(const RowsByPerson& read) {
    // Built from the columns of the first read. A column whose target field is AutoNumber is left
    // out: source columns ID, FirstName, LastName with ID AutoNumber give columns FirstName,
    // LastName and places 1, 2.
    if (!personInsert_) {
        const std::string table(PersonTable(kind_));
        const db::FieldDefs fields = target_.TableDefs(table).Fields();
        std::vector<std::string> columns;
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < read.columns().size(); ++i) {
            const db::FieldDef column = fields(read.columns()[i]);
            if (!column.isAutoNumber()) {
                columns.push_back(read.columns()[i]);
                places.push_back(i);
            }
        }
        personInsert_.emplace(target_, table, columns);
        personPlaces_ = std::move(places);
    }
    return *personInsert_;
}

HistoryRowWriter& PeopleCopy::historyWriter(std::size_t table, const RowsByPerson& read) {
    // Each history table's writer is made on first use, from the columns of the rows read at that
    // time.
    if (!writers_[table]) {
        writers_[table].emplace(target_, HistoryTables(kind_)[table], read);
    }
    return *writers_[table];
}

runtime::Variant PeopleCopy::PersonValue(std::size_t n, std::string_view column) {
    const PersonRow& row = personRow(n);
    return row[rowsOf(n, 0).place(column)];
}

long PeopleCopy::CopyPersonRow(std::size_t n) {
    const PersonRow& row = personRow(n);
    db::TableInsert& insert = personInsert(rowsOf(n, 0));
    db::TableInsert::Row values;
    values.reserve(personPlaces_.size());
    for (std::size_t place : personPlaces_) {
        values.push_back(row[place]);
    }
    // One row is passed, so any count but 1 means the row was not added, and no ID is returned for
    // it.
    if (insert.add(std::span(&values, 1)) != 1) {
        runtime::raise(runtime::err::NoCurrentRecord, "The person's row was not copied.");
    }
    // The target's last inserted ID is the one just assigned, which becomes the owner of the
    // history rows.
    return static_cast<long>(target_.lastInsertedId());
}

void PeopleCopy::CopyHistory(std::size_t n, long newId) {
    for (std::size_t t = 0; t < writers_.size(); ++t) {
        const RowsByPerson* read = nullptr;
        // History table t is table t + 1 of rowsOf. If the step does not run the work, read stays
        // null and the table is skipped.
        step_([&] { read = &rowsOf(n, t + 1); });
        // A person with no rows in a table creates no writer for it.
        if (read == nullptr || read->of(ids_[n]).empty()) {
            continue;
        }
        HistoryRowWriter* writer = nullptr;
        step_([&] { writer = &historyWriter(t, *read); });
        if (writer != nullptr) {
            writer->write(read->of(ids_[n]), newId, step_);
        }
    }
}

}  // namespace quill
