#pragma once
// A service unit's data file at scale, for the benchmarks: every scout with twenty awards and the dated
// requirement rows of each (award and requirement numbers from the delivered catalogue, so that the badge
// every girl holds puts tens of thousands of rows under one BadgeID) and a few rows in her other histories;
// adults with theirs; a ledger and a calendar. Made with SQLite's own prepared statements in one
// transaction, into a delivered database.
#include <filesystem>
#include <string>

namespace bench {

struct ScaleTroopSize {
    int scouts = 5000;
    int adults = 1000;
    int ledgerRows = 20000;
    int calendarDays = 5000;
};

// The full size's proportions at another number of scouts.
ScaleTroopSize scaledTo(int scouts);

// Every person of the file belongs to this troop.
inline constexpr const char* kScaleTroop = "Troop 12";

// Fills the delivered database file with the troop. The program must not hold the file open.
void fillScaleTroop(const std::filesystem::path& databaseFile, const ScaleTroopSize& size);

// A person's last name, spread over the alphabet so that name order does real work.
std::string lastNameOf(int person);

}  // namespace bench
