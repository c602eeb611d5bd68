/*
 * Looks up frmMainMenu in the forms registry; a form of another class throws std::bad_cast.
 */
#include "window_kit/main_window_controls.h"

#include "platform/forms/forms_registry.h"

namespace quill {

MainWindowControls& MainWindow() {
    return dynamic_cast<MainWindowControls&>(forms::Forms::Get("frmMainMenu"));
}

}  // namespace quill
