/*
 * Reads and stores a window's height and width in the size file, under the upper-cased
 * SizeFormName with H or W appended. Loading passes every line through KeyedLineReader and keeps
 * the last numeric match. Saving rewrites the lines with that key's pair replaced or appended,
 * writes them to the temp file and copies that file over the size file. Both work through the
 * shared() state and swallow runtime errors.
 */
#include "window_kit/form_size_file.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"
#include "window_kit/keyed_lines.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

struct SizeKeys {
    std::string height;
    std::string width;
};

// A window key "MainMenu" gives "MAINMENUH" and "MAINMENUW", which matches the reader's
// upper-cased keys.
SizeKeys sizeKeysOf(const std::string& windowKey) {
    const std::string key = runtime::UCase(windowKey);
    return {key + "H", key + "W"};
}

std::filesystem::path sizeFile() {
    return runtime::resolveInCurrentFolder(SizeFileName);
}

std::vector<std::string> readSizeFileCreatingIt() {
    const std::filesystem::path file = sizeFile();
    // A missing file is first created holding only the header, so the read, and any store that
    // follows, start from a valid file.
    if (!runtime::fileExists(file)) {
        runtime::writeLines(file, {SizeFileHeader});
    }
    return runtime::readLines(file);
}

// A stored width beyond the whole numbers leaves the width found so far.
void takeWidth(const std::string& value, int& width) {
    try {
        width = runtime::toWholeNumber(runtime::textToNumber(value));
    } catch (const runtime::RuntimeError&) {
    }
}

void readSizes(const std::vector<std::string>& lines, const SizeKeys& keys, SharedState& state) {
    KeyedLineReader reader;
    for (const std::string& line : lines) {
        const auto& keyed = reader.read(line);
        // A line without "=" gives back the previous pair, which sets the same value again;
        // non-numeric values are skipped, and a later valid line overrides an earlier one.
        if (!keyed || !runtime::isNumericText(keyed->value)) {
            continue;
        }
        if (keyed->key == keys.height) {
            // The height is kept as the numeric text itself, while the width is converted to a
            // whole number.
            state.SizeHeight = runtime::Variant(keyed->value);
        } else if (keyed->key == keys.width) {
            takeWidth(keyed->value, state.SizeWidth);
        }
    }
}

std::vector<std::string> withSizes(const std::vector<std::string>& lines, const SizeKeys& keys,
                                   const SharedState& state) {
    const std::string heightLine = keys.height + "=" + runtime::numberText(state.SizeHeight.toDouble());
    const std::string widthLine = keys.width + "=" + std::to_string(state.SizeWidth);
    std::vector<std::string> written;
    bool heightWritten = false;
    bool widthWritten = false;
    KeyedLineReader reader;
    for (const std::string& line : lines) {
        const auto& keyed = reader.read(line);
        if (keyed && keyed->key == keys.height) {
            written.push_back(heightLine);
            heightWritten = true;
        } else if (keyed && keyed->key == keys.width) {
            written.push_back(widthLine);
            widthWritten = true;
        } else {
            written.push_back(line);
        }
    }
    // A pair is appended, height first, only when the key had no line, so a key that is already
    // present keeps its place.
    if (!heightWritten) {
        written.push_back(heightLine);
    }
    if (!widthWritten) {
        written.push_back(widthLine);
    }
    return written;
}

}  // namespace

void LoadFormSize() {
    SharedState& state = shared();
    // Zeroed first, so a missing key or a failed read leaves 0 for both.
    state.SizeHeight = 0;
    state.SizeWidth = 0;
    try {
        readSizes(readSizeFileCreatingIt(), sizeKeysOf(state.SizeFormName), state);
    } catch (const runtime::RuntimeError&) {
        // An unreadable size file: the window follows its rule.
    }
}

void SaveFormSize() {
    const SharedState& state = shared();
    try {
        const std::vector<std::string> lines = readSizeFileCreatingIt();
        const std::filesystem::path temp = runtime::resolveInCurrentFolder(SizeTempFileName);
        runtime::writeLines(temp, withSizes(lines, sizeKeysOf(state.SizeFormName), state));
        runtime::copyFile(temp, sizeFile());
    } catch (const runtime::RuntimeError&) {
        // A read-only folder or a full disk: the size is not stored, and the window closes as usual.
    }
}

}  // namespace quill
