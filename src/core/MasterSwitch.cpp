#include "core/MasterSwitch.h"

#include "core/UserDefaults.h"

namespace velmora {

MasterSwitch::MasterSwitch(UserDefaults& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {
    on_.store(defaults_.boolValue(QString::fromLatin1(key)).value_or(true), std::memory_order_release);
    // Direct: the mirror must be current as soon as the writer's set() returns, on any thread.
    connect(
        &defaults_, &UserDefaults::valueChanged, this,
        [this](const QString& changed) {
            if (changed == QLatin1String(key)) refresh();
        },
        Qt::DirectConnection);
}

MasterSwitch& MasterSwitch::shared() {
    static MasterSwitch instance(UserDefaults::standard());
    return instance;
}

void MasterSwitch::setOn(bool on) {
    defaults_.set(QString::fromLatin1(key), on);
}

void MasterSwitch::refresh() {
    // A removed or mistyped value reads as the default.
    const bool on = defaults_.boolValue(QString::fromLatin1(key)).value_or(true);
    if (on_.exchange(on, std::memory_order_acq_rel) != on) emit isOnChanged(on);
}

} // namespace velmora
