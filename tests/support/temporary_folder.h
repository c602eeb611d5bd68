#pragma once
// A fresh folder of a test's own under the system's temporary folder, removed with everything in it when it
// ends. Header only, so the tests of the lower layers use it without the sandbox library.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

class TemporaryFolder {
  public:
    // The folder's name starts with the prefix; a unique ending keeps tests that run at once apart.
    explicit TemporaryFolder(const std::string& prefix = "quillery-test") : path_(make(prefix)) {}
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

  private:
    static std::filesystem::path make(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
        }
        return pattern;
    }

    std::filesystem::path path_;
};

}  // namespace testsupport
