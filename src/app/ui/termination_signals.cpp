#include "app/ui/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>

namespace calvessa {

namespace {

// The handler may only write to a pipe; the GUI thread reads the other end.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    // The handler may interrupt any code between a failed call and its look at errno.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

bool SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(signal, &action, nullptr) == 0) return true;
    std::fprintf(stderr, "calvessa: cannot take signal %d: %s\n", signal,
                 std::generic_category().message(errno).c_str());
    return false;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "calvessa: SIGTERM and SIGINT end the program at once: %s\n",
                     std::generic_category().message(errno).c_str());
        return;
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        if (onSignal_) onSignal_();
    });
    // Without a handler the signal ends the program at once, as before: told, not fatal.
    handled_ = SetHandler(SIGTERM, OnSignal) && SetHandler(SIGINT, OnSignal);
}

TerminationSignals::~TerminationSignals() {
    [[maybe_unused]] const bool term = SetHandler(SIGTERM, SIG_DFL);
    [[maybe_unused]] const bool interrupt = SetHandler(SIGINT, SIG_DFL);
}

}  // namespace calvessa
