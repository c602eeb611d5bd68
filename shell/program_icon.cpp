/*
 * Draws the 32 by 32 emblem pixel by pixel and wraps it in a bitmap file that is built once in
 * memory. Every call to ProgramIcon hands those same bytes to a new Picture.
 */
#include "shell/program_icon.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/little_endian.h"

namespace quill {
namespace {

constexpr int kSize = 32;

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

constexpr Colour kGrey{192, 192, 192};
constexpr Colour kTeal{0, 110, 110};
constexpr Colour kWhite{255, 255, 255};

Colour pixelAt(int x, int y) {
    // The centre is at 15.5, so a pixel more than 15 from it lies outside the disc and takes the
    // grey.
    const double centre = (kSize - 1) / 2.0;
    const double dx = x - centre;
    const double dy = y - centre;
    if (std::hypot(dx, dy) > 15.0) {
        return kGrey;
    }
    // The quill: a band along the rising diagonal, broadest in the middle, ending in a nib at the bottom
    // left.
    const double along = (dx - dy) / std::sqrt(2.0);
    const double across = std::abs(dx + dy) / std::sqrt(2.0);
    const double halfWidth = along < -9 ? 0.6 : 3.0 * std::cos(along / 14.0 * 1.4);
    return across <= halfWidth && along < 11 ? kWhite : kTeal;
}

// A 24-bit bitmap file, rows bottom up (a 32-pixel row needs no padding).
std::string bitmapFile() {
    // 54 bytes hold the 14-byte file header and the 40-byte info header; the pixels take 32*32*3 =
    // 3072 bytes, so the file is 3126 bytes.
    constexpr std::uint32_t headerSize = 54;
    constexpr std::uint32_t pixelBytes = kSize * kSize * 3;
    std::string bytes = "BM";
    runtime::appendLittleEndian(bytes, headerSize + pixelBytes, 4);
    // These are the reserved bytes of the file header, always zero.
    runtime::appendLittleEndian(bytes, 0, 4);
    runtime::appendLittleEndian(bytes, headerSize, 4);
    runtime::appendLittleEndian(bytes, 40, 4);
    runtime::appendLittleEndian(bytes, kSize, 4);
    // A positive height tells readers that the rows are stored from the bottom up.
    runtime::appendLittleEndian(bytes, kSize, 4);
    runtime::appendLittleEndian(bytes, 1, 2);   // planes
    runtime::appendLittleEndian(bytes, 24, 2);  // bits per pixel
    runtime::appendLittleEndian(bytes, 0, 4);   // no compression
    runtime::appendLittleEndian(bytes, pixelBytes, 4);
    runtime::appendLittleEndian(bytes, 3780, 4);  // 96 dots per inch
    runtime::appendLittleEndian(bytes, 3780, 4);
    // Zero colours in a palette and zero important colours, since a 24-bit bitmap has no palette.
    runtime::appendLittleEndian(bytes, 0, 4);
    runtime::appendLittleEndian(bytes, 0, 4);
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const Colour colour = pixelAt(x, y);
            // Each pixel is written in the bitmap's blue, green, red order.
            bytes.push_back(static_cast<char>(colour.blue));
            bytes.push_back(static_cast<char>(colour.green));
            bytes.push_back(static_cast<char>(colour.red));
        }
    }
    return bytes;
}

}  // namespace

forms::Picture ProgramIcon() {
    // The function-local static builds the file on the first call only, and later calls share the
    // same bytes.
    static const auto bytes = std::make_shared<const std::string>(bitmapFile());
    return forms::Picture(forms::PictureFormat::Bitmap, kSize, kSize, {}, bytes);
}

}  // namespace quill
