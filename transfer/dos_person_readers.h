#pragma once
// The DOS edition's scout and adult files: every person of the file added to the current troop under a new
// ID, with her history and notes. Each answers false when the file's tag is not its kind's or the information
// box was cancelled (nothing was written; the box's answer is in MsgAnswer). A failure part-way leaves the
// people read before it, none of the person in hand, and passes on.
#include <filesystem>

namespace quill {

bool ImportDosScouts(const std::filesystem::path& file);
bool ImportDosAdults(const std::filesystem::path& file);

}  // namespace quill
