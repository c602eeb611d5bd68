#pragma once
// The record kinds a query is built for, as the openers hand them over in QueryMode.
namespace query {

inline constexpr int ScoutQuery = 1;
inline constexpr int AdultQuery = 2;
inline constexpr int TroopInformationQuery = 3;
inline constexpr int FinanceQuery = 4;
inline constexpr int GiveScoutQuery = 5;
inline constexpr int GiveStockQuery = 6;
inline constexpr int ReceiveScoutQuery = 7;
// A condition only, on the Account column of whichever fundraiser table the opener selects from.
inline constexpr int FundraiserConditionQuery = 8;

}  // namespace query
