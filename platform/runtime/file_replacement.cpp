/*
 * Writes a file's new content into a temporary file beside it and renames it over the file only
 * once flushed, so the old file survives any failure before commit. The constructor checks the
 * folder and permissions and opens the temporary. write appends through writeRetrying, and commit
 * flushes, closes, renames and then flushes the folder. The destructor removes the temporary
 * unless commit has already released the descriptor. Each system call here goes through
 * retryingInterrupted.
 */
#include "platform/runtime/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/runtime/error.h"

namespace fs = std::filesystem;

namespace runtime {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as any new file

template <class Call>
auto retryingInterrupted(Call call) {
    for (;;) {
        const auto result = call();
        // A non-negative result, or a failure other than a signal interruption, ends the loop; a
        // negative result is returned with errno as the call left it, for the caller to test.
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

void closeQuietly(int descriptor) {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

int openForFlush(const fs::path& path) {
    return retryingInterrupted([&path] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
}

}  // namespace

std::size_t readRetrying(int descriptor, char* data, std::size_t size) {
    const ssize_t got = retryingInterrupted([&] { return ::read(descriptor, data, size); });
    if (got < 0) {
        raise(err::PathFileAccessError);
    }
    return static_cast<std::size_t>(got);
}

void writeRetrying(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = retryingInterrupted([&] { return ::write(descriptor, data, size); });
        // A write that puts nothing counts as a failure, so the loop cannot spin forever.
        if (put <= 0) {
            raise(err::PathFileAccessError);
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
}

void flushToDisk(const fs::path& path) {
    const int descriptor = openForFlush(path);
    if (descriptor < 0) {
        raise(err::PathFileAccessError);
    }
    const int flushed = retryingInterrupted([descriptor] { return ::fsync(descriptor); });
    ::close(descriptor);
    if (flushed != 0) {
        raise(err::PathFileAccessError);
    }
}

FileReplacement::FileReplacement(const fs::path& file) : file_(file), temporary_(file) {
    // The temporary sits in the same folder as the file, so the rename at commit stays within one
    // file system.
    temporary_ += ".quill-write";
    std::error_code ec;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(folder, ec)) {
        raise(err::PathNotFound);
    }
    // A file the person made read-only stays as it is, as writing into it would.
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) {
        raise(err::PathFileAccessError);
    }
    mode_t mode = kNewFileMode;
    if (struct stat existing{}; ::stat(file.c_str(), &existing) == 0) {
        // The replacement keeps the existing file's permission bits.
        mode = existing.st_mode & 07777;
    }
    // O_TRUNC discards a temporary left behind by an earlier run that never committed.
    descriptor_ = retryingInterrupted(
        [this, mode] { return ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode); });
    if (descriptor_ < 0) {
        raise(err::PathFileAccessError);
    }
}

FileReplacement::~FileReplacement() {
    if (descriptor_ >= 0) {
        closeQuietly(descriptor_);
        std::error_code ignored;
        fs::remove(temporary_, ignored);
    }
}

void FileReplacement::write(const char* data, std::size_t size) {
    writeRetrying(descriptor_, data, size);
}

void FileReplacement::commit() {
    if (retryingInterrupted([this] { return ::fsync(descriptor_); }) != 0) {
        raise(err::PathFileAccessError);
    }
    const int descriptor = descriptor_;
    // Cleared before close so the destructor neither closes the descriptor again nor removes
    // temporary_; the failure path below removes the temporary itself.
    descriptor_ = -1;
    const bool closed = ::close(descriptor) == 0;
    std::error_code ec;
    if (closed) {
        fs::rename(temporary_, file_, ec);
    }
    if (!closed || ec) {
        fs::remove(temporary_, ec);
        raise(err::PathFileAccessError);
    }
    // The rename itself reaches the disk with the folder's entries.
    const int folder = openForFlush(file_.parent_path().empty() ? fs::path(".") : file_.parent_path());
    if (folder >= 0) {
        // A failed folder flush is ignored, as the file has already been replaced.
        retryingInterrupted([folder] { return ::fsync(folder); });
        ::close(folder);
    }
}

}  // namespace runtime
