#pragma once
// Makes a folder the current one while it lives; the folder current before is current again when it ends.
// Header only, so the tests of the lower layers use it without the sandbox library.
#include <filesystem>
#include <system_error>

namespace testsupport {

class CurrentFolder {
  public:
    explicit CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    std::filesystem::path previous_;
};

}  // namespace testsupport
