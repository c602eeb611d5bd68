/*
 * Checks the names and vehicle capacities a person window is about to save, showing one message
 * for the first check that fails.
 */
#include "members/person_edits.h"

#include "platform/forms/msgbox.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/numbers.h"
#include "window_kit/ask.h"

namespace quill {
namespace {

bool emptyOrNumeric(const forms::TextBox& box) {
    // An empty capacity passes; only text that fails the numeric test is refused.
    return box.Text().empty() || runtime::isNumericText(box.Text());
}

void refuse(const char* message) {
    Ask(message, forms::vbOKOnly, "Error");
}

}  // namespace

bool PersonEntriesPass(const forms::TextBox& firstName, const forms::TextBox& lastName,
                       const forms::TextBox& capacity1, const forms::TextBox& capacity2) {
    // Names come first, so a missing name hides a capacity problem.
    if (firstName.Text().empty() || lastName.Text().empty()) {
        refuse("You must enter a first and last name");
        return false;
    }
    if (!emptyOrNumeric(capacity1) || !emptyOrNumeric(capacity2)) {
        refuse("The vehicle capacity fields mush be numeric");
        return false;
    }
    return true;
}

}  // namespace quill
