#pragma once
// SIGTERM (the program ended from outside) reaches the Qt event loop as a call, so the windows can close as
// they do then (UnloadMode 3) instead of the process dying mid-write.
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace qtui {

class TerminationSignal {
  public:
    explicit TerminationSignal(std::function<void()> onTerminate);
    ~TerminationSignal();  // SIGTERM ends the process again
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

  private:
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onTerminate_;
};

}  // namespace qtui
