#pragma once

#include "platform/RawButtonDemand.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace velmora {

class UserDefaults;

// The general settings over the user defaults. Absent or mistyped values read as their defaults;
// every assignment is written straight through.
class SettingsStore : public QObject {
    Q_OBJECT
public:
    explicit SettingsStore(UserDefaults& defaults, QObject* parent = nullptr);
    static SettingsStore& shared();

    bool smoothScroll() const;
    void setSmoothScroll(bool value);
    bool reverseScrollVertical() const;
    void setReverseScrollVertical(bool value);
    bool reverseScrollHorizontal() const;
    void setReverseScrollHorizontal(bool value);
    bool legacyReverseScroll() const;
    void setLegacyReverseScroll(bool value);
    double scrollMinStep() const;
    void setScrollMinStep(double value);
    double scrollSpeedGain() const;
    void setScrollSpeedGain(double value);
    double scrollDuration() const;
    void setScrollDuration(double value);
    QString defaultSourceID() const;
    void setDefaultSourceID(const QString& value);
    // The source suggested when none was chosen: worked out again at a start that finds none stored.
    void suggestDefaultSourceID(const QString& value);
    bool automaticInputSourceSwitching() const;
    void setAutomaticInputSourceSwitching(bool value);
    bool checkUpdate() const;
    void setCheckUpdate(bool value);
    bool launchAtLogin() const;
    void setLaunchAtLogin(bool value);
    bool hideMenuBarIcon() const;
    void setHideMenuBarIcon(bool value);
    bool showActionFeedback() const;
    void setShowActionFeedback(bool value);
    bool onboardingCompleted() const;
    void setOnboardingCompleted(bool value);

    // Verbose diagnostics: in memory only, off at every launch, mirrored for other threads.
    bool sessionDiagnosticsEnabled() const { return sessionDiagnosticsEnabled_; }
    void setSessionDiagnosticsEnabled(bool value);
    static bool isSessionDiagnosticsEnabled() { return diagnosticsMirror_.load(std::memory_order_acquire); }

    // Seeds the per-axis reverse settings from the older single one, once.
    void migrateLegacyReverseScroll();

    UserDefaults& defaults() const { return defaults_; }

signals:
    // A stored setting changed (here or through the defaults directly); carries its key.
    void settingChanged(const QString& key);
    void sessionDiagnosticsEnabledChanged(bool enabled);

private:
    bool boolSetting(const char* key, bool fallback) const;
    double doubleSetting(const char* key, double fallback) const;
    void setBool(const char* key, bool value);
    void setDouble(const char* key, double value);

    UserDefaults& defaults_;
    bool sessionDiagnosticsEnabled_ = false;
    RawButtonDemand::Hold diagnosticsDemand_;
    static std::atomic<bool> diagnosticsMirror_;
};

} // namespace velmora
