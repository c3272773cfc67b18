/*
 * Emits sleep and wake signals when a test asks for them.
 */
#pragma once

#include "platform/SystemSleep.h"

namespace velmora {

// Scriptable sleep and wake notices.
class SimSystemSleep final : public SystemSleep {
    Q_OBJECT
public:
    using SystemSleep::SystemSleep;
    bool isSupported(QString* reason = nullptr) const override {
        if (!supported && reason) *reason = QStringLiteral("sleep notices are off (simulated)");
        return supported;
    }
    // The signals go out whatever supported says; that flag only changes the answer of
    // isSupported.
    void sendWillSleep() { emit willSleep(); }
    void sendDidWake() { emit didWake(); }

    bool supported = true;
};

} // namespace velmora
