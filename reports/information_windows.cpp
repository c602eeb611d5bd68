// The report window's items that open the permission-slip windows. Not built yet: each item does nothing.
#include "reports/frmReports.h"

namespace quill {

void frmReports::PermSlipDatabase_Click() {}
void frmReports::PermSlipRpt_Click() {}

}  // namespace quill
