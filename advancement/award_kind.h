#pragma once
// The award model of a scout's advancement, shared by the advancement and requirements windows, list
// management, the global update and the progress reports. None of it needs a window.
//
// How to use it:
// - awardKind(AwardKind::Badge) gives the tables of a kind: its catalogue ("Badges"), its requirement texts
//   ("Badgereqs"), the scout's award rows ("Scout - Badges") and the advancement window's tab ("Badges").
//   The code of a kind (1 bridge ... 4 patch) is the BadgeType of Scout - Requirements; 5 (other award) never
//   is.
// - BridgeName(n) / BridgeNumber(name): bridge 1 to 5 and its name; a bridge's number is its award ID.
// - kPatchCategories: a patch's four requirement categories, in the order fills and reports walk them.
// - LookupCatalogueId (catalogue_id.h): an award's catalogue ID from its name, or none.
// - RequirementRowKey (requirement_rows.h): the identity of a scout's dated requirement and the statements
//   that find it or delete an award's rows.
// - FillRequirementDates (fill_requirement_dates.h): dates every requirement of an award the scout has no
//   date for.
#include <array>
#include <optional>
#include <string_view>

namespace quill {

enum class AwardKind {
    Bridge = 1,
    TryIt = 2,
    Badge = 3,
    Patch = 4,
    OtherAward = 5,
};

struct AwardKindInfo {
    AwardKind kind;
    std::string_view noun;              // "Try-It", "badge", as a question names it
    std::string_view catalogue;         // "" for bridges: they have none
    std::string_view requirementTexts;  // "" for other awards: they have none
    std::string_view scoutTable;        // the scout's rows of the kind
    std::string_view tab;               // the advancement window's tab
};

const AwardKindInfo& awardKind(AwardKind kind);

// The code as it stands in BadgeType.
constexpr int BadgeType(AwardKind kind) {
    return static_cast<int>(kind);
}

// True for the kinds whose awards have requirement texts dated per scout: Try-Its, badges and patches.
constexpr bool HasCatalogueRequirements(AwardKind kind) {
    return kind == AwardKind::TryIt || kind == AwardKind::Badge || kind == AwardKind::Patch;
}

inline constexpr int kBridgeCount = 5;
inline constexpr std::array<std::string_view, kBridgeCount> kBridgeNames = {
    "Bridge to Brownie", "Bridge to Junior", "Bridge to Cadette", "Bridge to Senior", "Bridge to Adult"};

// The name of bridge 1 to 5.
std::string_view BridgeName(int number);
// The number 1 to 5 of a bridge named exactly so; none for any other text.
std::optional<int> BridgeNumber(std::string_view name);

inline constexpr std::array<std::string_view, 4> kPatchCategories = {
    "Skill Builders", "Technology", "Service Projects", "Career Exploration"};

}  // namespace quill
