#pragma once

#include "core_kit/Scheduler.h"

#include <QObject>

#include <functional>
#include <optional>

namespace velmora {

class Clock;
class Permissions;

// Reads the Accessibility and Input Monitoring permissions and publishes them: at start, whenever the
// program becomes active, and once a second while a polling period runs (after sending the user to the
// system's settings). Only changed values are published. Main thread only.
class PermissionManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool accessibilityEnabled READ accessibilityEnabled NOTIFY accessibilityEnabledChanged)
    Q_PROPERTY(bool inputMonitoringEnabled READ inputMonitoringEnabled NOTIFY inputMonitoringEnabledChanged)
public:
    using Checker = std::function<bool()>;
    static constexpr double pollingInterval = 1.0;

    PermissionManager(Permissions& permissions, const Clock& clock, Scheduler& scheduler,
                      QObject* parent = nullptr);
    ~PermissionManager() override;
    static PermissionManager& shared();

    bool accessibilityEnabled() const { return accessibilityEnabled_; }
    bool inputMonitoringEnabled() const { return inputMonitoringEnabled_; }

    // First call only: observe activation, then one guarded check of both permissions.
    void start();
    void startObservingActivation();
    void refreshAccessibility();
    void refreshInputMonitoring();
    void startTemporaryPolling(double duration);
    void stopTemporaryPolling();
    bool isPolling() const { return pollingTimer_ != 0; }
    void openAccessibilitySettings();
    void openInputMonitoringSettings();

    // The default checkers read the platform; tests and callers may replace them.
    void setAccessibilityChecker(Checker checker) { accessibilityChecker_ = std::move(checker); }
    void setInputMonitoringChecker(Checker checker) { inputMonitoringChecker_ = std::move(checker); }

signals:
    void accessibilityEnabledChanged(bool enabled);
    void inputMonitoringEnabledChanged(bool enabled);
    // Sent before either published value changes.
    void willChange();

private:
    void guardedCheck();
    void scheduleTick();
    void tick();
    bool readAccessibility();
    bool readInputMonitoring();

    Permissions& permissions_;
    const Clock& clock_;
    Scheduler& scheduler_;
    bool accessibilityEnabled_ = false;
    bool inputMonitoringEnabled_ = false;
    TimerId pollingTimer_ = 0;
    std::optional<double> pollingEndTime_; // uptime seconds
    QMetaObject::Connection activationConnection_;
    bool hasStarted_ = false;
    bool permissionCheckInFlight_ = false;
    Checker accessibilityChecker_;
    Checker inputMonitoringChecker_;
    QString lastAccessibilityMissing_;
    QString lastInputMonitoringMissing_;
};

} // namespace velmora
