#pragma once
// The DOS edition's inventory, library and troop information files: every record of the file added as a new
// row of Inventory, Library or Troop Information. Each answers false when the file's tag is not its kind's
// (the refusal box was shown and nothing was written); a failure part-way leaves the records stored before
// it and passes on.
#include <filesystem>

namespace quill {

bool ImportDosInventory(const std::filesystem::path& file);
bool ImportDosLibrary(const std::filesystem::path& file);
bool ImportDosTroopInfo(const std::filesystem::path& file);

}  // namespace quill
