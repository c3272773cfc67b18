#pragma once

#include <QObject>

namespace velmora {

// System sleep and wake notices, delivered on the main thread.
class SystemSleep : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // False when the system gives no notices; `reason` then says why.
    virtual bool isSupported(QString* reason = nullptr) const = 0;

signals:
    void willSleep();
    void didWake();
};

} // namespace velmora
