#pragma once
// The modes a window hands to the window it opens through the shared program state: which kind of records a
// query, report or global update is for, which list a picker serves, who opened the find dialog. Each is a
// type of its own, with the numbers the system has always used, so that no window compares bare numbers.
namespace quill {

// The records the query builder works on.
enum class QueryMode {
    None = 0,
    Scouts = 1,
    Adults = 2,
    TroopInformation = 3,
    FinanceRecords = 4,
    GivenToScout = 5,
    GivenToStock = 6,
    ReceivedFromScout = 7,
    // A condition only, on the Account column of whichever fundraiser table the opener selects from.
    FundraiserCondition = 8,
};

// The records the report window lists.
enum class ReportMode {
    None = 0,
    Scouts = 1,
    Adults = 2,
    TroopInformation = 3,
    Inventory = 4,
    Library = 5,
};

// The people a global update changes.
enum class GlobalUpdateKind {
    None = 0,
    Scouts = 1,
    Adults = 2,
};

// The list the picker and the maintenance window serve; list management reads its own two values (the list
// it shows first).
enum class AccountListMode {
    None = 0,
    FinanceAccounts = 1,
    Troops = 2,
    Fundraisers = 3,
    FinanceImport = 4,     // a finance import waits for the account to write to
    FundraiserImport = 5,  // a fundraiser import waits for the fundraiser
    ListsFirstList = 1,    // list management: its first list, the adult award types
    ListsFinanceCategories = 6,
};

// The window that opened the find dialog, whose rows it searches.
enum class FindCaller {
    None = 0,
    Ledger = 1,
    GiveToScout = 2,
    GiveToStock = 3,
    ReceiveFromScout = 4,
};

// The person window that opened a history window serving scouts and adults alike.
enum class PersonWindowKind {
    None = 0,
    Scout = 1,
    Adult = 2,
};

// What the notepad opens: the notes file, or an empty document.
enum class EditorStartMode {
    NotesFile = 0,
    Untitled = 1,
};

// Whether list management is editing the catalogue's requirement texts.
enum class ReqCatalogueMode {
    None = 0,
    CatalogueTexts = 5005,
};

}  // namespace quill
