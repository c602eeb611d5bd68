/*
 * Sets the main window's common dialog to quilry.hlp and the contents command before setting the
 * action that shows help.
 */
#include "window_kit/help_contents.h"

#include "platform/forms/common_dialog.h"
#include "window_kit/main_window_controls.h"

namespace quill {

void ShowHelpContents() {
    forms::CommonDialog& help = MainWindow().HelpControl();
    help.SetHelpFile("quilry.hlp");
    help.SetHelpCommand(forms::cdlHelpContents);
    help.SetAction(forms::cdlHelp);
}

}  // namespace quill
