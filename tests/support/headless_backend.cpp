#include "tests/support/headless_backend.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/forms/control.h"
#include "platform/forms/forms_registry.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/uncommitted_writes.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

namespace testsupport {

// Gives the answer of the first button of each button set, so an unscripted box acts as if its
// first button was pressed; OK-only and any unlisted set give vbOK.
int firstButtonAnswer(int buttons) {
    switch (buttons) {
        case forms::vbAbortRetryIgnore:
            return forms::vbAbort;
        case forms::vbYesNoCancel:
        case forms::vbYesNo:
            return forms::vbYes;
        case forms::vbRetryCancel:
            return forms::vbRetry;
        default:
            return forms::vbOK;
    }
}

// --- script ---

void HeadlessBackend::answerBox(int answer) {
    // Queued answers are used once each, in the order boxes appear, by messageBox.
    boxAnswers_.push_back([answer](const forms::MessageBoxRequest&) { return answer; });
}

// The prompt and title checks run only when a box takes this answer; a mismatch fails the test but
// still returns the answer, so the program goes on.
void HeadlessBackend::expectBox(const std::string& prompt, const std::string& title, int answer) {
    boxAnswers_.push_back([prompt, title, answer](const forms::MessageBoxRequest& box) {
        EXPECT_EQ(box.prompt, prompt);
        EXPECT_EQ(box.title, title);
        return answer;
    });
}

void HeadlessBackend::answerBoxWith(BoxAnswer answer) {
    boxAnswers_.push_back(std::move(answer));
}

// One driver per class name: registering again for the same class replaces the earlier driver.
void HeadlessBackend::onModal(const std::string& className, std::function<void(forms::Form&)> driver) {
    drivers_[className] = std::move(driver);
}

// When this answer is used, the folder, if given, becomes the current folder before the path is
// returned.
void HeadlessBackend::answerFileDialog(const std::string& path, std::optional<std::filesystem::path> folder) {
    fileAnswers_.push_back({path, std::move(folder)});
}

// The program sees nullopt, as if the person pressed Cancel.
void HeadlessBackend::cancelFileDialog(std::optional<std::filesystem::path> folder) {
    fileAnswers_.push_back({std::nullopt, std::move(folder)});
}

// Each action runs once, at the next doEvents only.
void HeadlessBackend::atNextDoEvents(std::function<void()> action) {
    doEventsActions_.push_back(std::move(action));
}

// Twips per pixel is the same both ways.
void HeadlessBackend::setScreen(int widthPx, int heightPx, int twipsPerPixel) {
    screen_ = forms::ScreenInfo{widthPx, heightPx, twipsPerPixel, twipsPerPixel};
}

// Returned by copy, with the most recently shown form last.
std::vector<forms::Form*> HeadlessBackend::shownForms() const {
    return shown_;
}

// --- windows ---

void HeadlessBackend::formLoaded(forms::Form& form) {
    // Arms each timer on the form that is enabled with a positive interval.
    for (forms::Control* control : form.Controls()) {
        if (auto* timer = dynamic_cast<forms::TimerControl*>(control)) {
            restartTimer(*timer);
        }
    }
}

// Erasing first keeps each form in the list once and moves a form shown again to the end.
void HeadlessBackend::formShown(forms::Form& form) {
    std::erase(shown_, &form);
    shown_.push_back(&form);
}

void HeadlessBackend::formHidden(forms::Form& form) {
    std::erase(shown_, &form);
}

// Dropping its timers keeps advanceTime from ticking a timer of an unloaded form.
void HeadlessBackend::formUnloaded(forms::Form& form) {
    std::erase(shown_, &form);
    forgetTimersOf(form);
}

// Records the class, lets its driver act, then closes it by its close box if still shown, unless
// the program has ended.
void HeadlessBackend::runModal(forms::Form& form) {
    const std::string className = form.ClassName();
    modalShows_.push_back(className);
    const auto driver = drivers_.find(className);
    if (driver != drivers_.end()) {
        // The copy keeps the running function alive even if the driver replaces its own entry.
        auto drive = driver->second;  // the driver may register others
        drive(form);
    }
    if (form.IsLoaded() && form.Visible() && !forms::ProgramHasEnded()) {
        form.userClose();
    }
    if (form.IsLoaded() && form.Visible()) {
        // A form still shown here would block a real modal loop forever, so the test fails.
        ADD_FAILURE() << className << " is still shown modally after its driver and its close box";
    }
}

// No border or title bar: the client area starts at the form's corner.
forms::ClientInset HeadlessBackend::clientInset(const forms::Form&) {
    return forms::ClientInset{};
}

void HeadlessBackend::formChanged(forms::Form&, forms::Prop) {}

// Re-arming counts the interval again from now, so changing the interval of a running timer
// restarts its countdown.
void HeadlessBackend::controlChanged(forms::Control& control, forms::Prop prop) {
    if (auto* timer = dynamic_cast<forms::TimerControl*>(&control);
        timer != nullptr && (prop == forms::Prop::Enabled || prop == forms::Prop::Interval)) {
        restartTimer(*timer);
    }
}

void HeadlessBackend::menuChanged(forms::MenuItem&, forms::Prop) {}

void HeadlessBackend::userActionRefused(const std::string& what) {
    refused_.push_back(what);
    // Recorded and also failed, since the program asked for something a person could not do.
    ADD_FAILURE() << "a person could not do this: " << what;
}

// --- services ---

int HeadlessBackend::messageBox(const forms::MessageBoxRequest& request) {
    // Every box is recorded, including those answered by default.
    boxes_.push_back(request);
    if (boxAnswers_.empty()) {
        return firstButtonAnswer(request.buttons);
    }
    BoxAnswer answer = std::move(boxAnswers_.front());
    boxAnswers_.pop_front();
    return answer(request);
}

void HeadlessBackend::doEvents() {
    ++doEventsCount_;
    // Moving the list out first makes actions added while these run wait for the following
    // doEvents; the clear puts the moved-from vector in a known empty state.
    std::vector<std::function<void()>> actions = std::move(doEventsActions_);
    doEventsActions_.clear();
    for (const auto& action : actions) {
        action();
    }
}

void HeadlessBackend::printForm(forms::Form& form) {
    if (printFailure_) {
        // A set failure raises before the form is recorded, so a failed print never appears in
        // printed_.
        runtime::raise(*printFailure_);
    }
    printed_.push_back(form.ClassName());
}

std::optional<std::string> HeadlessBackend::fileDialog(const forms::FileDialogRequest& request) {
    fileDialogs_.push_back(request);
    if (fileAnswers_.empty()) {
        // An unscripted dialog fails the test and acts as a cancel.
        ADD_FAILURE() << "a file dialog \"" << request.title << "\" was shown with no answer scripted";
        return std::nullopt;
    }
    FileAnswer answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    if (answer.folder) {
        runtime::setCurrentFolder(*answer.folder);
    }
    return answer.path;
}

// --- timers ---

void HeadlessBackend::restartTimer(forms::TimerControl& timer) {
    // Due time is counted from now: at now 1000 with interval 250 the timer is due at 1250;
    // disabled or zero-interval timers are removed.
    if (timer.Enabled() && timer.Interval() > 0) {
        timerDue_[&timer] = now_ + timer.Interval();
    } else {
        timerDue_.erase(&timer);
    }
}

void HeadlessBackend::forgetTimersOf(const forms::Form& form) {
    // Removes every timer whose parent is this form.
    std::erase_if(timerDue_, [&form](const auto& entry) { return &entry.first->Parent() == &form; });
}

void HeadlessBackend::retryPendingWrites(bool on) {
    // Turning on schedules the first retry one retry period from now; turning off cancels any
    // scheduled retry.
    retryDue_.reset();
    if (on) {
        retryDue_ = now_ + forms::kPendingWritesRetryMs;
    }
}

// Ticks in time order; a tick may start, stop or unload timers, so the next one is looked up afresh each
// time.
void HeadlessBackend::advanceTime(long long milliseconds) {
    const long long until = now_ + milliseconds;
    while (true) {
        const auto next = std::min_element(timerDue_.begin(), timerDue_.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        const bool timerDue = next != timerDue_.end() && next->second <= until;
        // A retry runs before a timer due at the same moment, and its next time is counted from
        // its due time, not from when it ran.
        if (retryDue_ && *retryDue_ <= until && (!timerDue || *retryDue_ <= next->second)) {
            now_ = *retryDue_;
            *retryDue_ += forms::kPendingWritesRetryMs;
            forms::tryPendingWritesAgain();
            continue;
        }
        if (!timerDue) {
            break;
        }
        forms::TimerControl* timer = next->first;
        now_ = next->second;
        // The next due time is counted from the scheduled one, so a 250 ms timer armed at 0 ticks
        // at 250, 500, 750 and 1000 over 1000 ms; it is updated before the tick so a tick that
        // re-arms or removes the timer has the last word.
        next->second += timer->Interval();
        timer->elapsed();
    }
    // The clock ends at the requested time even when nothing was due.
    now_ = until;
}

std::vector<std::string> HeadlessBackend::boxTexts(const std::string& separator) const {
    std::vector<std::string> shown;
    for (const forms::MessageBoxRequest& box : boxes_) {
        // Each entry is prompt, separator and title, in the order the boxes were shown.
        shown.push_back(box.prompt + separator + box.title);
    }
    return shown;
}

}  // namespace testsupport
