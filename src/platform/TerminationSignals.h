#pragma once

#include <functional>

namespace velmora {

// Runs `quit` on the main thread on SIGINT and SIGTERM (Ctrl-C in a terminal); without one the event
// loop is quit directly. SIGPIPE is ignored from then on: a write to a peer that went away fails instead.
void quitOnTerminationSignals(std::function<void()> quit = {});
// From the start of main until quitOnTerminationSignals() takes them, SIGINT and SIGTERM are only noted:
// one that comes while the program starts then quits it in order, once it can, instead of ending the
// process on the spot.
void holdTerminationSignals();
// Whether SIGINT or SIGTERM came, handled yet or not: a wait on the main thread gives up on it, as the
// quit cannot run before that wait returns.
bool terminationSignalled();
// Readable while a signal waits for the event loop (poll it, never read it); -1 before
// quitOnTerminationSignals().
int terminationSignalDescriptor();

} // namespace velmora
