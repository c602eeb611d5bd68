/*
 * Sorts a block's rows by evaluating every sort expression once per row and then stable-sorting
 * row indices on those cached values. Keys are laid out group by group, outermost first, with each
 * group's order expressions and then its key, followed by the block's own order. groupKeyAt
 * records where each key sits in that list.
 */
#include "platform/report/row_order.h"

#include <algorithm>
#include <numeric>

#include "platform/report/values.h"

namespace report {

OrderedRows orderRows(const Block& block, std::vector<std::size_t> rows, EvalContext& context,
                      std::size_t frame) {
    std::vector<const Node*> sortBy;
    std::vector<std::size_t> groupKeyAt;
    for (const Group& group : block.groups) {
        for (const NodePtr& order : group.order) {
            sortBy.push_back(order.get());
        }
        // The key's index is the current size, taken before the push: one group with two order
        // expressions puts its key at 2.
        groupKeyAt.push_back(sortBy.size());
        sortBy.push_back(group.key.get());
    }
    for (const NodePtr& order : block.order) {
        sortBy.push_back(order.get());
    }

    std::vector<std::vector<runtime::Variant>> keys(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row is placed in the frame in turn so the nodes read that row's fields; the frame
        // is left on the last row.
        context.frames[frame].row = rows[i];
        keys[i].reserve(sortBy.size());
        for (const Node* node : sortBy) {
            keys[i].push_back(node->evaluate(context));
        }
    }
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < keys[a].size(); ++k) {
            const int c = orderValues(keys[a][k], keys[b][k]);
            if (c != 0) {
                return c < 0;
            }
        }
        return false;
    });

    OrderedRows out;
    out.groupKeyAt = std::move(groupKeyAt);
    out.rows.reserve(rows.size());
    out.keys.reserve(rows.size());
    for (std::size_t i : order) {
        out.rows.push_back(rows[i]);
        out.keys.push_back(std::move(keys[i]));
    }
    return out;
}

}  // namespace report
