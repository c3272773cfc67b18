/*
 * Gives typed access to stored settings, each a key with a fallback named in its getter. Getters
 * ask the defaults on every call and keep no copy, so a value written straight to the defaults is
 * seen by the next read. Change notices come from the defaults' valueChanged signal, not from the
 * setters. The session diagnostics flag is the exception: it lives in memory, with an atomic copy
 * that other threads can read without touching the object.
 */
#include "core/SettingsStore.h"

#include "core/UserDefaults.h"

namespace velmora {

std::atomic<bool> SettingsStore::diagnosticsMirror_{false};

SettingsStore::SettingsStore(UserDefaults& defaults, QObject* parent) : QObject(parent), defaults_(defaults) {
    // Signal to signal and direct: settingChanged is emitted in whichever thread emitted
    // valueChanged, before that emit returns.
    connect(&defaults_, &UserDefaults::valueChanged, this, &SettingsStore::settingChanged,
            Qt::DirectConnection);
    migrateLegacyReverseScroll();
    diagnosticsMirror_.store(sessionDiagnosticsEnabled_, std::memory_order_release);
}

SettingsStore& SettingsStore::shared() {
    // A function-local static is built on first use and only once, even when several threads
    // arrive together.
    static SettingsStore store(UserDefaults::standard());
    return store;
}

bool SettingsStore::boolSetting(const char* key, bool fallback) const {
    // QLatin1String only wraps the literal, so keys must stay Latin-1 text. The fallback is
    // returned but not stored.
    return defaults_.boolValue(QLatin1String(key)).value_or(fallback);
}

double SettingsStore::doubleSetting(const char* key, double fallback) const {
    return defaults_.doubleValue(QLatin1String(key)).value_or(fallback);
}

void SettingsStore::setBool(const char* key, bool value) {
    defaults_.set(QLatin1String(key), value);
}
void SettingsStore::setDouble(const char* key, double value) {
    defaults_.set(QLatin1String(key), value);
}

bool SettingsStore::smoothScroll() const {
    return boolSetting("smoothScroll", true);
}
void SettingsStore::setSmoothScroll(bool value) {
    setBool("smoothScroll", value);
}
bool SettingsStore::reverseScrollVertical() const {
    return boolSetting("reverseScrollVertical", false);
}
void SettingsStore::setReverseScrollVertical(bool value) {
    setBool("reverseScrollVertical", value);
}
bool SettingsStore::reverseScrollHorizontal() const {
    return boolSetting("reverseScrollHorizontal", false);
}
void SettingsStore::setReverseScrollHorizontal(bool value) {
    setBool("reverseScrollHorizontal", value);
}
bool SettingsStore::legacyReverseScroll() const {
    // After the migration this key no longer drives the per-axis ones: writing it later leaves
    // both of them as they are.
    return boolSetting("reverseScroll", false);
}
void SettingsStore::setLegacyReverseScroll(bool value) {
    setBool("reverseScroll", value);
}
double SettingsStore::scrollMinStep() const {
    // Since a fallback is not stored, changing this number also changes the setting for everyone
    // who has never set it.
    return doubleSetting("scrollMinStep", 33.6);
}
void SettingsStore::setScrollMinStep(double value) {
    setDouble("scrollMinStep", value);
}
double SettingsStore::scrollSpeedGain() const {
    return doubleSetting("scrollSpeedGain", 2.7);
}
void SettingsStore::setScrollSpeedGain(double value) {
    setDouble("scrollSpeedGain", value);
}
double SettingsStore::scrollDuration() const {
    return doubleSetting("scrollDuration", 4.35);
}
void SettingsStore::setScrollDuration(double value) {
    setDouble("scrollDuration", value);
}
QString SettingsStore::defaultSourceID() const {
    return defaults_.stringValue(QStringLiteral("defaultSourceID")).value_or(QString());
}
void SettingsStore::setDefaultSourceID(const QString& value) {
    defaults_.set(QStringLiteral("defaultSourceID"), value);
}
void SettingsStore::suggestDefaultSourceID(const QString& value) {
    // Writes the same key as setDefaultSourceID(), but through setDerived() instead of set(); keep
    // the two paths apart.
    defaults_.setDerived(QStringLiteral("defaultSourceID"), value);
}
bool SettingsStore::automaticInputSourceSwitching() const {
    return boolSetting("automaticInputSourceSwitching", true);
}
void SettingsStore::setAutomaticInputSourceSwitching(bool value) {
    setBool("automaticInputSourceSwitching", value);
}
bool SettingsStore::checkUpdate() const {
    return boolSetting("checkUpdate", true);
}
void SettingsStore::setCheckUpdate(bool value) {
    setBool("checkUpdate", value);
}
bool SettingsStore::launchAtLogin() const {
    return boolSetting("launchAtLogin", false);
}
void SettingsStore::setLaunchAtLogin(bool value) {
    setBool("launchAtLogin", value);
}
bool SettingsStore::hideMenuBarIcon() const {
    return boolSetting("hideMenuBarIcon", false);
}
void SettingsStore::setHideMenuBarIcon(bool value) {
    setBool("hideMenuBarIcon", value);
}
bool SettingsStore::showActionFeedback() const {
    return boolSetting("showActionFeedback", true);
}
void SettingsStore::setShowActionFeedback(bool value) {
    setBool("showActionFeedback", value);
}
bool SettingsStore::onboardingCompleted() const {
    return boolSetting("onboardingCompleted", false);
}
void SettingsStore::setOnboardingCompleted(bool value) {
    setBool("onboardingCompleted", value);
}

void SettingsStore::setSessionDiagnosticsEnabled(bool value) {
    // Without this return, setting true twice would take a second hold and emit the signal again.
    if (sessionDiagnosticsEnabled_ == value) return;
    sessionDiagnosticsEnabled_ = value;
    // Stored before the signal goes out, so a slot that calls isSessionDiagnosticsEnabled()
    // already sees the new value. The release pairs with the acquire in that getter.
    diagnosticsMirror_.store(sessionDiagnosticsEnabled_, std::memory_order_release);
    // Their traces tell every button's raw transitions, mapped or not.
    diagnosticsDemand_ = value ? RawButtonDemand::shared().hold() : RawButtonDemand::Hold();
    emit sessionDiagnosticsEnabledChanged(value);
}

void SettingsStore::migrateLegacyReverseScroll() {
    // One per-axis key is enough to stop, so a choice made on either axis is not overwritten by
    // the older setting.
    if (defaults_.contains(QStringLiteral("reverseScrollVertical")) ||
        defaults_.contains(QStringLiteral("reverseScrollHorizontal")))
        return;
    // An older value of true is written to both axes, and an absent one writes false to both.
    // Either way the keys now exist, so a later call returns above.
    const bool legacy = defaults_.boolValue(QStringLiteral("reverseScroll")).value_or(false);
    setReverseScrollVertical(legacy);
    setReverseScrollHorizontal(legacy);
}

} // namespace velmora
