/*
 * Looks up the names and tables of each award kind in a fixed table of five entries. It also
 * converts bridges between their numbers 1 to 5 and their names in kBridgeNames. A kind or bridge
 * number with no entry raises std::logic_error, and a bridge name not in the list gives none.
 */
#include "advancement/award_kind.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quill {
namespace {

// awardKind finds an entry by its kind field, not by its position, so the order of these rows does
// not matter.
constexpr AwardKindInfo kKinds[] = {
    {AwardKind::Bridge, "bridge", "", "Bridgereqs", "Scout - Bridges", "Bridges"},
    {AwardKind::TryIt, "Try-It", "Try-Its", "Tryitreqs", "Scout - TryIts", "Try-Its"},
    {AwardKind::Badge, "badge", "Badges", "Badgereqs", "Scout - Badges", "Badges"},
    {AwardKind::Patch, "patch", "Patches", "Patchreqs", "Scout - Patches", "Patches"},
    {AwardKind::OtherAward, "award", "OtherAwards", "", "Scout - OtherAwards", "Other Awards"},
};

}  // namespace

const AwardKindInfo& awardKind(AwardKind kind) {
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [kind](const AwardKindInfo& info) { return info.kind == kind; });
    // Only an AwardKind cast from an int outside 1 to 5 gets here.
    if (found == std::end(kKinds)) {
        throw std::logic_error("no award kind " + std::to_string(static_cast<int>(kind)));
    }
    return *found;
}

std::string_view BridgeName(int number) {
    if (number < 1 || number > kBridgeCount) {
        throw std::logic_error("no bridge " + std::to_string(number));
    }
    // Numbers start at 1, so bridge 3 reads index 2, "Bridge to Cadette".
    return kBridgeNames[static_cast<std::size_t>(number - 1)];
}

std::optional<int> BridgeNumber(std::string_view name) {
    const auto found = std::find(kBridgeNames.begin(), kBridgeNames.end(), name);
    if (found == kBridgeNames.end()) {
        return std::nullopt;
    }
    // The result is the index plus one: "Bridge to Senior" at index 3 gives 4. The match is exact,
    // letter case included.
    return static_cast<int>(found - kBridgeNames.begin()) + 1;
}

}  // namespace quill
