#pragma once

namespace velmora {

// Quits the application's event loop cleanly on SIGINT and SIGTERM (Ctrl-C in a terminal).
void quitOnTerminationSignals();

} // namespace velmora
