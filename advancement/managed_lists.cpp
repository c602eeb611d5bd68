/*
 * Builds the table of lists that list management offers, in number order.
 */
#include "advancement/managed_lists.h"

namespace quill {

// Only list 12 depends on the argument; every other title is fixed.
std::vector<ManagedList> ManagedLists(const std::string& spareField) {
    using enum AwardKind;
    // Only the three SELECT lists (Badges, Patches, Try-Its) set editReqs; Other Awards is a
    // catalogue whose editReqs stays false, and list 15's empty source names no table.
    return {
        {1, "Adult Award Types", "AdultAwards", std::nullopt},
        {2, "Adult Positions", "AdultPositions", std::nullopt},
        {3, "Adult Training Types", "AdultTraining", std::nullopt},
        {4, "Badges", "Select * FROM Badges ORDER BY Name", Badge, true},
        {5, "City, State, Zip, Area Code", "CityStateZipAreaCode", std::nullopt},
        {6, "Finance Categories", "Finance-Categories", std::nullopt},
        {7, "Group/Project Names", "Groups", std::nullopt},
        {8, "Medical (Shot Names)", "ShotNames", std::nullopt},
        {9, "Other Awards (Scouts)", "OtherAwards", OtherAward},
        {10, "Patches", "Select * FROM Patches ORDER BY Name", Patch, true},
        {11, "Patrol Names", "Patrols", std::nullopt},
        {12, spareField, "Races", std::nullopt},
        {13, "Troop Positions", "TroopPositions", std::nullopt},
        {14, "Try-Its", "Select * FROM [Try-Its] ORDER BY Name", TryIt, true},
        {15, "Permission Slip Information Section", "", std::nullopt},
    };
}

}  // namespace quill
