// The troop information, inventory and library reports of the report window. Not built yet: each item does
// nothing.
#include "reports/frmReports.h"

namespace quill {

void frmReports::FullInformation_Click() {}
void frmReports::Checklist_Click() {}
void frmReports::FullInventory_Click() {}
void frmReports::InventoryChecklist_Click() {}
void frmReports::LentOut_Click() {}
void frmReports::Overdue_Click() {}
void frmReports::History_Click() {}

}  // namespace quill
