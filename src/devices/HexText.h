#pragma once

#include <QString>

#include <cstdint>

namespace velmora {

// Ids as the device logs write them.
inline QString hex(std::int64_t value) {
    return QString::number(value, 16);
}
inline QString hex4(std::int64_t value) {
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace velmora
