#pragma once

#include <QObject>
#include <QString>

#include <atomic>

namespace velmora {

class UserDefaults;

// The master switch "appSwitchOn" (default true). Mirrored in an atomic so that any thread can read
// it without waiting on the main thread; the mirror follows every write to the defaults.
class MasterSwitch : public QObject {
    Q_OBJECT
public:
    static constexpr const char* key = "appSwitchOn";

    explicit MasterSwitch(UserDefaults& defaults, QObject* parent = nullptr);
    // Over the standard user defaults.
    static MasterSwitch& shared();

    bool isOn() const { return on_.load(std::memory_order_acquire); }
    // Writes the setting; the mirror and isOnChanged follow from the defaults' change signal.
    void setOn(bool on);
    // Reads the stored value again (the start-up evaluation); publishes it when it changed.
    void refresh();

signals:
    // Emitted on the writing thread when the value actually changed.
    void isOnChanged(bool on);

private:
    UserDefaults& defaults_;
    std::atomic<bool> on_{true};
};

} // namespace velmora
