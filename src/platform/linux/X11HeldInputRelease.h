#pragma once

#include "platform/linux/HeldInputLedger.h"

#include <QString>
#include <QStringList>

#include <vector>

typedef struct _XDisplay Display;

namespace velmora {

// What a start-up release did, for the log once the program runs.
struct X11HeldInputReleaseReport {
    std::vector<HeldInput> released; // recorded and still down on the XTest devices: released now
    std::vector<HeldInput> skipped;  // recorded but no longer down: left alone
    QString problem;                 // set when the XTest devices' state could not be read
};

// Releases the keys and buttons an earlier run recorded as held, each only if the server's XTest
// keyboard or pointer still reports it down: keys someone else pressed, or released since, are not
// touched.
X11HeldInputReleaseReport releaseLeftoverX11Input(Display* display, const std::vector<HeldInput>& leftovers);

QString describe(const X11HeldInputReleaseReport& report);

// The ledger's device name for a display's server: "x11-" and the display number, screen left out.
QString heldInputDeviceName(Display* display);

} // namespace velmora
