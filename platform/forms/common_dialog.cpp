/*
 * Runs the common dialog's file and help requests through the UI backend while the program waits
 * for the user. Setting Action stores it first and then opens the matching dialog, so an unknown
 * action is stored before InvalidPropertyValue is raised.
 */
#include "platform/forms/common_dialog.h"

#include "platform/forms/program.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

namespace forms {

void CommonDialog::SetAction(int action) {
    action_ = action;
    switch (action) {
        case cdlOpen:
            ShowOpen();
            break;
        case cdlSave:
            ShowSave();
            break;
        case cdlHelp:
            ShowHelp();
            break;
        default:
            runtime::raise(runtime::err::InvalidPropertyValue);
    }
}

void CommonDialog::showFileDialog(FileDialogKind kind) {
    waitingForUser();
    FileDialogRequest request{kind, filter_, filterIndex_, dialogTitle_, fileName_};
    const auto chosen = backend().fileDialog(request);
    // stopIfEnded is checked as soon as the backend returns, before any result is used.
    stopIfEnded();
    // No result means Cancel: FileName keeps its old value, and with CancelError on, CancelPressed
    // is raised instead.
    if (!chosen) {
        if (cancelError_) {
            runtime::raise(runtime::err::CancelPressed);
        }
        return;
    }
    fileName_ = *chosen;
}

void CommonDialog::ShowOpen() {
    showFileDialog(FileDialogKind::Open);
}

void CommonDialog::ShowSave() {
    showFileDialog(FileDialogKind::Save);
}

void CommonDialog::ShowHelp() {
    waitingForUser();
    backend().showHelp(runtime::resolveInCurrentFolder(helpFile_), helpCommand_);
}

}  // namespace forms
