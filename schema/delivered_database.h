#pragma once
// The delivered database QUILRY.MDB: every table of the catalogue with the indexes of the per-person reads,
// the award programme with its requirement texts, the one row of address defaults and the suggested
// pick-list entries.
#include <filesystem>

namespace schema {

// The delivered data files in the source tree.
std::filesystem::path deliveredDataFolder();

// Builds the delivered database from the catalogue and the data files of the folder and writes it to file,
// replacing a file of that name. The database is built under a temporary name beside the file and renamed
// only when complete, so a failed build leaves any earlier file as it was. Raises BuildError when a data file
// does not fit the catalogue, runtime::RuntimeError for a database failure.
void buildDeliveredDatabase(const std::filesystem::path& file,
                            const std::filesystem::path& dataFolder = deliveredDataFolder());

// Writes a fresh delivered database to file, replacing a file of that name. The first call of a process
// builds it from deliveredDataFolder(); later calls copy that build, which makes a new database per test
// cheap.
void copyDeliveredDatabase(const std::filesystem::path& file);

}  // namespace schema
