/*
 * Writes a compacted copy of a database to a staging name beside its destination, then renames it
 * over the destination. A staging file left from before is removed first. If the rename fails, the
 * staging copy is removed before the error goes on to the caller.
 */
#include "shell/upkeep_copy.h"

#include <system_error>

#include "platform/db/database.h"
#include "platform/runtime/files.h"

namespace quill {

std::filesystem::path StagingPathFor(const std::filesystem::path& destination) {
    std::filesystem::path staging = destination;
    staging += ".quill-new";
    return staging;
}

void DiscardStaging(const std::filesystem::path& staging) {
    std::error_code ignored;
    std::filesystem::remove(staging, ignored);
}

void WriteCompactedCopy(const std::string& source, const std::string& destination) {
    const std::filesystem::path target = runtime::resolveInCurrentFolder(destination);
    const std::filesystem::path staging = StagingPathFor(target);
    // Removes any copy left by an earlier failed run, so the compaction writes to a free name.
    DiscardStaging(staging);
    db::CompactDatabase(source, staging.string(), CopyLocale);
    try {
        runtime::renameFile(staging, target);
    } catch (...) {
        DiscardStaging(staging);
        throw;
    }
}

}  // namespace quill
