#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {

namespace {
int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t heldSignal = 0;
volatile std::sig_atomic_t signalled = 0;

void onEarlySignal(int) {
    heldSignal = 1;
    signalled = 1;
}

void onSignal(int) {
    signalled = 1;
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
}

// SIGINT and SIGTERM both go to the handler.
void handleTerminationSignals(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
} // namespace

void quitOnTerminationSignals(std::function<void()> quit) {
    if (signalPipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char byte;
        [[maybe_unused]] auto got = ::read(signalPipe[1], &byte, 1);
        if (quit)
            quit();
        else
            QCoreApplication::quit();
    });
    handleTerminationSignals(onSignal);
    if (heldSignal) onSignal(SIGTERM); // one that came while the program started
    // A write to a peer that went away (the X server's socket as the server dies) must fail with EPIPE,
    // which its library reports, rather than end the process before its orderly end has run.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool terminationSignalled() {
    return signalled != 0;
}

int terminationSignalDescriptor() {
    return signalPipe[1];
}

void holdTerminationSignals() {
    handleTerminationSignals(onEarlySignal);
}

} // namespace velmora
