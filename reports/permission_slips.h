#pragma once
// The permission slips as their lists name them: "Activity (ID)" for every slip, marked or not, in the order
// of the activities.
#include <string>
#include <vector>

namespace quill {

inline constexpr const char* kPermissionSlipsByActivity = "SELECT * FROM Permission ORDER BY Activity";

// Reads QUILRY.MDB; a failure raises, with the entries read so far lost.
std::vector<std::string> PermissionSlipEntries();

}  // namespace quill
