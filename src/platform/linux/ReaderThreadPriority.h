#pragma once

#include <QString>

namespace velmora {

// For a thread that reads input and passes it on: a starved process must still pass input on in time.
// Asks for the real-time class, else a raised nice value, and goes on without either if refused (an
// unprivileged desktop session usually is); logs which as `<logName> policy=...`.
void raiseReaderThreadPriority(const QString& logName);

} // namespace velmora
