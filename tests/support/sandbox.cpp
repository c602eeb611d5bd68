/*
 * A sandbox's constructor sets up the folder, the files, the program state and the backend in
 * order, and its destructor undoes the program state and the backend.
 */
#include "tests/support/sandbox.h"

#include <filesystem>

#include "platform/forms/program.h"
#include "platform/forms/ui_backend.h"
#include "platform/report/preview_sink.h"
#include "schema/delivered_database.h"
#include "tests/support/refusing_disk.h"
#include "tests/support/reset_hooks.h"

namespace testsupport {
namespace {

void copyDeliveredFiles(const std::filesystem::path& to) {
    const std::filesystem::path from = QUILL_DELIVERED_FILES_DIR;
    // Without a folder of delivered files nothing is copied, and no error is raised.
    if (!std::filesystem::is_directory(from)) {
        return;
    }
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace

// current_ is declared after folder_ and so is built after it; the folder exists before it becomes
// current.
Sandbox::Sandbox() : current_(folder_.path()) {
    // Installed before the database is copied, so every file the test opens from here on stands on
    // the refusing disk.
    RefusingDisk::install();
    copyDeliveredFiles(folder_.path());
    schema::copyDeliveredDatabase(folder_.file("QUILRY.MDB"));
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
}

}  // namespace testsupport
