#pragma once
// The people of the current troop as the person windows show them: the statement over a person table and the
// name list built from it.
#include <string>

namespace forms {
class ComboBox;
}  // namespace forms

namespace quill {

// The current troop's people of the table (scouts or adults) in name order, marked and inactive ones too. The
// troop name enters the statement quoted, so "O'Brien Troop" is an ordinary name. A list that shows a few
// columns reads only those.
std::string TroopPeopleStatement(const std::string& table, const std::string& columns = "*");

// Empties the list and adds every person of the current troop, in name order, as a person entry
// ("Smith, Jane M (12)"). A failure is reported with "Error Encountered - " and the number.
void LoadPersonNames(forms::ComboBox& names, const std::string& table);

}  // namespace quill
