/*
 * Reads the screen's size from the backend on each call and converts pixels to twips. The mouse
 * pointer is kept in program state, and the backend is told of every change.
 */
#include "platform/forms/screen.h"

#include "platform/forms/program_state.h"
#include "platform/forms/ui_backend.h"

namespace forms {

double Screen::Width() {
    const ScreenInfo screen = backend().screen();
    // Example: 1920 pixels at 15 twips per pixel give 28800 twips.
    return static_cast<double>(screen.widthPx) * screen.twipsPerPixelX;
}

double Screen::Height() {
    const ScreenInfo screen = backend().screen();
    return static_cast<double>(screen.heightPx) * screen.twipsPerPixelY;
}

int Screen::TwipsPerPixelX() {
    return backend().screen().twipsPerPixelX;
}

int Screen::TwipsPerPixelY() {
    return backend().screen().twipsPerPixelY;
}

int Screen::MousePointer() {
    return detail::program().mousePointer;
}

void Screen::SetMousePointer(int pointer) {
    detail::program().mousePointer = pointer;
    backend().mousePointerChanged(pointer);
}

}  // namespace forms
