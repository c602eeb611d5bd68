#pragma once
// Replacing a file whole, the standard safe way: the new content is written beside it under a temporary name,
// flushed to disk and renamed over it, so a crash, a full disk or a failed write leaves the old file as it
// was and never a file cut short. Every file the program rewrites goes through here (writeWholeFile,
// writeLines, copyFile). System calls a signal interrupts are retried.
//     FileReplacement replacement(file);
//     replacement.write(bytes.data(), bytes.size());
//     replacement.commit();
#include <cstddef>
#include <filesystem>

namespace runtime {

class FileReplacement {
  public:
    // Opens the temporary file beside `file`; 76 without the folder, 75 when the folder or an existing file
    // cannot be written.
    explicit FileReplacement(const std::filesystem::path& file);
    // Without commit, the temporary file is removed and the file stays as it was.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void write(const char* data, std::size_t size);  // 75 when the bytes cannot all be written
    // Flushes the new content to disk and renames it over the file; 75 when that fails.
    void commit();

  private:
    std::filesystem::path file_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
};

// Reads up to `size` bytes, retrying when a signal interrupts the read; 0 at the end. 75 on a failure.
std::size_t readRetrying(int descriptor, char* data, std::size_t size);
// Writes every byte, retrying interrupted and partial writes. 75 on a failure.
void writeRetrying(int descriptor, const char* data, std::size_t size);
// Flushes a file (or a folder's entries) to disk. 75 on a failure.
void flushToDisk(const std::filesystem::path& path);

}  // namespace runtime
