#pragma once

#include <functional>

#include "platform/RawButtonDemand.h"
#include "ui/mouse/MousePageServices.h"

namespace velmora {

// The Mouse page's view of the running program: the device manager's mice, the shared store,
// dispatcher and override store, file choosers and the pointer-speed applier.
class MousePageServicesAdapter final : public MousePageServices {
    Q_OBJECT
public:
    // Installs (or, given null, removes) identification's listener on the HID++ divert readers.
    using ControlsListenerSetter = std::function<void(decltype(IdentificationHooks::controls))>;

    // dpiWriter sends a chosen DPI to the mouse (through its HID++ link); null where nothing can.
    // listenToDivertedControls: null where no HID++ divert reader runs in this process.
    explicit MousePageServicesAdapter(std::function<void(const QString& deviceID, int dpi)> dpiWriter = {},
                                      ControlsListenerSetter listenToDivertedControls = {},
                                      QObject* parent = nullptr);

    std::vector<MouseDevice> connectedDevices() const override;
    StoreContext& context() override;
    ActionDispatcher* dispatcher() override;
    AppGestureOverrideStore& overrides() override;
    AlertPresenter& alerts() override;
    bool globalSmoothScroll() const override;
    bool inputPermissionsGranted() const override;
    QString mouseAccessMissing() const override;
    std::optional<QString> smoothScrollUnavailableReason() const override;
    std::optional<QString> pointerSpeedUnavailableReason() const override;
    QString appVersion() const override;
    std::vector<ScopeApplication> scopeApplications() override;
    std::vector<ApplicationChoice> launchableApplications() override;
    std::optional<QString> chooseExportFile(const QString& suggestedName) override;
    std::optional<QString> chooseImportFile() override;
    QCoro::Task<QStringList> listShortcuts() override;
    std::optional<QString> systemActionUnavailableReason(SystemSettingType type) override;
    std::optional<QString> shortcutsUnavailableReason() override;
    void applyPointerSpeed() override;
    void reloadAfterImport() override;
    SettingsStore& settings() override;
    std::optional<bool> appSmoothScroll(const QString& bundleID) override;
    bool setAppSmoothScroll(const QString& bundleID, bool on) override;
    bool removeAppSmoothScroll(const QString& bundleID) override;
    std::optional<QString> manualBindingModel(const QString& logicalDeviceID) override;
    void clearManualBinding(const QString& deviceID) override;
    GestureTestSources gestureTestSources() override;
    void setDPIIntent(const QString& deviceID, std::int64_t dpi) override;
    Clock& clock() override;
    Scheduler& scheduler() override;
    MouseDatabaseRoot profileDatabase() override;
    std::vector<MouseProfile> profilesForVendor(std::int64_t vendorID) override;
    void applyManualBinding(const QString& deviceID, const QString& model) override;
    QPointF pointerLocation() override;
    void setIdentificationHooks(IdentificationHooks hooks) override;

private:
    std::function<void(const QString&, int)> dpiWriter_;
    ControlsListenerSetter listenToDivertedControls_;
    RawButtonDemand::Hold identificationDemand_; // the button to identify may be one nothing maps
};

} // namespace velmora
