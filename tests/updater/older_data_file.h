#pragma once
// A QUILRY.MDB in the layout the update finds: the person tables without EmailAddress, Uniform of
// Scout - Attendance refusing the empty text, CheckNum of Scout - NonDuesMoney without a default,
// Scout - Requirements without its indexes, the older Permission (texts of 255 characters without defaults or
// rules, no EmergencyPhone or LeaderPhone, the primary index PrimaryKey) and an rptPermission of the same
// fields, and bridge 4 without requirements 7 and 8. Every other table as the catalogue has it, with the
// delivered data. It holds a scout, an adult, their history rows and the slips of kOlderSlips.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct OlderSlip {
    long id;
    std::string activity;
    std::string destination;
    std::string cost;
    bool marked;
};

// Slips 1, 2 and 4: slip 3 was deleted, so the IDs have a gap that the rebuild must keep.
extern const std::vector<OlderSlip> kOlderSlips;

void buildOlderDataFile(const std::filesystem::path& file);

}  // namespace testsupport
