#pragma once
// A delivered data file or the catalogue does not fit: the build of the delivered database stops with a
// message that names the file and line.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace schema {

class BuildError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "<file>:<line>: <message>"; line 0 leaves the line out.
[[noreturn]] void failBuild(const std::filesystem::path& file, int line, const std::string& message);

}  // namespace schema
