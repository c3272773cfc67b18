#pragma once

namespace velmora {

struct AppRuntimeHooks;

// Builds the program's smooth-scroll service over the installed platform and connects it: the
// coordinator's hooks, the per-application switches, the monitor's re-evaluation, the horizontal
// handler table of the actions and the "Scroll Left"/"Scroll Right" stepper.
void connectSmoothScrolling(AppRuntimeHooks& hooks);

} // namespace velmora
