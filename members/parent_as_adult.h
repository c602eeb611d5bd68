#pragma once
// A scout's parent or guardian copied into the adult records: the name split into first and last name, and
// the new adult row with the parent's address, phones and comments in the scout's troop.
#include <string>

namespace quill {

struct ParentName {
    std::string FirstName;
    std::string LastName;
};

// Split at the first blank: what stands before it is the first name, all after it the last name ("Mary Ann
// Smith" gives "Mary" and "Ann Smith"). A name without a blank is a last name alone.
ParentName SplitParentName(const std::string& name);

struct ParentAsAdult {
    ParentName Name;
    std::string Address;
    std::string City;
    std::string State;
    std::string Zip;
    std::string HomePhone;
    std::string WorkPhone;
    std::string Comments;
    std::string Troop;
};

// Adds one row to Adult - Personal; every other column keeps its default (no middle name, not marked, not
// inactive, no e-mail address). A step that fails adds nothing and raises its error.
void AddParentAsAdult(const ParentAsAdult& parent);

}  // namespace quill
