#pragma once
// Reads the tables of a run from a database file of ours (QUILRY.MDB in the current folder).
#include <string>

#include "platform/db/database.h"
#include "platform/report/data_reader.h"

namespace report {

class DatabaseReader : public DataReader {
  public:
    // The file is opened at the first read, by bare name in the current folder of that moment.
    explicit DatabaseReader(std::string file);
    std::shared_ptr<const Table> readTable(const std::string& name) override;

  private:
    std::string file_;
    db::Database database_;
};

}  // namespace report
