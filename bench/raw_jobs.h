#pragma once
// The baselines of bench_scale: each job's data work done with SQLite's own prepared statements on a
// connection of their own, one statement per table over all the people of the job, and for the reports
// the same lines drawn with QPainter into a PDF. They read the rows the program's job reads and write the
// rows it writes, so the program's time can be set beside what that work costs at least.
#include <sqlite3.h>

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A connection of the baseline's own to a database file, with the program's case-blind collation.
class RawFile {
  public:
    explicit RawFile(const std::filesystem::path& file);
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;
    sqlite3* handle() const { return handle_; }

  private:
    sqlite3* handle_ = nullptr;
};

using PersonIds = std::vector<long long>;

// The reports: each returns the number of pages written.
int rawTroopProgress(RawFile& file, const PersonIds& scouts, const QString& pdf);
int rawScoutBook(RawFile& file, const PersonIds& scouts, const QString& pdf);
int rawRoster(RawFile& file, const PersonIds& scouts, const QString& pdf);
int rawLabels(RawFile& file, const PersonIds& scouts, const QString& pdf);

// The scouts with their histories into a new transfer file, then every person of that file back into the
// database under new numbers and the current troop; each returns the history rows it copied. Each history
// table is copied in one statement, joined on the people's old and new numbers.
long rawExport(RawFile& file, const PersonIds& scouts, const std::filesystem::path& transferFile);
long rawImport(RawFile& file, const std::filesystem::path& transferFile, const std::string& currentTroop);

// One event row for each scout, in one transaction.
void rawGlobalUpdate(RawFile& file, const PersonIds& scouts);

}  // namespace bench
