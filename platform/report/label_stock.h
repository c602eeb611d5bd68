#pragma once
// Sheets of mailing labels, as their makers publish them, in points.
#include <string_view>

namespace report {

struct LabelStock {
    std::string_view name;  // as a template names it: "avery5160"
    int across = 0;
    int down = 0;
    double width = 0;
    double height = 0;
    double topMargin = 0;
    double leftMargin = 0;
    double pitchX = 0;  // from one label's left edge to the next one's
    double pitchY = 0;
};

// "avery5160" (Avery 5160/5260) or "avery5161" (Avery 5161/5261) in any letter case; nullptr for others.
const LabelStock* findLabelStock(std::string_view name);

}  // namespace report
