#pragma once
// Small helpers of the report tests: a fresh working folder that is current while a test runs, and a preview
// backend that keeps every preview it is shown.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/preview_sink.h"
#include "platform/runtime/files.h"

namespace report::testing {

class WorkingFolder {
  public:
    WorkingFolder() : previous_(std::filesystem::current_path()) {
        path_ = std::filesystem::temp_directory_path() /
                ("quill-report-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~WorkingFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        runtime::writeWholeFile(path_ / name, text);
    }
    // Copies a delivered file of data/ beside the program.
    void copyDelivered(const std::string& name) const {
        std::filesystem::copy_file(std::filesystem::path(QUILL_DATA_DIR) / name, path_ / name);
    }

  private:
    static inline int count_ = 0;
    std::filesystem::path previous_;
    std::filesystem::path path_;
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
