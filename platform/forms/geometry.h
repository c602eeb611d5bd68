#pragma once
// Positions, sizes, fonts and colours of windows and controls. Positions and sizes are twips (15 to a pixel);
// colours are RGB longs (red + green * 256 + blue * 65536).
#include <string>

namespace forms {

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
};

// The backend's own colour for the element (window background, button face, window text).
inline constexpr long SystemColor = -1;

constexpr long RGB(int red, int green, int blue) {
    return static_cast<long>(red) + static_cast<long>(green) * 256L + static_cast<long>(blue) * 65536L;
}

}  // namespace forms
