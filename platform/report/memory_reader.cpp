/*
 * Keeps tables in memory under their lowercased names, so lookups ignore case; adding a name again
 * replaces the table, and reading an unknown name fails with the database-unreadable error.
 */
#include "platform/report/data_reader.h"
#include "platform/report/report_errors.h"
#include "platform/runtime/strings.h"

namespace report {

void MemoryReader::add(Table table) {
    const std::string key = runtime::LCase(table.name());
    tables_[key] = std::make_shared<const Table>(std::move(table));
}

std::shared_ptr<const Table> MemoryReader::readTable(const std::string& name) {
    const auto found = tables_.find(runtime::LCase(name));
    if (found == tables_.end()) {
        fail(err::DatabaseUnreadable, "no table " + name);
    }
    return found->second;
}

}  // namespace report
