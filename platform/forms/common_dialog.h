#pragma once
// The common dialog: file open and save dialogs with a filter, and help at its contents. FileName is kept
// from one use to the next while the window is loaded and the dialog starts from it. Cancel leaves FileName
// as it was, unless CancelError is on: then it fails with 32755.
#include <string>

#include "platform/forms/control.h"

namespace forms {

inline constexpr int cdlOpen = 1;
inline constexpr int cdlSave = 2;
inline constexpr int cdlHelp = 6;
inline constexpr int cdlHelpContents = 3;

class CommonDialog : public Designed<CommonDialog> {
  public:
    CommonDialog(Form* form, std::string name)
        : Designed<CommonDialog>(form, ControlKind::CommonDialog, std::move(name)) {}

    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int index) { filterIndex_ = index; }
    const std::string& DialogTitle() const { return dialogTitle_; }
    void SetDialogTitle(const std::string& title) { dialogTitle_ = title; }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    bool CancelError() const { return cancelError_; }
    void SetCancelError(bool cancelError) { cancelError_ = cancelError; }
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& helpFile) { helpFile_ = helpFile; }
    int HelpCommand() const { return helpCommand_; }
    void SetHelpCommand(int command) { helpCommand_ = command; }
    int Action() const { return action_; }
    // 1 open, 2 save, 6 help: shows that dialog.
    void SetAction(int action);

    // Neither insists on a file that exists, asks about overwriting or adds an extension.
    void ShowOpen();
    void ShowSave();
    void ShowHelp();

    bool VisibleAtRunTime() const override { return false; }

    CommonDialog& cancelError() {
        cancelError_ = true;
        return *this;
    }

  private:
    void showFileDialog(FileDialogKind kind);

    std::string filter_;
    int filterIndex_ = 0;
    std::string dialogTitle_;
    std::string fileName_;
    bool cancelError_ = false;
    std::string helpFile_;
    int helpCommand_ = 0;
    int action_ = 0;
};

}  // namespace forms
