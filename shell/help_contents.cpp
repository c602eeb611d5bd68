/*
 * Uses the main window's help dialog to open quilry.hlp at its contents page: first the file, then
 * the command, then the action.
 */
#include "shell/help_contents.h"

#include "platform/forms/common_dialog.h"
#include "platform/forms/forms_registry.h"
#include "shell/frmMainMenu.h"

namespace quill {

void ShowHelpContents() {
    forms::CommonDialog& help = forms::Forms::Get<frmMainMenu>().HelpDialog;
    help.SetHelpFile("quilry.hlp");
    help.SetHelpCommand(forms::cdlHelpContents);
    help.SetAction(forms::cdlHelp);
}

}  // namespace quill
