/*
 * Maps a list window's mode to one of the three named lists, and points a data control and its
 * data-bound list at that list's table.
 */
#include "window_kit/named_lists.h"

namespace quill {

std::optional<NamedList> namedListOfMode(AccountListMode mode) {
    // Each import mode shares the list of its plain mode; any other mode value gives no list.
    switch (mode) {
        case AccountListMode::FinanceAccounts:
        case AccountListMode::FinanceImport:
            return NamedList::FinanceAccounts;
        case AccountListMode::Troops:
            return NamedList::Troops;
        case AccountListMode::Fundraisers:
        case AccountListMode::FundraiserImport:
            return NamedList::Fundraisers;
        default:
            return std::nullopt;
    }
}

std::string namedListSource(NamedList list) {
    switch (list) {
        case NamedList::FinanceAccounts:
            return "Select * FROM [Finance-Accounts] ORDER BY Name";
        case NamedList::Troops:
            return "Select * FROM Troops ORDER BY Name";
        case NamedList::Fundraisers:
            return "Select * FROM [Fundraiser-Accounts] ORDER BY Name";
    }
    return {};
}

void showNamedList(NamedList list, forms::DataControl& names, forms::DBList& shown, runtime::CarryOn& steps) {
    names.SetRecordSource(namedListSource(list));
    shown.SetListField("Name");
    shown.SetBoundColumn("Name");
    // The control is refreshed before the list refills, so the list draws its names from the rows
    // just read.
    steps.step([&names] { names.Refresh(); });
    steps.step([&shown] { shown.ReFill(); });
}

}  // namespace quill
