/*
 * Caches the table layouts and record-set definitions of one connection's file, each in a
 * BoundedCache of 128 entries. Layouts are read on a miss. Set definitions are only stored and
 * looked up here. forget empties both caches, so later calls read the tables again.
 */
#include "platform/db/kept_definitions.h"

#include "platform/db/metadata.h"

namespace db::detail {
namespace {

// More than a file has tables, and more sets than the windows of one job open again and again.
constexpr std::size_t kKeptLayouts = 128;
constexpr std::size_t kKeptSetDefinitions = 128;

}  // namespace

KeptDefinitions::KeptDefinitions(Connection& connection)
    : connection_(connection), layouts_(kKeptLayouts), setDefinitions_(kKeptSetDefinitions) {}

// The cache key is the exact string given. A different spelling of the same table would miss the
// cache and be read again, which is why the stored spelling is asked for.
std::shared_ptr<const TableLayout> KeptDefinitions::layout(const std::string& table) {
    std::shared_ptr<const TableLayout> kept = layouts_.find(table);
    if (kept == nullptr) {
        kept = std::make_shared<const TableLayout>(readLayout(connection_, table));
        layouts_.store(table, kept);
    }
    return kept;
}

std::shared_ptr<const SetDefinition> KeptDefinitions::setDefinition(std::string_view key) {
    return setDefinitions_.find(key);
}

void KeptDefinitions::keepSetDefinition(std::string_view key,
                                        std::shared_ptr<const SetDefinition> definition) {
    setDefinitions_.store(key, std::move(definition));
}

// Clears both caches together. The next layout call goes back to readLayout, and every
// setDefinition lookup misses until a definition is kept again.
void KeptDefinitions::forget() {
    layouts_.clear();
    setDefinitions_.clear();
}

}  // namespace db::detail
