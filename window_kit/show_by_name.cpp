/*
 * Asks the forms registry first, so an unregistered class name is silently skipped.
 */
#include "window_kit/show_by_name.h"

#include "platform/forms/forms_registry.h"

namespace quill {

void showWhenRegistered(const std::string& className, int modal) {
    if (forms::Forms::IsRegistered(className)) {
        forms::Forms::Show(className, modal);
    }
}

}  // namespace quill
