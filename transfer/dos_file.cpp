#include "transfer/dos_file.h"

#include <array>
#include <cmath>

#include "platform/forms/msgbox.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/utf8.h"
#include "window_kit/ask.h"

namespace quill {
namespace {

// Code page 1252 at 0x80 to 0x9F; the bytes it leaves undefined read as the control characters of Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

char32_t fromCodePage1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

}  // namespace

DosFile::DosFile(const std::filesystem::path& file) : bytes_(runtime::openForReading(file)) {}

bool DosFile::atEnd() {
    return bytes_.peek() == std::ifstream::traits_type::eof();
}

// A line ends at CR; an LF right after it belongs to that end. Text after the last CR is a last line.
std::string DosFile::line() {
    if (atEnd()) {
        runtime::raise(runtime::err::InputPastEndOfFile);
    }
    std::string text;
    std::streambuf& bytes = *bytes_.rdbuf();
    constexpr int kEnd = std::ifstream::traits_type::eof();
    for (int byte = bytes.sbumpc(); byte != kEnd && byte != '\r'; byte = bytes.sbumpc()) {
        runtime::utf8::append(text, fromCodePage1252(static_cast<unsigned char>(byte)));
    }
    if (bytes.sgetc() == '\n') {
        bytes.sbumpc();
    }
    return text;
}

std::string DosFile::lines(int count) {
    std::string joined = line();
    for (int i = 1; i < count; ++i) {
        joined += "\r\n" + line();
    }
    return joined;
}

bool DosFile::refusesTag(const std::string& tag, const std::string& refusal) {
    if (line() == tag) {
        return false;
    }
    Ask(refusal, forms::vbOKCancel, "Error");
    return true;
}

int DosFile::count() {
    const double value = runtime::textToNumber(line());
    return value < 1 ? 0 : runtime::toWholeNumber(std::floor(value));
}

void SetOptionalDate(db::Recordset& rows, const std::string& column, const std::string& line) {
    if (const std::optional<runtime::Date> date = runtime::Date::parseUs(line)) {
        rows.Fields(column).setValue(*date);
    }
}

}  // namespace quill
