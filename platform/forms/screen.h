#pragma once
// The screen as the windows see it: its size in twips, twips per pixel, and the program's mouse pointer.
namespace forms {

inline constexpr int vbDefault = 0;
inline constexpr int vbHourglass = 11;

class Screen {
  public:
    static double Width();  // the primary screen's available width in twips
    static double Height();
    static int TwipsPerPixelX();
    static int TwipsPerPixelY();
    // The whole program's pointer until set back: 0 default, 11 hourglass.
    static int MousePointer();
    static void SetMousePointer(int pointer);
};

}  // namespace forms
