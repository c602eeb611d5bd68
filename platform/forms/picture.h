#pragma once
// A picture loaded from a BMP or ICO file, as picture boxes, images and window icons hold it. The bytes are
// kept so that a backend can draw them.
#include <filesystem>
#include <memory>
#include <string>

namespace forms {

enum class PictureFormat { None, Bitmap, Icon };

class Picture {
  public:
    Picture() = default;  // the empty picture
    Picture(PictureFormat format, int widthPx, int heightPx, std::filesystem::path source,
            std::shared_ptr<const std::string> bytes);

    bool IsEmpty() const { return format_ == PictureFormat::None; }
    PictureFormat Format() const { return format_; }
    int WidthPx() const { return widthPx_; }
    int HeightPx() const { return heightPx_; }
    const std::filesystem::path& Source() const { return source_; }
    const std::string& Bytes() const;

  private:
    PictureFormat format_ = PictureFormat::None;
    int widthPx_ = 0;
    int heightPx_ = 0;
    std::filesystem::path source_;
    std::shared_ptr<const std::string> bytes_;
};

// A BMP or ICO file by bare name (current folder, any letter case) or path; "" gives the empty picture.
// Raises FileNotFound (53) for a missing file and InvalidPicture (481) for one that is neither.
Picture LoadPicture(const std::string& file = "");

}  // namespace forms
