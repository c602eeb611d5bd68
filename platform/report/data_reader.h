#pragma once
// Where a run reads its tables from: the database in the program, tables in memory for tests and benchmarks.
#include <map>
#include <memory>
#include <string>

#include "platform/report/table.h"

namespace report {

class DataReader {
  public:
    virtual ~DataReader() = default;
    // Every row of a table named in any letter case, in natural order, its columns typed. Raises 29006 when
    // the table is missing or cannot be read.
    virtual std::shared_ptr<const Table> readTable(const std::string& name) = 0;
};

// Tables given in advance.
class MemoryReader : public DataReader {
  public:
    void add(Table table);
    std::shared_ptr<const Table> readTable(const std::string& name) override;

  private:
    std::map<std::string, std::shared_ptr<const Table>> tables_;  // by lower-case name
};

}  // namespace report
