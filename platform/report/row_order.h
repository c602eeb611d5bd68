#pragma once
// Orders the rows of a block: by each group's order and key, outermost first, then by the detail order. Text
// sorts without regard to letter case, Null first, and ties keep the natural order, so a rerun prints the
// same order.
#include <cstddef>
#include <vector>

#include "platform/report/expression.h"
#include "platform/report/template.h"

namespace report {

struct OrderedRows {
    std::vector<std::size_t> rows;
    std::vector<std::vector<runtime::Variant>> keys;  // each row's sort values, in the rows' new order
    std::vector<std::size_t> groupKeyAt;              // where each group's key stands in keys
};

// Evaluates the keys with the block's current row in context.frames[frame].
OrderedRows orderRows(const Block& block, std::vector<std::size_t> rows, EvalContext& context,
                      std::size_t frame);

}  // namespace report
