#pragma once
// The person window that owns a history window's rows, and the boxes of it that the history windows read:
// the person's ID and names, and the four medical boxes the medical window edits on its behalf.
#include <string>

namespace forms {
class TextBox;
}

namespace quill {

// Which person window a history window serves.
enum class OwnerWindow {
    ByPersonKind,  // the scout window when PersonKind is Scout, the adult window otherwise
    Scout,
    Adult,
};

struct PersonBoxes {
    forms::TextBox& ID;
    forms::TextBox& FirstName;
    forms::TextBox& MiddleName;
    forms::TextBox& LastName;
    forms::TextBox& PhysicianName;
    forms::TextBox& PhysicianPhone;
    forms::TextBox& Allergies;
    forms::TextBox& OtherInfo;
};

// The boxes of the owner window (loaded when it is not).
PersonBoxes OwnerBoxes(OwnerWindow owner);

// The person's ID as the ID box shows it, as a number: only a number ever enters a statement. A text that
// is not a whole number raises 13 (type mismatch).
long OwnerIdNumber(const std::string& idText);

// True when the owner is the scout window.
bool OwnerIsScout(OwnerWindow owner);

}  // namespace quill
