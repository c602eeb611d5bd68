/*
 * Keeps the last pair in last_; a line without "=" returns it again, and the returned reference
 * changes with the next read.
 */
#include "window_kit/keyed_lines.h"

#include "platform/runtime/strings.h"

namespace quill {

const std::optional<KeyedLine>& KeyedLineReader::read(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) {
        last_ = KeyedLine{runtime::UCase(runtime::Trim(line.substr(0, equals))), line.substr(equals + 1)};
    }
    return last_;
}

}  // namespace quill
