/*
 * Carries out the runtime's file operations on std::filesystem paths and POSIX descriptors, and
 * turns each failure into a runtime error number through raise. Readers and deleters first pass
 * requireExisting, so a missing file is told apart from a missing folder before anything is
 * opened. readLines and readWholeFile share openForReading. writeLines and copyFile pass their
 * bytes to a FileReplacement that is committed only after the last write. resolveNoCase and
 * resolveInCurrentFolder turn a bare name into the spelling already on disk.
 */
#include "platform/runtime/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include "platform/runtime/error.h"
#include "platform/runtime/file_replacement.h"
#include "platform/runtime/strings.h"

namespace fs = std::filesystem;

namespace runtime {

namespace {

// An empty parent means a bare name in the current folder, which counts as present. The error_code
// overload reports a failing check as false instead of throwing.
bool folderExists(const fs::path& file) {
    std::error_code ec;
    const fs::path folder = file.parent_path();
    return folder.empty() || fs::is_directory(folder, ec);
}

// The number of a file that cannot be opened: 76 without its folder, 53 when missing, 75 otherwise.
[[noreturn]] void raiseForUnreadable(const fs::path& file) {
    if (!folderExists(file)) {
        raise(err::PathNotFound);
    }
    raise(fileExists(file) ? err::PathFileAccessError : err::FileNotFound);
}

[[noreturn]] void raiseForUnwritable(const fs::path& file) {
    raise(folderExists(file) ? err::PathFileAccessError : err::PathNotFound);
}

void requireExisting(const fs::path& file) {
    if (!fileExists(file)) {
        raiseForUnreadable(file);
    }
}

// Splits on LF and drops one CR before it, so "a\r\nb\n" gives {"a", "b"} and "a\n\nb" gives {"a",
// "", "b"}. A final LF adds no empty line, an empty text gives no lines, and a last line without
// LF still loses a trailing CR.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        end = end == std::string::npos ? text.size() : end;
        if (end > start && text[end - 1] == '\r') {
            --end;
        }
        lines.emplace_back(text, start, end - start);
        start = next;
    }
    return lines;
}

}  // namespace

std::ifstream openForReading(const fs::path& file) {
    requireExisting(file);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        raiseForUnreadable(file);
    }
    return in;
}

std::string readWholeFile(const fs::path& file) {
    std::ifstream in = openForReading(file);
    std::string text;
    std::array<char, 64 * 1024> chunk{};
    // read fails on the last, partial chunk but still sets gcount, so that piece is appended; the
    // next read gets nothing and ends the loop. bad() then tells a real read error apart from the
    // ordinary end of file.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        raise(err::PathFileAccessError);
    }
    return text;
}

std::vector<std::string> readLines(const fs::path& file) {
    return splitLines(readWholeFile(file));
}

void writeWholeFile(const fs::path& file, const std::string& text) {
    FileReplacement replacement(file);
    replacement.write(text.data(), text.size());
    replacement.commit();
}

// Every line, the last included, ends in CR LF, so lines without their own line breaks read back
// unchanged through readLines.
void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    writeWholeFile(file, text);
}

// A directory counts as not existing, so requireExisting rejects a folder given as a file.
bool fileExists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec) && !fs::is_directory(file, ec);
}

void copyFile(const fs::path& from, const fs::path& to) {
    requireExisting(from);
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        raiseForUnreadable(from);
    }
    // The descriptor is closed on both paths: the catch closes it before rethrowing any error from
    // the replacement or the read loop, and the normal path closes it after commit.
    try {
        FileReplacement replacement(to);
        std::array<char, 64 * 1024> chunk{};
        while (const std::size_t got = readRetrying(source, chunk.data(), chunk.size())) {
            replacement.write(chunk.data(), got);
        }
        replacement.commit();
    } catch (...) {
        ::close(source);
        throw;
    }
    ::close(source);
}

void deleteFile(const fs::path& file) {
    requireExisting(file);
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) {
        raise(err::PathFileAccessError);
    }
}

void renameFile(const fs::path& from, const fs::path& to) {
    requireExisting(from);
    std::error_code ec;
    // Any failure to rename, whatever its cause, is reported by what the target's folder allows:
    // 76 when that folder is missing, else 75.
    fs::rename(from, to, ec);
    if (ec) {
        raiseForUnwritable(to);
    }
}

fs::path currentFolder() {
    return fs::current_path();
}

void setCurrentFolder(const fs::path& folder) {
    std::error_code ec;
    fs::current_path(folder, ec);
    // Every failure to change folder raises 76, whatever its cause.
    if (ec) {
        raise(err::PathNotFound);
    }
}

fs::path resolveNoCase(const fs::path& folder, const std::string& bareName) {
    const fs::path given = folder / bareName;
    if (fileExists(given)) {
        return given;
    }
    std::vector<std::string> matches;
    std::error_code ec;
    // An error while listing ends the scan and keeps the matches found so far. Directories with a
    // matching name are skipped.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (equalsNoCase(name, bareName) && !it->is_directory(ec)) {
            matches.push_back(name);
        }
    }
    if (matches.empty()) {
        return given;
    }
    // When several spellings exist, the smallest by byte order wins. With "data.txt" and
    // "DATA.TXT" both present, "DATA.TXT" is chosen, since capitals sort before small letters.
    return folder / *std::min_element(matches.begin(), matches.end());  // the same file every time
}

fs::path resolveInCurrentFolder(const std::string& name) {
    const fs::path path(name);
    // A name with any folder part, relative or absolute, is left alone. Only a bare name is joined
    // to the current folder, which makes the result absolute.
    if (path.has_parent_path() || path.is_absolute()) {
        return path;
    }
    return resolveNoCase(currentFolder(), name);
}

}  // namespace runtime
