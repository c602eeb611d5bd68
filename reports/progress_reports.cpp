// The award progress and unawarded-award reports of the report window. Not built yet: each item does
// nothing.
#include "reports/frmReports.h"

namespace quill {

void frmReports::PrgIndividual_Click() {}
void frmReports::PrgTroopRpt_Click(int /*Index*/) {}
void frmReports::PrgBridgeRpt_Click(int /*Index*/) {}
void frmReports::PrgTryitRpt_Click(int /*Index*/) {}
void frmReports::PrgBadgeRpt_Click(int /*Index*/) {}
void frmReports::PrgPatchRpt_Click(int /*Index*/) {}
void frmReports::UnawardedByScout_Click() {}
void frmReports::UnawardedByAward_Click() {}

}  // namespace quill
