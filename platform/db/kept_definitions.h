#pragma once
// What a connection keeps of its file's tables between statements: each table's layout and the definitions
// of the record sets opened on them, so that opening the same set again, or a set on a table already read,
// costs no reading of the table's definition.
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/bounded_cache.h"
#include "platform/db/table_layout.h"

namespace db::detail {

class Connection;
struct SetDefinition;

class KeptDefinitions {
  public:
    explicit KeptDefinitions(Connection& connection);

    // The layout of a table of the connection's file (its stored name given), read on first use.
    std::shared_ptr<const TableLayout> layout(const std::string& table);
    // The definition kept under a record set's key, or nullptr.
    std::shared_ptr<const SetDefinition> setDefinition(std::string_view key);
    void keepSetDefinition(std::string_view key, std::shared_ptr<const SetDefinition> definition);
    void forget();

  private:
    Connection& connection_;
    BoundedCache<const TableLayout> layouts_;
    BoundedCache<const SetDefinition> setDefinitions_;
};

}  // namespace db::detail
