#pragma once

#include <utility>

namespace velmora {

// Calls a std::function hook when it is set; an empty hook does nothing.
template <class Hook, class... Args> void callHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

} // namespace velmora
