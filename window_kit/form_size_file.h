#pragma once
// The window-size file scrsizes.ini in the current folder: "[Screen Sizes]", then a height line and a width
// line for each window key stored (MAINMENUH=5700, MAINMENUW=9030), in the order first stored. A store
// writes the new contents to scrsizes.tmp and copies it over scrsizes.ini; the .tmp file stays.
//
// Both procedures talk through the shared state's SizeFormName, SizeHeight and SizeWidth and report nothing:
// a failure ends them quietly, and scrsizes.ini is only replaced by a complete new copy.
namespace quill {

inline constexpr const char* SizeFileName = "scrsizes.ini";
inline constexpr const char* SizeTempFileName = "scrsizes.tmp";
inline constexpr const char* SizeFileHeader = "[Screen Sizes]";

// Looks SizeFormName up: SizeHeight becomes the numeric text of the last valid height line (0 when none),
// SizeWidth the last valid width line rounded to a whole number (0 when none). Creates the file with its
// header when it is missing.
void LoadFormSize();

// Stores SizeHeight and SizeWidth under SizeFormName: lines of that key are replaced in place, missing ones
// appended (height first).
void SaveFormSize();

}  // namespace quill
