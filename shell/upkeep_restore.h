#pragma once
// The restore of QUILRY.MDB from a backup file.
#include <string>

namespace quill {

// Replaces QUILRY.MDB by a compacted copy of the backup file, keeping the database it replaces in QUILRY.RDB.
// In order: the backup is copied beside QUILRY.MDB and checked to be a database of ours holding every table
// of the catalogue (3343 otherwise); the safety copy QUILRY.RDB is written; the program's connection to
// QUILRY.MDB is closed and the complete copy renamed over it; every loaded window's data controls open their
// rows again on the new file. Any failure before the rename leaves QUILRY.MDB untouched and raises; the
// rename replaces the file in one step, so QUILRY.MDB is always either the old or the new database.
void RestoreDatabaseFrom(const std::string& backup);

}  // namespace quill
