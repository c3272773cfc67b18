/*
 * Turns the hot-key enums into fixed words and numeric codes; the switches have no default case,
 * so compilers can warn about an unhandled enumerator.
 */
#include "platform/HotKeyRegistrar.h"

namespace velmora {

const char* toString(HotKeyStatus status) {
    switch (status) {
    case HotKeyStatus::Registered:
        return "registered";
    case HotKeyStatus::Conflict:
        return "conflict";
    case HotKeyStatus::Invalid:
        return "invalid";
    case HotKeyStatus::Unsupported:
        return "unsupported";
    }
    // Reached only by a value outside the named enumerators, such as one cast from an integer.
    return "unknown";
}

std::int32_t statusCode(HotKeyStatus status) {
    // The Carbon values, so log lines read the same on every platform.
    switch (status) {
    case HotKeyStatus::Registered:
        return 0;
    case HotKeyStatus::Conflict:
        return -9878;
    case HotKeyStatus::Invalid:
        return -9879;
    case HotKeyStatus::Unsupported:
        return -4;
    }
    return -1;
}

const char* toString(HotKeyService service) {
    switch (service) {
    case HotKeyService::missing:
        return "missing";
    case HotKeyService::refused:
        return "refused";
    case HotKeyService::offered:
        // Shares the final return, so a value outside the enum also reads as "offered".
        break;
    }
    return "offered";
}

} // namespace velmora
