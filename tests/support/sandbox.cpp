#include "tests/support/sandbox.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "platform/forms/program.h"
#include "platform/forms/ui_backend.h"
#include "platform/report/preview_sink.h"
#include "platform/runtime/files.h"
#include "schema/delivered_database.h"
#include "tests/support/reset_hooks.h"

namespace testsupport {
namespace {

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillery-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    return pattern;
}

void copyDeliveredFiles(const std::filesystem::path& to) {
    const std::filesystem::path from = QUILL_DELIVERED_FILES_DIR;
    if (!std::filesystem::is_directory(from)) {
        return;
    }
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace

Sandbox::Sandbox() : previousFolder_(std::filesystem::current_path()), folder_(makeTemporaryFolder()) {
    copyDeliveredFiles(folder_);
    schema::copyDeliveredDatabase(folder_ / "QUILRY.MDB");
    runtime::setCurrentFolder(folder_);
    forms::resetProgram();
    runtime::Date::setToday(std::nullopt);
    forms::setBackend(&backend_);
    report::setPreviewSink(&backend_);
    runResetHooks();
}

Sandbox::~Sandbox() {
    forms::resetProgram();
    forms::setBackend(nullptr);
    report::setPreviewSink(nullptr);
    runtime::Date::setToday(std::nullopt);
    runResetHooks();
    std::error_code ignored;
    std::filesystem::current_path(previousFolder_, ignored);
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace testsupport
