#pragma once
// Text measurement for the layout, without a window system: the widths of the font the reports are drawn in.
#include <string_view>

#include "platform/report/document.h"

namespace report {

// The width of a line of UTF-8 text in points.
double textWidth(std::string_view text, const Font& font);

// The height of one line of text in points.
double lineHeight(const Font& font);

}  // namespace report
