#pragma once
// The centre of a picture cut to a frame: a picture drawn large enough for the biggest frame shows its
// middle, undistorted, in any smaller one.
#include "platform/forms/picture.h"

namespace forms {

// The widthPx x heightPx pixels (or fewer, where the picture is smaller) around the picture's centre, as a
// bitmap. Only uncompressed 24- and 32-bit bitmaps are cut; any other picture, and one that already fits,
// comes back as it is.
Picture centredCrop(const Picture& picture, int widthPx, int heightPx);

}  // namespace forms
