/*
 * Tests centredCrop on bitmaps built in memory. gridBitmap writes a minimal bitmap header and a
 * pixel grid whose blue byte is the column and whose green byte is the row. centredCrop cuts that
 * grid, and pixelsOf reads the result back as (blue, green) pairs from the top row down. The
 * result is always read as bottom-up rows at the header's pixel offset, whichever way the source
 * stored them. Pictures that cannot be cut are checked by the identity of their byte buffer.
 */
#include "platform/forms/picture_crop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes the low count bytes of value little-endian from offset at, and bytes must already be long
// enough; for example put(bytes, 10, 54, 4) stores 54 followed by three zeros.
void put(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

// Reads count little-endian bytes by starting at the last byte and shifting each earlier one in,
// so the bytes 54, 0, 0, 0 give 54.
std::uint32_t get(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// A bitmap whose pixel at (x, y) from the top left holds blue x and green y.
forms::Picture gridBitmap(int width, int height, int bitsPerPixel, bool topDown,
                          std::uint32_t compression = 0) {
    const int bytesPerPixel = bitsPerPixel / 8;
    // Rows are padded to a multiple of four bytes: 5 pixels at 3 bytes make 15 bytes, which round
    // up to 16.
    const std::size_t stride = (static_cast<std::size_t>(width * bytesPerPixel) + 3) / 4 * 4;
    std::string bytes(54 + stride * static_cast<std::size_t>(height), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(bytes, 10, 54, 4);
    put(bytes, 14, 40, 4);
    put(bytes, 18, static_cast<std::uint32_t>(width), 4);
    // A negative height marks rows stored top row first; otherwise the top row is stored last, as
    // the row index below follows.
    put(bytes, 22, static_cast<std::uint32_t>(topDown ? -height : height), 4);
    put(bytes, 28, static_cast<std::uint32_t>(bitsPerPixel), 2);
    put(bytes, 30, compression, 4);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = 54 + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x * bytesPerPixel);
            bytes[at] = static_cast<char>(x);
            // Eight-bit pixels get only the column byte, while true-colour pixels also get the row
            // and a constant third byte.
            if (bytesPerPixel >= 3) {
                bytes[at + 1] = static_cast<char>(y);
                bytes[at + 2] = 7;
            }
        }
    }
    return {forms::PictureFormat::Bitmap, width, height, "grid.bmp",
            std::make_shared<const std::string>(std::move(bytes))};
}

// The (blue, green) pairs of a cut picture, row by row from the top.
std::vector<std::pair<int, int>> pixelsOf(const forms::Picture& picture) {
    const std::string& bytes = picture.Bytes();
    const int width = static_cast<int>(get(bytes, 18, 4));
    const int height = static_cast<int>(get(bytes, 22, 4));
    const int bytesPerPixel = static_cast<int>(get(bytes, 28, 2)) / 8;
    const std::size_t stride = (static_cast<std::size_t>(width * bytesPerPixel) + 3) / 4 * 4;
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < height; ++y) {
        // Assumes a positive height, so screen row y is stored row height - 1 - y, counted from
        // the offset read from the header; the cut of a top-down source is therefore expected to
        // be stored bottom-up.
        const std::size_t row = get(bytes, 10, 4) + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x * bytesPerPixel);
            pixels.emplace_back(bytes[at], bytes[at + 1]);
        }
    }
    return pixels;
}

TEST(PictureCrop, CutsTheMiddleOfTrueColourBitmapsStoredEitherWay) {
    for (const auto& [bits, topDown] : {std::pair{24, false}, std::pair{32, true}}) {
        SCOPED_TRACE(bits);
        // Cutting 5 by 4 to 3 by 2 drops (5 - 3) / 2 = 1 column on the left and (4 - 2) / 2 = 1
        // row on top, so the middle is columns 1 to 3 of rows 1 and 2.
        const forms::Picture cut = forms::centredCrop(gridBitmap(5, 4, bits, topDown), 3, 2);
        EXPECT_EQ(cut.WidthPx(), 3);
        EXPECT_EQ(cut.HeightPx(), 2);
        const std::vector<std::pair<int, int>> middle{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}};
        EXPECT_EQ(pixelsOf(cut), middle);
        // The size field at offset 2 of the cut must match its real byte count, although the
        // source's size field was left zero.
        EXPECT_EQ(get(cut.Bytes(), 2, 4), cut.Bytes().size());
    }
}

TEST(PictureCrop, ADimensionThatAlreadyFitsIsKeptWhole) {
    // Only the width is cut, by one column on each side; the height of 2 already fits within 10,
    // so both rows stay.
    const forms::Picture cut = forms::centredCrop(gridBitmap(5, 2, 24, false), 3, 10);
    EXPECT_EQ(pixelsOf(cut),
              (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST(PictureCrop, PicturesItCannotCutComeBackAsTheyAre) {
    const struct {
        const char* what;
        forms::Picture picture;
    } cases[] = {
        {"fits the frame", gridBitmap(3, 2, 24, false)},
        {"compressed", gridBitmap(5, 4, 32, false, 3)},
        {"eight bits a pixel", gridBitmap(8, 4, 8, false)},
        {"pixel rows cut short",
         {forms::PictureFormat::Bitmap, 5, 4, "short.bmp",
          std::make_shared<const std::string>(gridBitmap(5, 4, 24, false).Bytes().substr(0, 70))}},
        {"an icon",
         {forms::PictureFormat::Icon, 32, 32, "icon.ico", std::make_shared<const std::string>(100, '\0')}},
    };
    for (const auto& [what, picture] : cases) {
        SCOPED_TRACE(what);
        // Comparing buffer addresses checks that the very same bytes come back, not a cut or a
        // copy; the short case keeps the 54-byte header but only 16 bytes of pixel rows.
        EXPECT_EQ(&forms::centredCrop(picture, 3, 2).Bytes(), &picture.Bytes());
    }
}

}  // namespace
