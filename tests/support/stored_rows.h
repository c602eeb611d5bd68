#pragma once
// What a database file holds, read back as text for a test to compare: each row its fields' texts joined by
// "|". Without a file named, the sandbox's QUILRY.MDB in the current folder.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/variant.h"

namespace testsupport {

// Blank: Null reads as nothing, as a bound text box shows it. Marked: Null reads "<null>", for the tests that
// must tell Null from "".
enum class NullShown { Blank, Marked };

std::vector<std::string> rowsIn(const std::filesystem::path& file, const std::string& select,
                                const std::vector<runtime::Variant>& values = {},
                                NullShown null = NullShown::Blank);
std::vector<std::string> rows(const std::string& select, const std::vector<runtime::Variant>& values = {});

// The first field of every row, as text (Null as nothing).
std::vector<std::string> column(const std::string& select, const std::vector<runtime::Variant>& values = {});

}  // namespace testsupport
