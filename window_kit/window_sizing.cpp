/*
 * Decides each window's size on load and hands it back on unload. On load it looks up the window's
 * row and takes the size LoadFormSize returns when the row has a key and SaveWindowSize is on.
 * Otherwise it applies the row's rule to the form's current size and the shared screen metrics. In
 * either case it then clamps both dimensions to the screen.
 */
#include "window_kit/window_sizing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"
#include "window_kit/form_size_file.h"
#include "window_kit/shared_state.h"

namespace quill {
namespace {

constexpr int kDesignScreenWidthPx = 800;
constexpr int kDesignScreenHeightPx = 600;
constexpr int kFixedSizeScreenWidthPx = 640;

// Whole twips, halves to the even number (the default rounding mode).
double wholeTwips(double twips) {
    // nearbyint follows the current rounding mode; under the default, 7680.5 becomes 7680 and
    // 7681.5 becomes 7682.
    return std::nearbyint(twips);
}

WindowSize scaled(WindowSize current, int screenWidthPx, int screenHeightPx) {
    return {wholeTwips(current.height * screenWidthPx / kDesignScreenWidthPx),
            wholeTwips(current.width * screenHeightPx / kDesignScreenHeightPx)};
}

std::optional<WindowSize> storedSize(const WindowSizing& sizing) {
    SharedState& state = shared();
    if (sizing.key.empty() || !state.SaveWindowSize) {
        return std::nullopt;
    }
    // LoadFormSize takes the key from the shared state, so the key must be set before the call.
    state.SizeFormName = std::string(sizing.key);
    LoadFormSize();
    const double height = state.SizeHeight.toDouble();
    // A stored height or width of 0, the shared state's value for none, or anything below it falls
    // back to the rule.
    if (state.SizeWidth <= 0 || height <= 0) {
        return std::nullopt;
    }
    return WindowSize{height, static_cast<double>(state.SizeWidth)};
}

WindowSize limitedToScreen(WindowSize size) {
    // Each dimension is clamped on its own, so only the oversized one shrinks.
    return {std::min(size.height, forms::Screen::Height()), std::min(size.width, forms::Screen::Width())};
}

}  // namespace

WindowSize sizeByRule(const WindowSizing& sizing, WindowSize current, int screenWidthPx, int screenHeightPx) {
    switch (sizing.rule) {
        case SizeRule::FixedAt640:
            if (screenWidthPx == kFixedSizeScreenWidthPx) {
                return {sizing.heightAt640, sizing.widthAt640};
            }
            return scaled(current, screenWidthPx, screenHeightPx);
        case SizeRule::ScaledAbove800:
            if (screenWidthPx > kDesignScreenWidthPx) {
                return scaled(current, screenWidthPx, screenHeightPx);
            }
            return current;
        case SizeRule::NeverScaled:
            return current;
        case SizeRule::AlwaysScaled:
            return scaled(current, screenWidthPx, screenHeightPx);
    }
    // This is reached only by a value outside the four named rules, and the size stays unchanged.
    return current;
}

void sizeWindowOnLoad(forms::Form& form) {
    const WindowSizing& sizing = windowSizing(form.ClassName());
    const SharedState& state = shared();
    // value_or evaluates sizeByRule even when a stored size is found; its result is then
    // discarded.
    const WindowSize size = storedSize(sizing).value_or(
        sizeByRule(sizing, {form.Height(), form.Width()}, state.ScreenWidthPx, state.ScreenHeightPx));
    const WindowSize onScreen = limitedToScreen(size);
    form.SetHeight(onScreen.height);
    form.SetWidth(onScreen.width);
}

void storeWindowSizeOnUnload(const forms::Form& form) {
    const WindowSizing& sizing = windowSizing(form.ClassName());
    SharedState& state = shared();
    if (sizing.key.empty() || !state.SaveWindowSize) {
        return;
    }
    // All three exchange fields are set before SaveFormSize, which reads them from the shared
    // state.
    state.SizeHeight = form.Height();
    state.SizeWidth = runtime::toWholeNumber(form.Width());
    state.SizeFormName = std::string(sizing.key);
    SaveFormSize();
}

}  // namespace quill
