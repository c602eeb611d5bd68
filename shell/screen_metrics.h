#pragma once
// The screen in whole pixels, as the size rules read it: ScreenWidthPx and ScreenHeightPx of the shared
// state.
namespace quill {

// The screen width in twips, rounded, divided by the twips per pixel across, rounded, the remainder dropped;
// likewise the height.
void measureScreen();

}  // namespace quill
