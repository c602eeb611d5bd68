#pragma once
// Save's checks of what was typed into a person window.
namespace forms {
class TextBox;
}

namespace quill {

// Each refusal with its message (OK, title "Error"): a first and a last name, and vehicle capacities that are
// empty or numeric.
bool PersonEntriesPass(const forms::TextBox& firstName, const forms::TextBox& lastName,
                       const forms::TextBox& capacity1, const forms::TextBox& capacity2);

}  // namespace quill
