#pragma once
// The laid-out bands of a report before they are cut into pages: strips (one line each) and the marks that
// steer the page breaks between them.
#include <variant>
#include <vector>

#include "platform/report/document.h"
#include "platform/report/table.h"

namespace report {

// One line of a band: primitives with y from the strip's top and x from the left edge of the body (or
// column).
struct Strip {
    double height = 0;
    std::vector<Primitive> items;
    std::size_t masterRow = kNoRow;  // the row of the main source it belongs to (page headers may show it)
};

// The strips up to the matching KeepEnd go on one page when they fit on one.
struct KeepBegin {};
struct KeepEnd {};
// A page break, unless nothing has been placed on the page yet.
struct BreakHere {};
// A group starts: when it crosses a page, its header repeats (as these strips) at the top of the next page.
struct GroupOpen {
    std::vector<Strip> repeatedHeader;
};
struct GroupClose {};
// The strips up to ColumnsEnd flow down one column after the other, balanced on the last page.
struct ColumnsBegin {
    int columns = 1;
    double pitch = 0;  // from one column's left edge to the next one's
};
struct ColumnsEnd {};

using FlowItem =
    std::variant<Strip, KeepBegin, KeepEnd, BreakHere, GroupOpen, GroupClose, ColumnsBegin, ColumnsEnd>;
using Flow = std::vector<FlowItem>;

// Moves primitives by an offset.
void translate(std::vector<Primitive>& items, double dx, double dy);

}  // namespace report
