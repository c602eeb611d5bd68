#pragma once
// Every window of the program with its designed caption, its window key (under which scrsizes.ini remembers
// its size; none for windows that always follow their rule) and the rule that sizes it when no stored size is
// restored. Windows are laid out for an 800 x 600 screen.
#include <span>
#include <string_view>

namespace quill {

enum class SizeRule {
    FixedAt640,      // A: the fixed size below on a screen exactly 640 pixels wide, scaled otherwise
    ScaledAbove800,  // B: scaled on screens wider than 800 pixels, else as designed
    NeverScaled,     // C: as designed
    AlwaysScaled,    // D: scaled
};

struct WindowSizing {
    std::string_view window;   // class name
    std::string_view caption;  // as designed
    std::string_view key;      // "" when the window has none
    SizeRule rule;
    double heightAt640 = 0;  // rule A only, in twips
    double widthAt640 = 0;
};

std::span<const WindowSizing> windowSizings();
// The sizing of a window class; a logic error for a class the table does not know.
const WindowSizing& windowSizing(std::string_view window);

}  // namespace quill
