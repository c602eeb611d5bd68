#pragma once
// How the readers of quilry.ini and scrsizes.ini see a line: the key is the text before the first "=",
// upper-cased with the blanks around it removed; the value is everything after it, unchanged. A line without
// "=" repeats the line before it (so it changes nothing); before the first line with "=" there is no key.
#include <optional>
#include <string>

namespace quill {

struct KeyedLine {
    std::string key;
    std::string value;
};

class KeyedLineReader {
  public:
    // The key and value the line stands for, or nothing.
    const std::optional<KeyedLine>& read(const std::string& line);

  private:
    std::optional<KeyedLine> last_;
};

}  // namespace quill
