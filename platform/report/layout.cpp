/*
 * Builds the document's pages. A label template goes straight to the label layout. Otherwise the
 * body is flowed and paginated into the height left between the page header and footer, and each
 * body page is framed by those bands, evaluated for that page.
 */
#include "platform/report/layout.h"

#include <algorithm>

#include "platform/report/flow_builder.h"
#include "platform/report/font_metrics.h"
#include "platform/report/label_layout.h"
#include "platform/report/paginator.h"
#include "platform/report/row_layout.h"
#include "platform/report/values.h"

namespace report {

namespace {

// The height a page band takes on every page: its rows as if all were shown.
double pageBandHeight(const Band& band, double fontSize) {
    if (!band.present) {
        return 0;
    }
    double total = 0;
    for (const Item& item : band.items) {
        if (const auto* row = std::get_if<Row>(&item.content)) {
            // Each row is as tall as its tallest non-rule cell's line, and at least one line at
            // the template's size; a cell size of 0 or less means the template's size.
            double height = lineHeight(Font{fontSize, false, false});
            for (const Cell& cell : row->cells) {
                if (cell.kind != CellKind::Rule) {
                    height = std::max(
                        height,
                        lineHeight(Font{cell.style.size > 0 ? cell.style.size : fontSize, false, false}));
                }
            }
            total += height;
        } else if (const auto* space = std::get_if<Space>(&item.content)) {
            total += layoutSpace(*space).height;
        } else if (const auto* rule = std::get_if<Rule>(&item.content)) {
            total += layoutRule(*rule, BandGeometry{}).height;
        }
    }
    return total;
}

void drawPageBand(Page& page, const Band& band, EvalContext& context, const BandGeometry& geometry,
                  double left, double top) {
    // The when condition is tested page by page, yet pageBandHeight reserves the band's height
    // whether it prints or not.
    if (!band.present || (band.when && !isTrue(band.when->evaluate(context)))) {
        return;
    }
    std::vector<Strip> strips;
    for (const Item& item : band.items) {
        if (const auto* row = std::get_if<Row>(&item.content)) {
            for (Strip& s : layoutRow(*row, context, geometry)) {
                strips.push_back(std::move(s));
            }
        } else if (const auto* space = std::get_if<Space>(&item.content)) {
            strips.push_back(layoutSpace(*space));
        } else if (const auto* rule = std::get_if<Rule>(&item.content)) {
            strips.push_back(layoutRule(*rule, geometry));
        }
    }
    double y = top;
    for (Strip& s : strips) {
        translate(s.items, left, y);
        page.items.insert(page.items.end(), s.items.begin(), s.items.end());
        y += s.height;
    }
}

}  // namespace

Document layoutDocument(const Template& t, const RunData& data, const RunValues& run) {
    Document document{t.pageWidth, t.pageHeight, {}};
    EvalContext context;
    context.run = &run;
    if (t.labels) {
        document.pages = layoutLabels(t, data, context);
        return document;
    }
    const double headerHeight = pageBandHeight(t.pageHeader, t.fontSize);
    const double footerHeight = pageBandHeight(t.pageFooter, t.fontSize);
    const BandGeometry geometry{t.pageWidth - 2 * t.margin, t.fontSize};
    const double bodyTop = t.margin + headerHeight;
    // A 792 pt page with 36 pt margins, a 30 pt header and a 20 pt footer leaves 670 pt for the
    // body.
    const double bodyHeight = t.pageHeight - 2 * t.margin - headerHeight - footerHeight;

    const Flow flow = buildFlow(t, data, context, geometry.width);
    std::vector<BodyPage> bodies = paginate(flow, bodyHeight);

    const Table* main = data.blocks.at(&t.main).table;
    // The page count is set before any band is drawn, so every page's bands can read the total.
    context.pageCount = static_cast<int>(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Page page;
        context.page = static_cast<int>(i + 1);
        // Bands read the fields of the master row the paginator records for each body page.
        context.frames.assign(1, Frame{main, bodies[i].masterRow, {}, 0, 0});
        drawPageBand(page, t.pageHeader, context, geometry, t.margin, t.margin);
        // Body items arrive placed relative to the body area and are moved down below the header
        // and in by the margin.
        translate(bodies[i].items, t.margin, bodyTop);
        page.items.insert(page.items.end(), bodies[i].items.begin(), bodies[i].items.end());
        drawPageBand(page, t.pageFooter, context, geometry, t.margin, t.pageHeight - t.margin - footerHeight);
        document.pages.push_back(std::move(page));
    }
    return document;
}

}  // namespace report
