/*
 * Works out the smallest row change that turns the shown entries into new ones. The common prefix
 * and suffix of the two lists fix the span to remove and the texts to insert there.
 */
#include "platform/qt/shown_entries.h"

#include <algorithm>

#include "platform/qt/qt_convert.h"

namespace qtui {

ShownEntries::Change ShownEntries::changeTo(const std::vector<std::string>& entries) const {
    const std::size_t common = std::min(shown_.size(), entries.size());
    std::size_t start = 0;
    while (start < common && shown_[start] == entries[start]) {
        ++start;
    }
    std::size_t end = 0;
    // The suffix scan stops at common - start, so prefix and suffix never overlap. Going from
    // shown {a,b} to {a,b,b} gives start 2 and end 0, which removes nothing and inserts one b.
    while (end < common - start && shown_[shown_.size() - 1 - end] == entries[entries.size() - 1 - end]) {
        ++end;
    }
    Change change;
    change.first = static_cast<int>(start);
    change.removed = static_cast<int>(shown_.size() - start - end);
    change.inserted.reserve(static_cast<qsizetype>(entries.size() - start - end));
    for (std::size_t i = start; i < entries.size() - end; ++i) {
        change.inserted << toQt(entries[i]);
    }
    return change;
}

}  // namespace qtui
