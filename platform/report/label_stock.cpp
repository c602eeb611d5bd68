/*
 * Looks up label sheets by name in any letter case; each entry gives across, down, label width and
 * height, top and left margins and the two pitches, in points at 72 per inch.
 */
#include "platform/report/label_stock.h"

#include <array>

#include "platform/runtime/strings.h"

namespace report {

namespace {

constexpr double kInch = 72.0;

constexpr std::array<LabelStock, 2> kStocks = {{
    {"avery5160", 3, 10, 2.625 * kInch, 1 * kInch, 0.5 * kInch, 0.1875 * kInch, 2.75 * kInch, 1 * kInch},
    {"avery5161", 2, 10, 4 * kInch, 1 * kInch, 0.5 * kInch, 0.15625 * kInch, 4.1875 * kInch, 1 * kInch},
}};

}  // namespace

const LabelStock* findLabelStock(std::string_view name) {
    for (const LabelStock& stock : kStocks) {
        if (runtime::equalsNoCase(stock.name, name)) {
            return &stock;
        }
    }
    return nullptr;
}

}  // namespace report
