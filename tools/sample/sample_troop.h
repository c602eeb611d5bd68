#pragma once
// A believable troop for trying the program: girls with their histories and awards, adults, a year of
// finance, a fundraiser, calendar entries, inventory and library items. The dates run up to the day it is
// made, so the calendar, the dues and the overdue loans read as current.
#include <string>

#include "platform/db/database.h"

namespace sample {

inline constexpr const char* TroopName = "Troop 512";

// Fills the database with the troop, in one transaction. The database is the delivered one: its catalogues
// (awards and their requirements, positions, training, shots, finance categories) are read, not made.
void fillSampleTroop(db::Database& database);

}  // namespace sample
