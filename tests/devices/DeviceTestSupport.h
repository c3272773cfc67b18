#pragma once

#include "core/DiagnosticStores.h"
#include "platform/sim/SimHIDManager.h"
#include "support/LogWatch.h"

#include <QFile>
#include <QStringList>

// Small helpers shared by the device tests.
namespace velmora::devicetest {

// A relative-pointer mouse with the given identity; an empty serial or transport leaves it out.
inline std::shared_ptr<SimHIDDevice> mouse(int vendorID, int productID, const QString& name,
                                           std::uint64_t registryID, const QString& serial = {},
                                           const QString& transport = "USB") {
    auto device = SimHIDDevice::mouse(vendorID, productID, name, registryID);
    if (!serial.isEmpty()) device->properties.insert("SerialNumber", serial);
    if (transport.isEmpty())
        device->properties.remove("Transport");
    else
        device->properties.insert("Transport", transport);
    return device;
}

// The messages of the last `count` log entries, oldest first, without their time and level.
inline QStringList recentLogMessages(int count = 40) {
    QStringList messages;
    for (const QString& line : DiagnosticLogStore::shared().lines(count))
        messages << testing::logMessage(line);
    return messages;
}

using testing::markLog;

inline QStringList messagesSince(const QString& marker) {
    QStringList messages;
    for (const QString& line : testing::logLinesSince(marker))
        messages << testing::logMessage(line);
    return messages;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

} // namespace velmora::devicetest
