// The report window's items that open the scout and adult information books and the permission-slip
// windows. Not built yet: each item does nothing.
#include "reports/frmReports.h"

namespace quill {

void frmReports::ScoutInfo_Click() {}
void frmReports::AdultInfo_Click() {}
void frmReports::PermSlipDatabase_Click() {}
void frmReports::PermSlipRpt_Click() {}

}  // namespace quill
