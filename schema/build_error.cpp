/*
 * Joins file, line and message, then throws BuildError; a line of zero or below is left out.
 */
#include "schema/build_error.h"

namespace schema {

void failBuild(const std::filesystem::path& file, int line, const std::string& message) {
    std::string where = file.string();
    if (line > 0)
        where += ":" + std::to_string(line);
    throw BuildError(where + ": " + message);
}

}  // namespace schema
