#pragma once

#include "core/DiagnosticStores.h"
#include "platform/sim/SimHIDManager.h"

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
    for (const QString& line : DiagnosticLogStore::shared().lines(count)) {
        const int end = line.indexOf("] ");
        messages << (end >= 0 ? line.mid(end + 2) : line);
    }
    return messages;
}

// A marker line, so a test reads only what it logged itself.
inline void markLog(const QString& marker) {
    DiagnosticLogStore::shared().append(DiagnosticLogLevel::Debug, marker);
}

inline QStringList messagesSince(const QString& marker) {
    const QStringList all = recentLogMessages(400);
    const int at = all.lastIndexOf(marker);
    return at < 0 ? all : all.mid(at + 1);
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

} // namespace velmora::devicetest
