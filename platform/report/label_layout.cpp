/*
 * Lays out mailing labels: each ordered main row becomes one label in its slot on a sheet, and
 * each sheet is one page. labelTexts evaluates the template's lines for the current row and splits
 * lines marked several into parts that may give way. drawLabel sets the lines at 10 pt, or at 7 pt
 * with parts that give way dropped from the end when the label overflows, and centres them
 * vertically.
 */
#include "platform/report/label_layout.h"

#include <cmath>

#include "platform/report/font_metrics.h"
#include "platform/report/row_order.h"
#include "platform/report/text_fit.h"
#include "platform/runtime/strings.h"

namespace report {

namespace {

// One sixteenth of an inch in points, 4.5, kept clear inside each label edge.
constexpr double kInnerMargin = 72.0 / 16;
constexpr double kLargeSize = 10;
constexpr double kSmallSize = 7;

struct LabelText {
    std::string text;
    bool givesWay = false;
};

std::vector<LabelText> labelTexts(const Labels& labels, EvalContext& context) {
    std::vector<LabelText> out;
    for (const LabelLine& line : labels.lines) {
        const std::string value = line.value->evaluate(context).toText();
        if (!line.several) {
            out.push_back({runtime::Trim(value), false});
            continue;
        }
        // Parts are split with a width no text reaches and blank parts are left out, while a line
        // that is not several stays even when empty.
        for (const std::string& part : wrapText(value, 1e9, Font{})) {
            if (!runtime::Trim(part).empty()) {
                out.push_back({runtime::Trim(part), true});
            }
        }
    }
    return out;
}

bool fits(const std::vector<LabelText>& texts, const Font& font, double width, double height) {
    if (static_cast<double>(texts.size()) * lineHeight(font) > height) {
        return false;
    }
    for (const LabelText& t : texts) {
        if (textWidth(t.text, font) > width) {
            return false;
        }
    }
    return true;
}

// Drops the last of the lines that give way until the rest fit the height.
void dropMiddleLines(std::vector<LabelText>& texts, const Font& font, double height) {
    while (static_cast<double>(texts.size()) * lineHeight(font) > height) {
        bool dropped = false;
        // Scans from the end, so the lowest line that gives way goes first. Other lines are never
        // removed, so the loop stops when none that give way remain, even if the height is still
        // exceeded.
        for (std::size_t i = texts.size(); i-- > 0;) {
            if (texts[i].givesWay) {
                texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                break;
            }
        }
        if (!dropped) {
            return;
        }
    }
}

void drawLabel(Page& page, std::vector<LabelText> texts, double left, double top, const LabelStock& stock) {
    const double width = stock.width - 2 * kInnerMargin;
    const double height = stock.height - 2 * kInnerMargin;
    Font font{kLargeSize, false, false};
    if (!fits(texts, font, width, height)) {
        font.size = kSmallSize;
        dropMiddleLines(texts, font, height);
    }
    const double pitch = lineHeight(font);
    const double used = static_cast<double>(texts.size()) * pitch;
    // A 72 pt tall label leaves 63 pt inside; text using 40 pt starts 11.5 pt below the inner
    // margin.
    double y = top + kInnerMargin + std::max(0.0, (height - used) / 2);
    for (const LabelText& t : texts) {
        // Lines that would cross the bottom inner margin are not drawn; the 0.01 absorbs rounding.
        if (y + pitch > top + stock.height - kInnerMargin + 0.01) {
            break;
        }
        page.items.push_back(
            TextBox{left + kInnerMargin, y, width, pitch, fitLine(t.text, width, font), font, Align::Left});
        y += pitch;
    }
}

}  // namespace

std::vector<Page> layoutLabels(const Template& t, const RunData& data, EvalContext& context) {
    const LabelStock& stock = *t.labels->stock;
    context.frames.assign(1, Frame{data.blocks.at(&t.main).table, kNoRow, {}, 0, 0});
    const OrderedRows ordered = orderRows(t.main, data.mainRows, context, 0);
    const std::size_t perSheet = static_cast<std::size_t>(stock.across * stock.down);
    // There is at least one page, so no rows still give one blank sheet; 31 rows on avery5160, at
    // 30 per sheet, give two.
    std::vector<Page> pages(std::max<std::size_t>(1, (ordered.rows.size() + perSheet - 1) / perSheet));
    for (std::size_t i = 0; i < ordered.rows.size(); ++i) {
        context.frames.front().row = ordered.rows[i];
        const std::size_t slot = i % perSheet;
        // On avery5160, i = 31 is slot 1 of the second page: left is 13.5 + 198 = 211.5 and top is
        // 36.
        const double left = stock.leftMargin +
                            static_cast<double>(slot % static_cast<std::size_t>(stock.across)) * stock.pitchX;
        const double top = stock.topMargin +
                           static_cast<double>(slot / static_cast<std::size_t>(stock.across)) * stock.pitchY;
        drawLabel(pages[i / perSheet], labelTexts(*t.labels, context), left, top, stock);
    }
    return pages;
}

}  // namespace report
