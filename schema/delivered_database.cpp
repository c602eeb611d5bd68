#include "schema/delivered_database.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/db/database.h"
#include "schema/data_loader.h"
#include "schema/person_key_indexes.h"
#include "schema/table_definition.h"

namespace schema {
namespace {

// The database locale the system always passes; the layer accepts and ignores it.
constexpr std::string_view kLocale = ";LANGID=0x0409;CP=1252;COUNTRY=0";

void buildInto(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
    db::Database database = db::CreateDatabase(file.string(), kLocale);
    {
        db::Transaction allOrNothing(database);
        createCatalogueTables(database);
        addPersonKeyIndexes(database);
        loadDataFolder(database, dataFolder);
        allOrNothing.commit();
    }
    // Commits the write group and lets go of the file, so that it can be renamed and copied.
    db::closeSharedConnection(file.string());
}

// Cleanup on a path that is failing already: a second failure here must not hide the first.
void discardHalfBuilt(const std::filesystem::path& file) noexcept {
    try {
        db::closeSharedConnection(file.string());
    } catch (...) {
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

std::filesystem::path buildingName(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".building";
    return temporary;
}

// One build per process, removed when the process ends.
class ProcessTemplate {
  public:
    ProcessTemplate() {
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        path_ = folder / ("quill-delivered-" + std::to_string(::getpid()) + ".mdb");
        buildDeliveredDatabase(path_);
    }
    ~ProcessTemplate() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ProcessTemplate(const ProcessTemplate&) = delete;
    ProcessTemplate& operator=(const ProcessTemplate&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

std::filesystem::path deliveredDataFolder() {
    return QUILL_SCHEMA_DATA_DIR;
}

void buildDeliveredDatabase(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
    const std::filesystem::path temporary = buildingName(file);
    std::filesystem::remove(temporary);
    try {
        buildInto(temporary, dataFolder);
    } catch (...) {
        discardHalfBuilt(temporary);
        throw;
    }
    std::filesystem::rename(temporary, file);
}

void copyDeliveredDatabase(const std::filesystem::path& file) {
    static const ProcessTemplate delivered;
    std::filesystem::copy_file(delivered.path(), file, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace schema
