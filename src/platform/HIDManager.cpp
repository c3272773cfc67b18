/*
 * Reads a device property as a signed 64-bit integer by checking its stored type first, so text
 * and floating-point values give nothing instead of being converted.
 */
#include "platform/HIDManager.h"

#include <limits>

namespace velmora {

std::optional<std::int64_t> hidInteger(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::ULongLong: {
        const auto number = value.toULongLong();
        // Above 2^63 - 1 the cast below would give a negative number.
        if (number > static_cast<qulonglong>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    default:
        return std::nullopt;
    }
}

} // namespace velmora
