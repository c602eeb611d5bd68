/*
 * Loads a BMP or ICO file into a Picture, reading only enough of its header to learn the pixel
 * size. The file's bytes are kept in a shared string, so copies of the Picture share them.
 * LoadPicture tries the bitmap layout first, then the icon layout, and raises InvalidPicture when
 * neither matches.
 */
#include "platform/forms/picture.h"

#include <cstdint>

#include "platform/forms/errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/little_endian.h"

namespace forms {
namespace {

// A Windows bitmap: "BM", then an info header whose width and height follow its size field (a negative
// height is a top-down bitmap). The old core header keeps 16-bit sizes.
bool readBitmapSize(const std::string& bytes, int& width, int& height) {
    // 26 bytes reach the end of the 32-bit height at offset 22, which is the farthest field either
    // branch reads.
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') {
        return false;
    }
    const std::uint32_t headerSize = runtime::readLittleEndian(bytes, 14, 4);
    if (headerSize == 12) {
        width = static_cast<int>(runtime::readLittleEndian(bytes, 18, 2));
        height = static_cast<int>(runtime::readLittleEndian(bytes, 20, 2));
    } else if (headerSize >= 40 && bytes.size() >= 26) {
        width = static_cast<std::int32_t>(runtime::readLittleEndian(bytes, 18, 4));
        height = static_cast<std::int32_t>(runtime::readLittleEndian(bytes, 22, 4));
        // A top-down bitmap stored with height -100 reports a height of 100.
        height = height < 0 ? -height : height;
    } else {
        return false;
    }
    // A zero or negative width rejects the file as a bitmap, and LoadPicture then tries it as an
    // icon.
    return width > 0 && height > 0;
}

// An icon file: reserved 0, type 1, at least one image; a size byte of 0 means 256.
bool readIconSize(const std::string& bytes, int& width, int& height) {
    if (bytes.size() < 22 || runtime::readLittleEndian(bytes, 0, 2) != 0 ||
        runtime::readLittleEndian(bytes, 2, 2) != 1 || runtime::readLittleEndian(bytes, 4, 2) == 0) {
        return false;
    }
    // Only the first directory entry's sizes, at offsets 6 and 7, are used.
    width = static_cast<unsigned char>(bytes[6]);
    height = static_cast<unsigned char>(bytes[7]);
    width = width == 0 ? 256 : width;
    height = height == 0 ? 256 : height;
    return true;
}

}  // namespace

Picture::Picture(PictureFormat format, int widthPx, int heightPx, std::filesystem::path source,
                 std::shared_ptr<const std::string> bytes)
    : format_(format),
      widthPx_(widthPx),
      heightPx_(heightPx),
      source_(std::move(source)),
      bytes_(std::move(bytes)) {}

const std::string& Picture::Bytes() const {
    // An empty picture holds no bytes, so a function-local static gives the reference something
    // empty to point to.
    static const std::string none;
    return bytes_ ? *bytes_ : none;
}

Picture LoadPicture(const std::string& file) {
    // An empty name is not an error. It gives the default Picture, whose format is None.
    if (file.empty()) {
        return {};
    }
    // A bare name is resolved against the current folder before the existence check, so
    // FileNotFound refers to the resolved path.
    const std::filesystem::path path = runtime::resolveInCurrentFolder(file);
    if (!runtime::fileExists(path)) {
        runtime::raise(runtime::err::FileNotFound);
    }
    auto bytes = std::make_shared<const std::string>(runtime::readWholeFile(path));
    int width = 0;
    int height = 0;
    if (readBitmapSize(*bytes, width, height)) {
        return {PictureFormat::Bitmap, width, height, path, bytes};
    }
    if (readIconSize(*bytes, width, height)) {
        return {PictureFormat::Icon, width, height, path, bytes};
    }
    runtime::raise(err::InvalidPicture);
}

}  // namespace forms
