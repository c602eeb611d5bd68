#include "transfer/person_copy.h"

#include <algorithm>

#include "platform/db/field_value.h"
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
    const std::size_t first = n - n % kPeoplePerBatch;
    if (!batch_.empty() && batchFirst_ == first) {
        return;
    }
    const auto begin = ids_.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<long> owners(
        begin, begin + static_cast<std::ptrdiff_t>(std::min(kPeoplePerBatch, ids_.size() - first)));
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
    if (aloneFor_ != n) {
        alone_.assign(tables_.size(), std::nullopt);
        aloneFor_ = n;
    }
    if (!alone_[table]) {
        alone_[table].emplace(source_, tables_[table], std::span<const long>(&ids_[n], 1));
    }
    return *alone_[table];
}

const PersonRow& PeopleCopy::personRow(std::size_t n) {
    const std::vector<PersonRow>& rows = rowsOf(n, 0).of(ids_[n]);
    if (rows.empty()) {
        runtime::raise(runtime::err::NoCurrentRecord, "The person is not in the file.");
    }
    return rows.front();
}

const db::FieldDefs& PeopleCopy::targetFields(std::string_view table) {
    auto known = targetFields_.find(table);
    if (known == targetFields_.end()) {
        known = targetFields_.emplace(std::string(table), target_.TableDefs(table).Fields()).first;
    }
    return known->second;
}

runtime::Variant PeopleCopy::PersonValue(std::size_t n, std::string_view column) {
    const PersonRow& row = personRow(n);
    return row[rowsOf(n, 0).place(column)];
}

long PeopleCopy::CopyPersonRow(std::size_t n) {
    const PersonRow& row = personRow(n);
    const std::string table(PersonTable(kind_));
    const db::FieldDefs& fields = targetFields(table);
    const std::vector<std::string>& sourceColumns = rowsOf(n, 0).columns();
    std::vector<std::string> columns;
    std::vector<runtime::Variant> values;
    for (std::size_t i = 0; i < sourceColumns.size(); ++i) {
        const db::FieldDef column = fields(sourceColumns[i]);
        if (column.isAutoNumber()) {
            continue;
        }
        // The target's own spelling of the name enters the statement, never the file's.
        columns.push_back("[" + column.Name() + "]");
        values.push_back(db::ValueForField(column, row[i]));
    }
    target_.Execute(InsertStatement(table, columns), values);
    if (target_.RecordsAffected() != 1) {
        runtime::raise(runtime::err::NoCurrentRecord, "The person's row was not copied.");
    }
    return static_cast<long>(target_.lastInsertedId());
}

void PeopleCopy::CopyHistory(std::size_t n, long newId) {
    const std::span<const HistoryTable> tables = HistoryTables(kind_);
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const RowsByPerson* read = nullptr;
        step_([&] { read = &rowsOf(n, t + 1); });
        if (read == nullptr) {
            continue;
        }
        for (const PersonRow& row : read->of(ids_[n])) {
            step_([&] {
                if (!writers_[t]) {
                    writers_[t].emplace(tables[t], *read, targetFields(tables[t].name));
                }
                writers_[t]->write(row, target_, newId);
            });
        }
    }
}

}  // namespace quill
