#pragma once
// Compacted copies of database files, written so that a file is only ever replaced by a complete copy: the
// copy goes to a temporary name beside its destination and is renamed over it once it is whole.
#include <filesystem>
#include <string>

#include "window_kit/program_database_names.h"

namespace quill {

// Where the copy meant for a file is written until it is complete.
std::filesystem::path StagingPathFor(const std::filesystem::path& destination);
// Removes a copy left at a staging path (by an earlier failure); no error when there is none.
void DiscardStaging(const std::filesystem::path& staging);

// Writes a compacted copy of a database file over the destination (bare names are found in the current
// folder without regard to letter case). A failed copy leaves an existing destination as it was and raises.
void WriteCompactedCopy(const std::string& source, const std::string& destination);

}  // namespace quill
