#pragma once
// What a person window reads once when it loads, besides its rows: the address defaults that Add puts into a
// new person, and the pick lists of its combos.
#include <string>

namespace db {
class Database;
}
namespace forms {
class ComboBox;
}

namespace quill {

// City, state, zip and area code of the first CityStateZipAreaCode row; all empty when the table has none.
struct AddressDefaults {
    std::string City;
    std::string State;
    std::string Zip;
    std::string AreaCode;
};

AddressDefaults ReadAddressDefaults(db::Database& database);

// Adds the Name of every row of the pick-list table, in table order, to the combo's list.
void FillPickList(db::Database& database, forms::ComboBox& combo, const std::string& table);

}  // namespace quill
