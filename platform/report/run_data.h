#pragma once
// The rows a run has read, for each block of its template.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/report/table.h"
#include "platform/report/template.h"

namespace report {

struct BlockData {
    const Table* table = nullptr;
    // A child's link: its rows by the text of their link value, in natural order.
    std::size_t parentFrame = 0;
    std::size_t parentColumn = 0;
    std::unordered_map<std::string, std::vector<std::size_t>> rowsByKey;
};

struct RunData {
    std::unordered_map<const Block*, BlockData> blocks;
    std::vector<std::size_t> mainRows;  // the rows the selection formula chose, in natural order
};

// The text a link value is matched by.
std::string linkKey(const runtime::Variant& value);

}  // namespace report
