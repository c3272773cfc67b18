#pragma once

#include <QString>
#include <QStringList>

namespace velmora::testing {

// The arguments that start a dbus-daemon as a test's own session bus, which prints its address on its
// first line. It knows no services, so a test never meets one the machine happens to have installed.
inline QStringList privateSessionBusArguments() {
    return {QStringLiteral("--config-file=" VELMORA_PRIVATE_BUS_CONFIG), QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1")};
}

} // namespace velmora::testing
