#pragma once
// The settings file quilry.ini in the current folder: "[Configuration]", then twelve KEY=VALUE lines in a
// fixed order, each ended by CR LF. The reader skips the first line whatever it holds, matches keys without
// regard to letter case or blanks around them, and takes values exactly as they follow the first "=".
// The ProgramPath line is written for the file's readers but never read back: the program always works in
// its own folder, so a file copied from another installation is rewritten with this folder at its next write.
#include <string>
#include <vector>

#include "window_kit/shared_state.h"

namespace quill {

inline constexpr const char* SettingsFileName = "quilry.ini";

// The settings before the file is read: the current folder, "NONE", "Race", "No", alarm on, the report
// preview at 500, 700, 50, 50, window sizes remembered, no requirement question, no picture.
void setDefaultSettings(SharedState& state);

// Reads the file's lines over the settings (the first line is the header and is skipped). The ProgramPath
// line, an unknown key or a line without "=" changes nothing; a Boolean is True only as exactly "True"; a
// report-window value that is not numeric keeps the setting; a key given twice takes its last valid value.
void applySettingsLines(const std::vector<std::string>& lines, SharedState& state);

// The file's lines as WriteSettings writes them, header first.
std::vector<std::string> settingsFileLines(const SharedState& state);

// Rewrites quilry.ini whole from the settings. A failure reaches the caller.
void WriteSettings();

}  // namespace quill
