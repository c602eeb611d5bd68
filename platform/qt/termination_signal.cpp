/*
 * Turns SIGTERM into a call made on the Qt event loop, through a pipe. The handler writes one byte
 * to the pipe's write end. A QSocketNotifier on the read end wakes the loop, and its slot drains
 * the pipe and calls the callback.
 */
#include "platform/qt/termination_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace qtui {
namespace {

// Where the handler writes: a signal handler may only do that much.
volatile std::sig_atomic_t signalPipe = -1;

extern "C" void noteTermination(int /*signal*/) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe, &byte, 1);
}

}  // namespace

TerminationSignal::TerminationSignal(std::function<void()> onTerminate)
    : onTerminate_(std::move(onTerminate)) {
    // If no pipe can be made, SIGTERM keeps its default action and the destructor does nothing.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    signalPipe = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        char byte = 0;
        // Several signals before the loop wakes become one call. O_NONBLOCK ends the drain once
        // the pipe is empty.
        while (::read(pipe_[0], &byte, 1) == 1) {
        }
        onTerminate_();
    });
    struct sigaction action {};
    action.sa_handler = &noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

TerminationSignal::~TerminationSignal() {
    if (notifier_) {
        std::signal(SIGTERM, SIG_DFL);
        signalPipe = -1;
        notifier_.reset();
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }
}

}  // namespace qtui
