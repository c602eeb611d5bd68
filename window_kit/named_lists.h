#pragma once
// The three named lists of the database: the troops (Troops), the finance accounts (Finance-Accounts) and the
// fundraisers (Fundraiser-Accounts), each a table of one text column Name. Other rows belong to a troop, an
// account or a fundraiser by carrying its name as text. The picker and the maintenance window serve one of
// them, chosen by the AccountListMode their opener sets.
#include <optional>
#include <string>

#include "platform/forms/data_control.h"
#include "platform/forms/db_list.h"
#include "platform/runtime/carry_on.h"
#include "window_kit/hand_over_modes.h"

namespace quill {

enum class NamedList { FinanceAccounts, Troops, Fundraisers };

// The list a mode serves; nothing for a value outside the five modes.
std::optional<NamedList> namedListOfMode(AccountListMode mode);

// The statement of the windows' data control: the list's rows in Name order.
std::string namedListSource(NamedList list);

// Reads the list through the window's data control and shows its names in the data-bound list; a failing
// step is kept in steps.
void showNamedList(NamedList list, forms::DataControl& names, forms::DBList& shown, runtime::CarryOn& steps);

}  // namespace quill
