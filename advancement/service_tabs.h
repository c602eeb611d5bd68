#pragma once
// The nine tabs of the service and activities window, in tab order: the table each keeps, its date field and
// the controls, checks and resets of its entries. The six hours tabs share one pattern; "Events" asks for a
// name, "Camping" and "Hiking" only for the date.
#include <array>
#include <string>
#include <vector>

namespace quill {

enum class EntryCheck {
    None,
    Number,    // the box must read as a number ("" does not)
    NotEmpty,  // the box must hold something
};

// Where an entry box stands under the date box.
enum class EntrySlot {
    BesideDate,
    FirstLine,
    SecondLine,
};

struct ServiceEntrySpec {
    std::string field;        // the column the box writes
    std::string gridCaption;  // the caption of the field's grid column
    std::string box;          // the box's name
    std::string label;
    int maxLength;
    EntrySlot slot;
    EntryCheck check = EntryCheck::None;
    std::string refusal = {};  // the message when the check fails
    std::string refusalTitle = {};
    std::string resetText = {};  // the box's text after an Add
};

struct ServiceTabSpec {
    std::string caption;  // the tab's
    std::string table;
    std::string dateField;
    std::string gridName;
    std::string gridCaption;
    std::string dataName;
    std::string dateBox;
    std::string addName;
    std::string removeName;
    std::vector<ServiceEntrySpec> entries;  // in the order the new row's fields are written
    bool narrowGrid = false;                // a smaller grid, centred, with the entry beside the date
};

inline constexpr int kServiceTabCount = 9;

// The tabs' descriptions, "Cad Service Hours" first, "Hiking" last.
const std::array<ServiceTabSpec, kServiceTabCount>& ServiceTabSpecs();

}  // namespace quill
