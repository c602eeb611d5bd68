#pragma once
// Small helpers of the report tests: a fresh working folder that is current while a test runs, and a preview
// backend that keeps every preview it is shown.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/preview_sink.h"
#include "platform/runtime/files.h"
#include "tests/support/current_folder.h"
#include "tests/support/temporary_folder.h"

namespace report::testing {

class WorkingFolder {
  public:
    const std::filesystem::path& path() const { return folder_.path(); }
    void write(const std::string& name, const std::string& text) const {
        runtime::writeWholeFile(folder_.file(name), text);
    }
    // Copies a delivered file of data/ beside the program.
    void copyDelivered(const std::string& name) const {
        std::filesystem::copy_file(std::filesystem::path(QUILL_DATA_DIR) / name, folder_.file(name));
    }

  private:
    testsupport::TemporaryFolder folder_{"quill-report"};
    testsupport::CurrentFolder current_{folder_.path()};
};

class RecordingSink : public PreviewSink {
  public:
    RecordingSink() { setPreviewSink(this); }
    ~RecordingSink() override { setPreviewSink(nullptr); }
    RecordingSink(const RecordingSink&) = delete;
    RecordingSink& operator=(const RecordingSink&) = delete;

    void showPreview(const Preview& preview) override { previews.push_back(preview); }

    std::vector<Preview> previews;
};

}  // namespace report::testing
