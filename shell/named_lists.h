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

namespace quill {

// The values of AccountListMode for the picker and the maintenance window.
inline constexpr int FinanceAccountMode = 1;
inline constexpr int TroopMode = 2;
inline constexpr int FundraiserMode = 3;
inline constexpr int FinanceImportMode = 4;     // a finance import waits for the account to write to
inline constexpr int FundraiserImportMode = 5;  // a fundraiser import waits for the fundraiser

enum class NamedList { FinanceAccounts, Troops, Fundraisers };

// The list a mode serves; nothing for a value outside the five modes.
std::optional<NamedList> namedListOfMode(int mode);

// The statement of the windows' data control: the list's rows in Name order.
std::string namedListSource(NamedList list);

// Reads the list through the window's data control and shows its names in the data-bound list; a failing
// step is kept in steps.
void showNamedList(NamedList list, forms::DataControl& names, forms::DBList& shown, runtime::CarryOn& steps);

}  // namespace quill
