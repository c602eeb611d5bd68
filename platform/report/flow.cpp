/*
 * Shifts laid-out primitives by an offset: a line moves both end points, a text box or rectangle
 * its top-left corner, and no size changes.
 */
#include "platform/report/flow.h"

namespace report {

void translate(std::vector<Primitive>& items, double dx, double dy) {
    for (Primitive& item : items) {
        std::visit(
            [dx, dy](auto& p) {
                if constexpr (std::is_same_v<std::decay_t<decltype(p)>, Line>) {
                    p.x1 += dx;
                    p.x2 += dx;
                    p.y1 += dy;
                    p.y2 += dy;
                } else {
                    p.x += dx;
                    p.y += dy;
                }
            },
            item);
    }
}

}  // namespace report
