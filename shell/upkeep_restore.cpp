/*
 * Restores the live database from a backup. The backup is compacted to the staging name beside the
 * live file, and its tables are checked against the schema catalogue by name, ignoring case. A
 * compacted safety copy of the live file is then written. Only after that is the shared connection
 * closed and the staging file renamed over the live file. The windows' data controls refresh
 * whether or not the rename succeeds.
 */
#include "shell/upkeep_restore.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/db/database.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strings.h"
#include "schema/catalogue.h"
#include "shell/upkeep_copy.h"
#include "shell/upkeep_reload_windows.h"

namespace quill {
namespace {

std::vector<std::string> tableNamesOf(const std::filesystem::path& file) {
    db::Database database = db::OpenDatabase(file.string());
    std::vector<std::string> names;
    for (const db::TableDef& table : database.TableDefs().all()) {
        names.push_back(table.Name());
    }
    database.Close();
    return names;
}

// A transfer file or another database file of ours that is not a whole database would leave the program
// without its troops, accounts and catalogues.
void requireEveryCatalogueTable(const std::filesystem::path& file) {
    const std::vector<std::string> present = tableNamesOf(file);
    for (const schema::TableSpec& table : schema::tables()) {
        const bool found = std::any_of(present.begin(), present.end(), [&](const std::string& name) {
            return runtime::equalsNoCase(name, table.name);
        });
        if (!found) {
            // Raises at the first catalogue table with no match; tables the catalogue does not
            // list are allowed.
            runtime::raise(runtime::err::UnrecognisedFormat);
        }
    }
}

void swapIn(const std::filesystem::path& incoming, const std::filesystem::path& live) {
    // The connection is closed before the rename. The windows refresh even after a failed rename,
    // so they reopen on whichever file is in place.
    db::closeSharedConnection(LiveDatabase);
    try {
        runtime::renameFile(incoming, live);
    } catch (...) {
        DiscardStaging(incoming);
        ReopenDataControlsOfLoadedWindows();
        throw;
    }
    ReopenDataControlsOfLoadedWindows();
}

}  // namespace

void RestoreDatabaseFrom(const std::string& backup) {
    const std::filesystem::path live = runtime::resolveInCurrentFolder(LiveDatabase);
    const std::filesystem::path incoming = StagingPathFor(live);
    DiscardStaging(incoming);
    try {
        db::CompactDatabase(backup, incoming.string(), CopyLocale);
        requireEveryCatalogueTable(incoming);
        WriteCompactedCopy(LiveDatabase, RestoreSafetyCopy);
    } catch (...) {
        DiscardStaging(incoming);
        throw;
    }
    swapIn(incoming, live);
}

}  // namespace quill
