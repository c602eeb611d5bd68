/*
 * Turns one template row into strips. Each cell is evaluated and fitted to its width, and the row
 * takes as many strips as its longest cell has lines. Every strip has the height of the tallest
 * cell font, and never less than the band's font. Each text line goes into the strip of its index,
 * check boxes and boxes go into the first strip, and rule cells are drawn along the bottom of the
 * last. Spaces and standalone rules each make a single strip.
 */
#include "platform/report/row_layout.h"

#include <algorithm>

#include "platform/report/font_metrics.h"
#include "platform/report/text_fit.h"
#include "platform/report/values.h"

namespace report {

namespace {

constexpr double kRuleStripHeight = 6;
constexpr double kLineWidth = 0.5;

// A cell evaluated and fitted: its lines of text, or a box.
struct FittedCell {
    // Points into the row being laid out.
    const Cell* cell = nullptr;
    Font font;
    double x = 0;
    double width = 0;
    std::vector<std::string> lines;
    bool ticked = false;
};

Font cellFont(const Cell& cell, const BandGeometry& geometry) {
    return Font{cell.style.size > 0 ? cell.style.size : geometry.fontSize, cell.style.bold,
                cell.style.italic};
}

FittedCell fit(const Cell& cell, EvalContext& context, const BandGeometry& geometry) {
    FittedCell f{&cell, cellFont(cell, geometry), cell.x, 0, {}, false};
    // kToRightEdge runs from x to the band's right edge, and never below zero: band width 500 and
    // x 420 give 80.
    f.width = cell.width == kToRightEdge ? std::max(0.0, geometry.width - cell.x) : cell.width;
    // A cell hidden by its condition still keeps its place: its text is empty, a check is
    // unticked, and its value is not evaluated.
    const bool shown = !cell.when || isTrue(cell.when->evaluate(context));
    switch (cell.kind) {
        case CellKind::Text: {
            const std::string text = shown ? cell.value->evaluate(context).toText() : std::string();
            f.lines = cell.wrap ? wrapText(text, f.width, f.font)
                                : std::vector<std::string>{fitLine(text, f.width, f.font)};
            break;
        }
        case CellKind::Check:
            f.ticked = shown && isTrue(cell.value->evaluate(context));
            // Checks and boxes hold one empty line, so each counts as one line.
            f.lines = {""};
            break;
        case CellKind::Box:
            f.lines = {""};
            break;
        // A rule cell has no lines, so it never adds a strip.
        case CellKind::Rule:
            break;
    }
    return f;
}

void addBox(Strip& strip, const FittedCell& f) {
    // The box side is 80% of the font size, centred in the strip's height: a 10-point font in a
    // 14-high strip gives side 8 and top 3.
    const double side = f.font.size * 0.8;
    const double top = (strip.height - side) / 2;
    strip.items.emplace_back(std::in_place_type<Rect>, Rect{f.x, top, side, side, kLineWidth});
    if (f.ticked) {
        // The tick's two strokes are placed as fractions of the box side.
        strip.items.emplace_back(std::in_place_type<Line>, Line{f.x + side * 0.2, top + side * 0.55,
                                                                f.x + side * 0.42, top + side * 0.8, 1});
        strip.items.emplace_back(std::in_place_type<Line>, Line{f.x + side * 0.42, top + side * 0.8,
                                                                f.x + side * 0.85, top + side * 0.2, 1});
    }
}

}  // namespace

std::vector<Strip> layoutRow(const Row& row, EvalContext& context, const BandGeometry& geometry) {
    // A row hidden by its condition gives no strips and takes no space.
    if (row.when && !isTrue(row.when->evaluate(context))) {
        return {};
    }
    std::vector<FittedCell> cells;
    std::size_t lineCount = 1;
    double height = lineHeight(Font{geometry.fontSize, false, false});
    for (const Cell& cell : row.cells) {
        cells.push_back(fit(cell, context, geometry));
        lineCount = std::max(lineCount, cells.back().lines.size());
        // The font of a rule cell never affects the row height.
        if (cell.kind != CellKind::Rule) {
            height = std::max(height, lineHeight(cells.back().font));
        }
    }
    // Every strip of the row has the same height and carries no master row.
    std::vector<Strip> strips(lineCount, Strip{height, {}, kNoRow});
    for (const FittedCell& f : cells) {
        if (f.cell->kind == CellKind::Rule) {
            // Cell rules sit one unit above the bottom of the last strip, under every line of the
            // row.
            strips.back().items.emplace_back(std::in_place_type<Line>,
                                             Line{f.x, height - 1, f.x + f.width, height - 1, kLineWidth});
            continue;
        }
        if (f.cell->kind != CellKind::Text) {
            addBox(strips.front(), f);
            continue;
        }
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            // Empty lines add nothing, and a cell with fewer lines leaves later strips without an
            // item.
            if (!f.lines[i].empty()) {
                strips[i].items.push_back(
                    TextBox{f.x, 0, f.width, height, f.lines[i], f.font, f.cell->style.align});
            }
        }
    }
    return strips;
}

Strip layoutSpace(const Space& space) {
    return Strip{space.height, {}, kNoRow};
}

Strip layoutRule(const Rule& rule, const BandGeometry& geometry) {
    // kToRightEdge takes the rule from x to the band's right edge.
    const double width = rule.width == kToRightEdge ? geometry.width - rule.x : rule.width;
    // Standalone rules always take a fixed strip of 6, with the line drawn across its middle.
    Strip strip{kRuleStripHeight, {}, kNoRow};
    strip.items.emplace_back(std::in_place_type<Line>, Line{rule.x, kRuleStripHeight / 2, rule.x + width,
                                                            kRuleStripHeight / 2, kLineWidth});
    return strip;
}

}  // namespace report
