#pragma once
// The record kinds a query is built for, as the openers hand them over in QueryMode.
#include "window_kit/hand_over_modes.h"

namespace query {

using quill::QueryMode;

inline constexpr QueryMode ScoutQuery = QueryMode::Scouts;
inline constexpr QueryMode AdultQuery = QueryMode::Adults;
inline constexpr QueryMode TroopInformationQuery = QueryMode::TroopInformation;
inline constexpr QueryMode FinanceQuery = QueryMode::FinanceRecords;
inline constexpr QueryMode GiveScoutQuery = QueryMode::GivenToScout;
inline constexpr QueryMode GiveStockQuery = QueryMode::GivenToStock;
inline constexpr QueryMode ReceiveScoutQuery = QueryMode::ReceivedFromScout;
// A condition only, on the Account column of whichever fundraiser table the opener selects from.
inline constexpr QueryMode FundraiserConditionQuery = QueryMode::FundraiserCondition;

}  // namespace query
