#pragma once
// A sandbox whose QUILRY.MDB holds a few records of every kind a query can find: scouts and adults of the
// current troop "St. Mary's Troop" (one of each inactive) and of "Troop 7" with their histories and awards,
// troop information records, ledger rows of the account "Girls' Fund" and of "General Fund", and fundraiser
// transactions of "Mom's Pies" and of "Cookie Sale". Names and values hold apostrophes, double quotes and the
// dialect's wildcard characters, so a value that reached the SQL as anything but data would show.
#include <string>
#include <vector>

namespace querytest {

inline const std::string kCurrentTroop = "St. Mary's Troop";
inline const std::string kAccount = "Girls' Fund";
inline const std::string kFundraiser = "Mom's Pies";

// The names the statements of the records give (LastName, ", ", FirstName).
inline const std::string kMary = "O'Brien, Mary";
inline const std::string kJane = "Smith, Jane";
inline const std::string kRosa = "Star*, Rosa \"Ro\"";
inline const std::string kPat = "O'Hara, Pat";
inline const std::string kLee = "Park, Lee \"Jo\"";

// Fills the sandbox's database with the records above.
void addQueryRecords();

// The values of one column of every row a statement returns, sorted.
std::vector<std::string> columnOfRows(const std::string& sql, const std::string& column);

}  // namespace querytest
