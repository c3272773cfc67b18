#pragma once

#include "platform/SystemSleep.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace velmora {

// Sleep and wake from logind's PrepareForSleep signal on the system bus (true before sleep, false
// after wake). Without a bus there are no notices and isSupported() says why.
class LogindSystemSleep final : public SystemSleep {
    Q_OBJECT
public:
    explicit LogindSystemSleep(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    bool isSupported(QString* reason = nullptr) const override;

private slots:
    void prepareForSleep(const QDBusMessage& message);

private:
    QDBusConnection bus_;
    QString unsupportedReason_;
};

} // namespace velmora
