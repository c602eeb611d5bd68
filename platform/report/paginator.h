#pragma once
// Cuts a flow of strips into pages of a given body height: keeps blocks together when they fit on a page,
// repeats the headers of groups that cross a page, never leaves a page empty for a break, and flows columns.
#include <vector>

#include "platform/report/flow.h"

namespace report {

// The body of one page: primitives with y from the top of the body.
struct BodyPage {
    std::vector<Primitive> items;
    std::size_t masterRow = kNoRow;  // the main source's row at the top of the page
};

std::vector<BodyPage> paginate(const Flow& flow, double bodyHeight);

}  // namespace report
