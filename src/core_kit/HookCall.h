#pragma once

#include <utility>

namespace velmora {

// Calls a std::function hook when it is set; an empty hook does nothing.
template <class Hook, class... Args> void callHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

// Asks a query when it is set; `fallback` otherwise.
template <typename R, typename F, typename... Args> R askHook(const F& hook, R fallback, Args&&... args) {
    return hook ? R(hook(std::forward<Args>(args)...)) : fallback;
}

} // namespace velmora
