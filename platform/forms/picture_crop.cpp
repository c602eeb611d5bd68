/*
 * Cuts the centre out of an uncompressed 24- or 32-bit bitmap and returns it as a new bitmap
 * Picture. pixelRowsOf reads the source header into a PixelRows that says where each row starts.
 * emptyBitmap builds a zero-filled bottom-up destination with a 54-byte header. centredCrop then
 * copies one row slice at a time between the two through rowStart, which hides whether a bitmap is
 * stored bottom-up or top-down. Any picture it cannot cut comes back unchanged.
 */
#include "platform/forms/picture_crop.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/little_endian.h"

namespace forms {
namespace {

// Where the pixel rows of an uncompressed true-colour bitmap lie.
struct PixelRows {
    int width = 0;
    int height = 0;
    // True when the stored height is positive, meaning the last row from the top is stored first.
    bool bottomUp = true;
    int bytesPerPixel = 0;
    std::size_t offset = 0;
    std::size_t stride = 0;

    std::size_t rowStart(int rowFromTop) const {
        // Example: in a bottom-up bitmap of height 10, row 0 from the top is stored at index 9.
        const int stored = bottomUp ? height - 1 - rowFromTop : rowFromTop;
        return offset + static_cast<std::size_t>(stored) * stride;
    }
};

std::size_t strideOf(int width, int bytesPerPixel) {
    // Rows are padded to a multiple of four bytes. A width of 5 at 3 bytes per pixel is 15 bytes,
    // stored as 16.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel) + 3) / 4 * 4;
}

std::optional<PixelRows> pixelRowsOf(const std::string& bytes) {
    // 40 bytes is the smallest info header that holds the bit-depth and compression fields read
    // below.
    if (bytes.size() < 54 || runtime::readLittleEndian(bytes, 14, 4) < 40) {
        return std::nullopt;
    }
    const auto bitsPerPixel = runtime::readLittleEndian(bytes, 28, 2);
    // The compression field at offset 30 must be 0, and only 24 and 32 bits give whole-byte pixels
    // that can be copied as they are.
    if (runtime::readLittleEndian(bytes, 30, 4) != 0 || (bitsPerPixel != 24 && bitsPerPixel != 32)) {
        return std::nullopt;
    }
    PixelRows rows;
    rows.width = static_cast<std::int32_t>(runtime::readLittleEndian(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(runtime::readLittleEndian(bytes, 22, 4));
    rows.bottomUp = height > 0;
    rows.height = height < 0 ? -height : height;
    rows.bytesPerPixel = static_cast<int>(bitsPerPixel / 8);
    rows.offset = runtime::readLittleEndian(bytes, 10, 4);
    rows.stride = strideOf(rows.width, rows.bytesPerPixel);
    // A file whose rows would run past its end is rejected, so the row copies below stay inside
    // the source string.
    if (rows.width <= 0 || rows.height <= 0 ||
        rows.offset + rows.stride * static_cast<std::size_t>(rows.height) > bytes.size()) {
        return std::nullopt;
    }
    return rows;
}

// A bottom-up bitmap of the given size and depth whose pixel rows follow its 54-byte header.
std::string emptyBitmap(int width, int height, int bytesPerPixel) {
    const std::size_t imageSize = strideOf(width, bytesPerPixel) * static_cast<std::size_t>(height);
    std::string bytes(54 + imageSize, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Writes the total size at 2, the pixel offset 54 at 10, header size 40 at 14, then width,
    // height, one plane and the depth. Compression stays 0.
    runtime::writeLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    runtime::writeLittleEndian(bytes, 10, 54, 4);
    runtime::writeLittleEndian(bytes, 14, 40, 4);
    runtime::writeLittleEndian(bytes, 18, static_cast<std::uint32_t>(width), 4);
    runtime::writeLittleEndian(bytes, 22, static_cast<std::uint32_t>(height), 4);
    runtime::writeLittleEndian(bytes, 26, 1, 2);
    runtime::writeLittleEndian(bytes, 28, static_cast<std::uint32_t>(bytesPerPixel * 8), 2);
    runtime::writeLittleEndian(bytes, 34, static_cast<std::uint32_t>(imageSize), 4);
    return bytes;
}

}  // namespace

Picture centredCrop(const Picture& picture, int widthPx, int heightPx) {
    if (picture.Format() != PictureFormat::Bitmap || widthPx <= 0 || heightPx <= 0) {
        return picture;
    }
    const std::string& source = picture.Bytes();
    const std::optional<PixelRows> rows = pixelRowsOf(source);
    // A picture no larger than the frame in either direction is returned as it is. One larger in
    // only one direction is cut in that direction alone.
    if (!rows || (rows->width <= widthPx && rows->height <= heightPx)) {
        return picture;
    }
    const int width = std::min(widthPx, rows->width);
    const int height = std::min(heightPx, rows->height);
    // Example: 300 pixels wide into 200 gives left 50. An odd leftover rounds down, so 301 into
    // 200 also gives 50.
    const int left = (rows->width - width) / 2;
    const int top = (rows->height - height) / 2;
    std::string cut = emptyBitmap(width, height, rows->bytesPerPixel);
    const PixelRows cutRows{
        width, height, true, rows->bytesPerPixel, 54, strideOf(width, rows->bytesPerPixel)};
    // Only the pixel bytes are copied, so the destination's row padding stays zero.
    const auto rowBytes = static_cast<std::size_t>(width * rows->bytesPerPixel);
    for (int row = 0; row < height; ++row) {
        const std::size_t from =
            rows->rowStart(top + row) + static_cast<std::size_t>(left * rows->bytesPerPixel);
        // Both sides are addressed from the top, so a top-down source still comes out upright in
        // the bottom-up copy.
        cut.replace(cutRows.rowStart(row), rowBytes, source, from, rowBytes);
    }
    return {PictureFormat::Bitmap, width, height, picture.Source(),
            std::make_shared<const std::string>(std::move(cut))};
}

}  // namespace forms
