#pragma once
// Lays out the simple items of a band - rows of cells, spaces and rules - into strips.
#include <vector>

#include "platform/report/expression.h"
#include "platform/report/flow.h"
#include "platform/report/template.h"

namespace report {

struct BandGeometry {
    double width = 0;  // the room across, from the band's left edge
    double fontSize = 10;
};

// One strip per line of the row's tallest cell; none when the row's condition is false.
std::vector<Strip> layoutRow(const Row& row, EvalContext& context, const BandGeometry& geometry);
Strip layoutSpace(const Space& space);
Strip layoutRule(const Rule& rule, const BandGeometry& geometry);

}  // namespace report
