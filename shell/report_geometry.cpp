/*
 * Turns a variant into preview pixels. Rounding comes before the range check, so 32767.4 gives
 * 32767, while 32767.5 rounds to 32768 and gives nothing.
 */
#include "shell/report_geometry.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace quill {

std::optional<int> previewPixels(const runtime::Variant& value) {
    if (!value.isNumeric()) {
        return std::nullopt;
    }
    // Example: 2.5 gives 2 and 3.5 gives 4.
    const double whole = std::nearbyint(value.toDouble());
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

}  // namespace quill
