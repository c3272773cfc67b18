#pragma once

#include <functional>

namespace velmora::Notifications {

inline constexpr const char* actionDidExecute = "com.harbex.Velmora.actionDidExecute"; // "title", "icon"
inline constexpr const char* showStatusBarWindow = "com.harbex.Velmora.showStatusBarWindow";
inline constexpr const char* closeStatusBarWindow = "com.harbex.Velmora.closeStatusBarWindow";
inline constexpr const char* menuBarVisibilityChanged = "com.harbex.Velmora.menuBarVisibilityChanged";
inline constexpr const char* checkUpdateChanged = "com.harbex.Velmora.checkUpdateChanged";
inline constexpr const char* mouseDeviceTopologyChanged = "com.harbex.Velmora.mouseDeviceTopologyChanged";

} // namespace velmora::Notifications

namespace velmora {

// Runs `work` once on the main thread after `seconds`; a negative or non-finite delay runs as 0
// (still on a later turn of the event loop, never inside the call).
void delay(double seconds, std::function<void()> work);

} // namespace velmora
