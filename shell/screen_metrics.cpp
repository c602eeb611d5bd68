/*
 * Stores the screen size in whole pixels in the shared state, where later size rules read it.
 */
#include "shell/screen_metrics.h"

#include <cmath>

#include "platform/forms/screen.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

int wholePixels(double twips, int twipsPerPixel) {
    // Example: 15365.4 twips at 15 twips per pixel rounds to 15365 and divides to 1024; the
    // remainder of 5 is dropped.
    const auto wholeTwips = static_cast<long long>(std::nearbyint(twips));
    return static_cast<int>(wholeTwips / twipsPerPixel);
}

}  // namespace

void measureScreen() {
    SharedState& state = shared();
    state.ScreenWidthPx = wholePixels(forms::Screen::Width(), forms::Screen::TwipsPerPixelX());
    state.ScreenHeightPx = wholePixels(forms::Screen::Height(), forms::Screen::TwipsPerPixelY());
}

}  // namespace quill
