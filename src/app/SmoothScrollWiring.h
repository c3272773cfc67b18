#pragma once

#include "app/AppRuntime.h"

namespace velmora {

// What the coordinator drives of smooth scrolling, as connectSmoothScrolling() built it.
struct SmoothScrollRuntime {
    AppRuntime::SmoothScroll& smoothScroll;
    AppRuntime::ScrollOverrides& scrollOverrides;
};

// Builds the program's smooth-scroll service over the installed platform and connects it: the
// per-application switches, the monitor's re-evaluation, the horizontal handler table of the actions
// and the "Scroll Left"/"Scroll Right" stepper. Returns the parts the coordinator drives; they live
// as long as the process.
SmoothScrollRuntime connectSmoothScrolling();

// Paces smooth scrolling to the display's refresh rate, asked of the display here: the start glides
// at 60 Hz until then.
void followDisplayRefreshRate();

} // namespace velmora
