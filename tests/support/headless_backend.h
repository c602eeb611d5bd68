#pragma once
// The backend of the tests: no screen. It records everything the windows ask of the screen and answers from a
// script: message boxes, modal windows (a driver per window class), file dialogs; it keeps a virtual clock
// for timers and a queue of actions for DoEvents. A user action on a control a person could not reach fails
// the test.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/timer_control.h"
#include "platform/forms/ui_backend.h"
#include "platform/report/preview_sink.h"

namespace testsupport {

class HeadlessBackend : public forms::UiBackend, public report::PreviewSink {
  public:
    // --- message boxes ---
    using BoxAnswer = std::function<int(const forms::MessageBoxRequest&)>;
    // The next box is answered so; with a prompt or title, the box must show them.
    void answerBox(int answer);
    void expectBox(const std::string& prompt, const std::string& title, int answer);
    void answerBoxWith(BoxAnswer answer);  // e.g. to let time run while the box is up
    // Every box shown, in order.
    const std::vector<forms::MessageBoxRequest>& boxes() const { return boxes_; }
    // The boxes shown so far as "prompt / title", or with another separator between the two.
    std::vector<std::string> boxTexts(const std::string& separator = " / ") const;
    int pendingBoxAnswers() const { return static_cast<int>(boxAnswers_.size()); }

    // --- modal windows ---
    // Runs while a window of that class is shown modally; a window still shown when it returns is closed as
    // by its close box. Without a driver the window is closed so at once.
    void onModal(const std::string& className, std::function<void(forms::Form&)> driver);
    template <class T>
    void onModal(const std::string& className, std::function<void(T&)> driver) {
        onModal(className, [driver](forms::Form& form) { driver(dynamic_cast<T&>(form)); });
    }
    const std::vector<std::string>& modalShows() const { return modalShows_; }

    // --- file dialogs ---
    // The next dialog returns the path (a folder to make current as the dialog closes, optionally) or Cancel.
    void answerFileDialog(const std::string& path,
                          std::optional<std::filesystem::path> leaveCurrentFolderAt = {});
    void cancelFileDialog(std::optional<std::filesystem::path> leaveCurrentFolderAt = {});
    const std::vector<forms::FileDialogRequest>& fileDialogs() const { return fileDialogs_; }

    // --- time and pending events ---
    // Advances the virtual clock; every running timer ticks as often as its interval fits, and pending writes
    // are tried again as the program asked.
    void advanceTime(long long milliseconds);
    long long now() const { return now_; }
    // The action runs at the next DoEvents (once).
    void atNextDoEvents(std::function<void()> action);
    int doEventsCount() const { return doEventsCount_; }
    // A run lets events through at every step unless told otherwise (as the program does, for timings).
    void setRunEventsInterval(std::chrono::milliseconds interval) { runEventsInterval_ = interval; }

    // --- screen, printing, clipboard ---
    void setScreen(int widthPx, int heightPx, int twipsPerPixel = 15);
    void failPrinting(int errorNumber) { printFailure_ = errorNumber; }
    void setClipboardText(const std::string& text) { clipboard_ = text; }
    const std::string& clipboardText() const { return clipboard_; }

    // --- what happened ---
    int mousePointer() const { return mousePointer_; }
    const std::vector<std::filesystem::path>& soundsPlayed() const { return sounds_; }
    const std::vector<std::pair<std::filesystem::path, int>>& helpShown() const { return help_; }
    const std::vector<std::string>& printedForms() const { return printed_; }  // class names
    const std::vector<std::string>& refusedActions() const { return refused_; }
    bool programEnded() const { return ended_; }
    // Every report run that reached the preview, in order.
    const std::vector<report::Preview>& previews() const { return previews_; }
    // Shown windows, most recently shown last.
    std::vector<forms::Form*> shownForms() const;

    // --- UiBackend ---
    void formLoaded(forms::Form& form) override;
    void formShown(forms::Form& form) override;
    void formHidden(forms::Form& form) override;
    void formUnloaded(forms::Form& form) override;
    void runModal(forms::Form& form) override;
    forms::ClientInset clientInset(const forms::Form& form) override;
    void formChanged(forms::Form& form, forms::Prop prop) override;
    void controlChanged(forms::Control& control, forms::Prop prop) override;
    void menuChanged(forms::MenuItem& item, forms::Prop prop) override;
    void userActionRefused(const std::string& what) override;
    int messageBox(const forms::MessageBoxRequest& request) override;
    forms::ScreenInfo screen() override { return screen_; }
    void mousePointerChanged(int pointer) override { mousePointer_ = pointer; }
    void doEvents() override;
    std::chrono::milliseconds runEventsInterval() const override { return runEventsInterval_; }
    void retryPendingWrites(bool on) override;
    bool retryingPendingWrites() const { return retryDue_.has_value(); }
    void clipboardClear() override { clipboard_.clear(); }
    void clipboardSetText(const std::string& text) override { clipboard_ = text; }
    std::string clipboardGetText() override { return clipboard_; }
    void printForm(forms::Form& form) override;
    void playSound(const std::filesystem::path& file) override { sounds_.push_back(file); }
    std::optional<std::string> fileDialog(const forms::FileDialogRequest& request) override;
    void showHelp(const std::filesystem::path& helpFile, int command) override {
        help_.emplace_back(helpFile, command);
    }
    void endProgram() override { ended_ = true; }

    // --- PreviewSink ---
    void showPreview(const report::Preview& preview) override { previews_.push_back(preview); }

  private:
    struct FileAnswer {
        std::optional<std::string> path;
        std::optional<std::filesystem::path> folder;
    };
    void restartTimer(forms::TimerControl& timer);
    void forgetTimersOf(const forms::Form& form);

    std::deque<BoxAnswer> boxAnswers_;
    std::vector<forms::MessageBoxRequest> boxes_;
    std::map<std::string, std::function<void(forms::Form&)>> drivers_;
    std::vector<std::string> modalShows_;
    std::deque<FileAnswer> fileAnswers_;
    std::vector<forms::FileDialogRequest> fileDialogs_;
    long long now_ = 0;
    std::map<forms::TimerControl*, long long> timerDue_;
    std::optional<long long> retryDue_;  // when pending writes are next tried again
    std::vector<std::function<void()>> doEventsActions_;
    int doEventsCount_ = 0;
    std::chrono::milliseconds runEventsInterval_{0};
    forms::ScreenInfo screen_;
    std::optional<int> printFailure_;
    std::string clipboard_;
    int mousePointer_ = 0;
    std::vector<std::filesystem::path> sounds_;
    std::vector<std::pair<std::filesystem::path, int>> help_;
    std::vector<std::string> printed_;
    std::vector<std::string> refused_;
    std::vector<report::Preview> previews_;
    std::vector<forms::Form*> shown_;
    bool ended_ = false;
};

// The first button of a box: OK, Abort, Yes or Retry.
int firstButtonAnswer(int buttons);

}  // namespace testsupport
