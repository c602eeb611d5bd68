#pragma once
// Files and folders: line text files (read CR LF or LF, write CR LF), existence, copy, delete, rename, the
// current folder and the case-blind lookup of a bare name in a folder.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace runtime {

// Readers raise FileNotFound (53) when missing, PathNotFound (76) for a missing folder, PathFileAccessError
// (75) when the file cannot be read. Writers raise 76 for a missing folder and 75 when they cannot write.
// Writers and copies replace their target whole (written beside it, flushed, renamed over it): a failure
// leaves the old file as it was.
std::vector<std::string> readLines(const std::filesystem::path& file);
// Writes each line followed by CR LF.
void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
std::string readWholeFile(const std::filesystem::path& file);  // the bytes as stored
// The file opened for reading its bytes a piece at a time, for a file too large to hold whole.
std::ifstream openForReading(const std::filesystem::path& file);
void writeWholeFile(const std::filesystem::path& file, const std::string& text);

bool fileExists(const std::filesystem::path& file);
// Copies over an existing target; raises 53 for a missing source, 75 when the target cannot be written. A
// read or write a signal interrupts is retried.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
void deleteFile(const std::filesystem::path& file);                                   // 53 when missing
void renameFile(const std::filesystem::path& from, const std::filesystem::path& to);  // replaces the target

std::filesystem::path currentFolder();
void setCurrentFolder(const std::filesystem::path& folder);  // 76 when missing

// The path of a bare name in a folder, matched without regard to letter case; when no such file exists, the
// name as given inside the folder (so a new file gets the system's own spelling).
std::filesystem::path resolveNoCase(const std::filesystem::path& folder, const std::string& bareName);
// resolveNoCase in the current folder (the result holds the folder); a name with a folder part is returned as
// given.
std::filesystem::path resolveInCurrentFolder(const std::string& name);

}  // namespace runtime
