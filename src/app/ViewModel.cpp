/*
 * Backs the settings window by reading scroll and diagnostics values straight from the settings
 * store, while holding the launch-at-login state, the page and recent tap times itself.
 * Construction reads the login item, runs the start hook, connects the change notices and queues
 * the account set-up for the event loop. For the two values published here, changed() goes out
 * before the field moves and the value's own signal after it, so a directly connected listener of
 * changed() still reads the old value.
 */
#include "app/ViewModel.h"

#include "app/PermissionManager.h"
#include "core/AppLog.h"
#include "core/SettingsStore.h"
#include "core_kit/Clock.h"
#include "core_kit/Error.h"
#include "platform/LoginItem.h"
#include "platform/Platform.h"

#include <QTimer>

#include <algorithm>

namespace velmora {

namespace {
ViewModel::Hooks& sharedViewModelHooks() {
    static ViewModel::Hooks hooks;
    return hooks;
}

} // namespace

ViewModel::ViewModel(SettingsStore& settings, PermissionManager& permissions, LoginItem& loginItem,
                     const Clock& clock, Hooks hooks, QObject* parent)
    : QObject(parent), settings_(settings), permissions_(permissions), loginItem_(loginItem), clock_(clock),
      hooks_(std::move(hooks)) {
    // Set directly, without signals, as nothing can be connected to the model yet.
    isLaunchAtLogin_ = loginItem_.isEnabled();
    if (hooks_.startBootstrapper) hooks_.startBootstrapper();
    setupBindings();
    // The set-up runs as a task of its own on a later turn of the main loop.
    QTimer::singleShot(0, this, [this] { runAccountSetup(); });
    // Runs inside the constructor, so the seeding comes before the queued account set-up.
    if (hooks_.seedFinderMapping) hooks_.seedFinderMapping(settings_.defaultSourceID());
}

ViewModel& ViewModel::shared() {
    // The hooks are copied in on the first call only; installing others later does not reach this
    // model.
    static ViewModel* model =
        new ViewModel(SettingsStore::shared(), PermissionManager::shared(), *Platform::current().loginItem,
                      Clock::system(), sharedViewModelHooks());
    return *model;
}

void ViewModel::installSharedHooks(Hooks hooks) {
    sharedViewModelHooks() = std::move(hooks);
}

void ViewModel::setupBindings() {
    connect(&settings_, &SettingsStore::settingChanged, this, &ViewModel::changed);
    // The sessionDiagnosticsEnabled property names changed() as its notifier, so bindings to it
    // depend on this connection.
    connect(&settings_, &SettingsStore::sessionDiagnosticsEnabledChanged, this, &ViewModel::changed);
    connect(&permissions_, &PermissionManager::willChange, this, &ViewModel::changed);
}

QCoro::Task<void> ViewModel::runAccountSetup() {
    // The copy lives in the coroutine frame, keeping the callables alive across the suspensions.
    const auto account = hooks_.account;
    std::exception_ptr failure;
    try {
        if (account.ensureAccount) co_await account.ensureAccount();
        if (account.registerDevice) co_await account.registerDevice();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) logError(QStringLiteral("[ViewModel] API setup failed: ") + describeError(failure));
}

void ViewModel::setIsLaunchAtLogin(bool enabled) {
    // Shown at once, then corrected: if enable() throws an Error and the item is still off,
    // listeners get true, then false.
    publishLaunchAtLogin(enabled);
    setLaunchAtLogin(enabled);
}

std::optional<QString> ViewModel::setLaunchAtLogin(bool enabled) {
    std::optional<QString> failure;
    try {
        if (enabled)
            loginItem_.enable();
        else
            loginItem_.disable();
    } catch (const Error& error) {
        failure = error.localizedDescription();
        logError(QStringLiteral("Failed to ") +
                 (enabled ? QStringLiteral("enable") : QStringLiteral("disable")) +
                 QStringLiteral(" launch at login: ") + *failure);
    }
    // Never show a state the system does not hold (a failed registration stays off).
    publishLaunchAtLogin(loginItem_.isEnabled());
    return failure;
}

void ViewModel::publishLaunchAtLogin(bool enabled) {
    // Makes the second publish silent when the system agreed with the first.
    if (enabled == isLaunchAtLogin_) return;
    emit changed();
    isLaunchAtLogin_ = enabled;
    emit isLaunchAtLoginChanged(enabled);
}

void ViewModel::setSelectedSettingsPage(const QString& page) {
    if (page == selectedSettingsPage_) return;
    emit changed();
    selectedSettingsPage_ = page;
    emit selectedSettingsPageChanged(page);
}

bool ViewModel::reverseScrollVertical() const {
    return settings_.reverseScrollVertical();
}
bool ViewModel::reverseScrollHorizontal() const {
    return settings_.reverseScrollHorizontal();
}
double ViewModel::scrollMinStep() const {
    return settings_.scrollMinStep();
}
double ViewModel::scrollSpeedGain() const {
    return settings_.scrollSpeedGain();
}
double ViewModel::scrollDuration() const {
    return settings_.scrollDuration();
}

bool ViewModel::sessionDiagnosticsEnabled() const {
    return settings_.sessionDiagnosticsEnabled();
}
void ViewModel::setSessionDiagnosticsEnabled(bool enabled) {
    settings_.setSessionDiagnosticsEnabled(enabled);
}

bool ViewModel::registerDiagnosticsTap() {
    const double now = clock_.uptime();
    diagnosticsTapTimestamps_.push_back(now);
    // A tap exactly 2.0 s old still counts: taps at 10, 11 and 12 switch it on, but with the third
    // at 12.5 the first is dropped and two remain.
    std::erase_if(diagnosticsTapTimestamps_, [now](double tap) { return now - tap > diagnosticsTapWindow; });
    if (settings_.sessionDiagnosticsEnabled()) return false;
    if (int(diagnosticsTapTimestamps_.size()) < diagnosticsTapCount) return false;
    settings_.setSessionDiagnosticsEnabled(true); // also sets the flag other threads read
    // After being switched off again, it takes three new taps.
    diagnosticsTapTimestamps_.clear();
    emit changed();
    return true;
}

} // namespace velmora
