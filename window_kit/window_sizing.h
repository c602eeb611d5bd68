#pragma once
// The size steps every window takes: in Form_Load it restores the size stored under its window key (when
// SaveWindowSize is on and one is stored) or else follows its rule; in Form_Unload a window with a key stores
// its size. Whatever the outcome, a window never opens larger than the screen's available area.
#include "window_kit/window_sizes.h"

namespace forms {
class Form;
}

namespace quill {

struct WindowSize {
    double height = 0;
    double width = 0;
};

// The size a rule gives a window of the current size on a screen of the size given in pixels. Scaling
// multiplies the height by screenWidthPx / 800 and the width by screenHeightPx / 600, rounded half to even to
// whole twips.
WindowSize sizeByRule(const WindowSizing& sizing, WindowSize current, int screenWidthPx, int screenHeightPx);

// The restore-or-rule step of Form_Load.
void sizeWindowOnLoad(forms::Form& form);

// The store step of Form_Unload (nothing for a window without a key or with SaveWindowSize off).
void storeWindowSizeOnUnload(const forms::Form& form);

}  // namespace quill
