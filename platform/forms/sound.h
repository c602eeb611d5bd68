#pragma once
// Plays a WAV file asynchronously: returns at once, a new play cuts off the old, errors are ignored.
#include <string>

namespace forms {

// A bare name is looked up in the current folder without regard to letter case.
void PlaySound(const std::string& file);

}  // namespace forms
