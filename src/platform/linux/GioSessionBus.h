#pragma once

namespace velmora {

enum class GioSessionBusUse { now, ifAlreadyUsed };

// GIO's shared session-bus connection (libsecret's, behind the keychain) raises SIGTERM in the process
// when its bus closes, by default. This takes that connection (GIO makes one, or a new one after the last
// closed) and turns that off, holding it so that GIO keeps this one. Called before each use of a library
// that reaches the bus through GIO; `ifAlreadyUsed` does nothing until such a use came. Main thread.
void keepGioSessionBusFromEndingTheProgram(GioSessionBusUse use = GioSessionBusUse::now);

} // namespace velmora
