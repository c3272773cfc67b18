#pragma once

#include "core/ApplicationChoices.h"
#include "devices/MouseDevice.h"
#include "devices/MouseProfile.h"
#include "ui/mouse/ActionEditors.h"
#include "ui/mouse/MouseGestureTestPanel.h"

#include <QByteArray>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class ActionDispatcher;
class AlertPresenter;
class AppGestureOverrideStore;
class Clock;
class Scheduler;
class SettingsStore;
class SettingsDraftCoordinator;
class StoreContext;

// An application the scope switcher offers: its identifier (what overrides are keyed by), name and icon.
using ScopeApplication = ApplicationChoice;

// What button identification listens to while it runs: raw button presses of the mouse monitor,
// pressed diverted HID++ controls of the divert readers and wheel tilts of the scroll tap. The
// program calls them on the main thread.
struct IdentificationHooks {
    std::function<void(std::int16_t button, const QString& deviceID, bool isDown)> button;
    std::function<void(const QString& deviceID, const std::set<std::uint16_t>& controlIDs)> controls;
    std::function<void(bool tiltRight, const std::optional<QString>& deviceID)> scroll;
};

// What the Mouse page needs of the running program. The application layer implements it; tests pass
// a fake over their own store. Main thread only.
class MousePageServices : public QObject, public ActionEditorChoices {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::vector<MouseDevice> connectedDevices() const = 0;
    virtual StoreContext& context() = 0;
    // The running dispatcher; nothing in a build without one.
    virtual ActionDispatcher* dispatcher() = 0;
    virtual AppGestureOverrideStore& overrides() = 0;
    virtual AlertPresenter& alerts() = 0;
    virtual bool globalSmoothScroll() const = 0;
    // Both input permissions ("Accessibility" and "Input Monitoring") are granted; `permissionsChanged`
    // tells when that may have changed.
    virtual bool inputPermissionsGranted() const = 0;
    // Why the mice are not read and the one step that gives it; empty when they are.
    virtual QString mouseAccessMissing() const = 0;
    // Why smooth scrolling, and a mouse's pointer speed, cannot work in this session; nothing when
    // they can.
    virtual std::optional<QString> smoothScrollUnavailableReason() const = 0;
    virtual std::optional<QString> pointerSpeedUnavailableReason() const = 0;
    virtual QString appVersion() const = 0;
    // Applications a scope can be chosen for: the frontmost one and those that have overrides.
    virtual std::vector<ScopeApplication> scopeApplications() = 0;

    // Choosers; nothing when the user cancels (the application chooser and the Shortcuts list are
    // the action editors').
    virtual std::optional<QString> chooseExportFile(const QString& suggestedName) = 0;
    virtual std::optional<QString> chooseImportFile() = 0;
    // Runs `work` (reading a chosen file, writing an import) away from the main thread, so a file that blocks
    // or an import of thousands of rows cannot freeze the page, then `done` on the main thread. The
    // program's runs on the global thread pool.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done);

    // After a pointer speed or an import changed what the running program applies.
    virtual void applyPointerSpeed() = 0;
    virtual void reloadAfterImport() = 0;

    // The scroll settings the smooth-scroll service reads (global switch, feel, reverse).
    virtual SettingsStore& settings() = 0;
    // One application's own smooth-scroll switch: nothing when it follows the global one. The writers
    // say whether the store took the change.
    virtual std::optional<bool> appSmoothScroll(const QString& bundleID) = 0;
    virtual bool setAppSmoothScroll(const QString& bundleID, bool on) = 0;
    virtual bool removeAppSmoothScroll(const QString& bundleID) = 0;
    // The model the user bound a mouse to by hand (by its logical id), and its removal (by its id).
    virtual std::optional<QString> manualBindingModel(const QString& logicalDeviceID) = 0;
    virtual void clearManualBinding(const QString& deviceID) = 0;
    // What the live gesture test listens to.
    virtual GestureTestSources gestureTestSources() = 0;
    // The DPI the user chose for a mouse (by its id), for the hardware to be set to.
    virtual void setDPIIntent(const QString& deviceID, std::int64_t dpi) = 0;

    // --- Button identification.
    // The clock of the idle rule, and the scheduler of the idle timer and the delayed close.
    virtual Clock& clock() = 0;
    virtual Scheduler& scheduler() = 0;
    // The loaded profile database (empty when none is loaded), and one vendor's profiles by model.
    virtual MouseDatabaseRoot profileDatabase() = 0;
    virtual std::vector<MouseProfile> profilesForVendor(std::int64_t vendorID) = 0;
    // Binds a connected mouse (by its id) to a model by hand.
    virtual void applyManualBinding(const QString& deviceID, const QString& model) = 0;
    // Where the pointer is, in the screen coordinates widgets map to.
    virtual QPointF pointerLocation() = 0;
    // Installs the hooks; empty hooks remove them.
    virtual void setIdentificationHooks(IdentificationHooks hooks) = 0;

signals:
    void devicesChanged();
    void permissionsChanged();
};

} // namespace velmora
