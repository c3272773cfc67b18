#include "ui/mouse/MouseView.h"

#include "actions/AppGestureOverrideStore.h"
#include "core/AppLog.h"
#include "core/SettingsStore.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/MouseProfileSlots.h"
#include "mouse_config/MouseConfigTransfer.h"
#include "platform/AlertPresenter.h"
#include "ui/kit/InputMonitoringWarningBanner.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/mouse/ButtonConfigPanel.h"
#include "ui/mouse/FeelAdjustmentSection.h"
#include "ui/mouse/MouseEnhancementSection.h"
#include "ui/mouse/MouseGestureTestPanel.h"
#include "ui/mouse/MouseIdentificationPanel.h"
#include "ui/mouse/MouseImportPreviewView.h"
#include "ui/mouse/MousePageServices.h"
#include "ui/mouse/MousePageViews.h"
#include "ui/settings/MouseButtonNames.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsWorkspaceLayout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSaveFile>
#include <QScrollArea>
#include <QThreadPool>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

namespace {

QVBoxLayout* mouseColumn(QWidget* widget, int margin = 0, int spacing = 0) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

// Built-in pointing devices of one maker are not mice the page configures.
bool mouseIsBuiltIn(const MouseDevice& device) {
    return (device.vendorID == 0x05AC || device.vendorID == 0x004C) &&
           (device.productID == 0x0269 || device.productID == 0x030D);
}

QString mouseDisplayName(const MouseDevice& device) {
    return device.profile && !device.profile->model.isEmpty() ? device.profile->model : device.deviceName;
}

} // namespace

MouseView::MouseView(MousePageServices& services, SettingsDraftCoordinator& drafts, QWidget* parent)
    : QWidget(parent), services_(services), drafts_(drafts),
      mappings_(services.context(), services.dispatcher(), services.overrides()) {
    setObjectName(QStringLiteral("mousePage"));
    mouseColumn(this)->addWidget(permissionBanner_ = new InputMonitoringWarningBanner());
    permissionBanner_->setObjectName(QStringLiteral("permissionBanner"));
    permissionBanner_->setVisible(!services_.inputPermissionsGranted());
    connect(&services_, &MousePageServices::permissionsChanged, this,
            [this] { permissionBanner_->setVisible(!services_.inputPermissionsGranted()); });
    connect(&services_, &MousePageServices::devicesChanged, this, &MouseView::handleDevicesChange);
    ensureSelectedDevice();
    handleSelectedDeviceChange();
}

MouseView::~MouseView() {
    stopIdentification(); // the program's hooks must not outlive the page
    if (importPreview_) delete importPreview_.data();
}

std::vector<MouseDevice> MouseView::devices() const {
    std::vector<MouseDevice> listed;
    for (const auto& device : services_.connectedDevices())
        if (!mouseIsBuiltIn(device)) listed.push_back(device);
    return listed;
}

std::optional<MouseDevice> MouseView::selectedDevice() const {
    if (!selectedDeviceID_) return std::nullopt;
    for (const auto& device : devices())
        if (device.id == *selectedDeviceID_) return device;
    return std::nullopt;
}

std::map<QString, std::int16_t> MouseView::slotMap() const {
    const auto device = selectedDevice();
    if (!device) return {};
    MouseDeviceRepository repository(services_.context());
    return MouseProfileSlots::buttonIDsBySlot(&*device, repository);
}

std::optional<std::int16_t> MouseView::selectedButtonID() const {
    if (!selectedSlot_) return std::nullopt;
    const auto slotIDs = slotMap();
    const auto it = slotIDs.find(*selectedSlot_);
    if (it == slotIDs.end()) return std::nullopt;
    return it->second;
}

std::map<std::int16_t, MouseButtonConfig> MouseView::effectiveButtonConfigs() const {
    if (configScope_.isGlobal()) return buttonConfigs_;
    auto result = buttonConfigs_;
    for (const auto& [button, app] : appOverrideConfigs_) {
        MouseButtonConfig base =
            buttonConfigs_.contains(button) ? buttonConfigs_.at(button) : MouseButtonConfig{};
        for (auto gesture : allGestureTypes) {
            const auto& action = actionField(app, gesture);
            if (!action) continue;
            actionField(base, gesture) = action;
            if (gesture == GestureType::modifierHold) {
                for (auto other : allGestureTypes)
                    if (other != GestureType::modifierHold) actionField(base, other).reset();
            } else {
                base.modifierHoldAction.reset();
            }
        }
        result[button] = base;
    }
    return result;
}

std::set<std::int16_t> MouseView::overriddenButtons() const {
    if (configScope_.isGlobal()) return {};
    std::set<std::int16_t> buttons = passthroughButtons_;
    for (const auto& [button, config] : appOverrideConfigs_)
        if (config.isConfigured()) buttons.insert(button);
    return buttons;
}

std::optional<QString> MouseView::inspectorSelection() const {
    if (isIdentifying_ && identificationSession_) return QStringLiteral("identification");
    if (showingGestureTest_) return QStringLiteral("gestureTest");
    if (isEditingComposed_ && selectedSlot_)
        return QStringLiteral("composed-") + selectedComposedKey_.value_or(QStringLiteral("new")) + "-" +
               configScope_.text();
    if (isEditingMapping_ && selectedSlot_)
        return selectedSlot_.value() + "-" + rawValue(selectedGesture_) + "-" + configScope_.text();
    return std::nullopt;
}

QString MouseView::actionSummary(const MouseAction& action) {
    return std::visit(
        [](const auto& v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, MouseAction::SystemSetting>) return displayName(v.settingType);
            if constexpr (std::is_same_v<V, MouseAction::MediaControl>) return displayName(v.controlType);
            if constexpr (std::is_same_v<V, MouseAction::KeyboardShortcut>) return v.keystroke.displayText();
            if constexpr (std::is_same_v<V, MouseAction::ModifierHold>) return displayName(v.modifier);
            if constexpr (std::is_same_v<V, MouseAction::OpenApplication>) return v.appName;
            if constexpr (std::is_same_v<V, MouseAction::SiriShortcut>) return v.name;
            if constexpr (std::is_same_v<V, MouseAction::CustomScript>) return v.scriptName;
            if constexpr (std::is_same_v<V, MouseAction::ScrollWheelMode>)
                return QCoreApplication::translate("Action", "Toggle Scroll Wheel Mode");
            return QString();
        },
        action.value);
}

// --- State changes.

bool MouseView::confirmDiscardDraft() {
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    return true;
}

void MouseView::handleDevicesChange() {
    const auto before = selectedDeviceID_;
    ensureSelectedDevice();
    if (isDPIEditing_ && selectedDeviceID_ == before && contextHolder_) {
        // The DPI being dragged is the user's: the slider stays under the pointer, the rest follows.
        replace(context_, contextHolder_, buildContext());
        replace(content_, contentHolder_, buildContent());
        return;
    }
    if (const auto device = selectedDevice(); device && device->currentDPI)
        deviceDPI_ = double(*device->currentDPI);
    refresh();
}

void MouseView::ensureSelectedDevice() {
    const auto listed = devices();
    if (!selectedDeviceID_) {
        if (!listed.empty()) selectedDeviceID_ = listed.front().id;
        return;
    }
    if (selectedDevice()) return;
    stopIdentification();
    confirmDiscardDraft();
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    selectedDeviceID_ = listed.empty() ? std::nullopt : std::optional<QString>(listed.front().id);
    selectedSlot_.reset();
    handleSelectedDeviceChange();
}

void MouseView::handleSelectedDeviceChange() {
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    buttonConfigs_.clear();
    globalComposed_.clear();
    devicePointerSpeed_ = 1.0;
    deviceDPI_ = 0;
    isDPIEditing_ = false;
    if (const auto device = selectedDevice()) {
        deviceDPI_ = device->currentDPI ? double(*device->currentDPI) : 0.0;
        buttonConfigs_ = mappings_.loadButtonConfigs(*device);
        globalComposed_ = mappings_.loadGlobalComposed(*device);
        MouseDeviceRepository repository(services_.context());
        // Records made before they carried the normal speed hold 0, which no one chose: that shows
        // as 1.0 and is stored only when the user sets a speed.
        if (const auto record = repository.fetchDevice(device->logicalDeviceID);
            record && record->pointerSpeed != 0) {
            const double speed = record->pointerSpeed;
            if (std::isfinite(speed) && speed >= MouseConfigImporter::minimumPointerSpeed &&
                speed <= MouseConfigImporter::maximumPointerSpeed)
                devicePointerSpeed_ = speed;
            else
                logError(
                    QStringLiteral("Stored pointer speed %1 of %2 is outside %3...%4; showing the normal "
                                   "speed until one is chosen")
                        .arg(speed)
                        .arg(device->logicalDeviceID)
                        .arg(MouseConfigImporter::minimumPointerSpeed)
                        .arg(MouseConfigImporter::maximumPointerSpeed));
        }
    }
    loadAppOverrides();
    refresh();
}

void MouseView::loadAppOverrides() {
    appOverrideConfigs_.clear();
    passthroughButtons_.clear();
    appComposed_.clear();
    const auto device = selectedDevice();
    if (configScope_.isGlobal() || !device) return;
    appComposed_ = mappings_.loadAppComposed(*device, *configScope_.bundleID);
    const AppOverrideState state = mappings_.loadAppOverrides(*device, *configScope_.bundleID);
    appOverrideConfigs_ = state.configs;
    passthroughButtons_ = state.passthroughButtons;
}

void MouseView::selectDevice(const QString& id) {
    if (selectedDeviceID_ == id) return;
    confirmDiscardDraft();
    stopIdentification();
    selectedDeviceID_ = id;
    selectedSlot_.reset();
    handleSelectedDeviceChange();
}

void MouseView::setSelectedSlot(const std::optional<QString>& slot) {
    if (slot == selectedSlot_) return;
    confirmDiscardDraft();
    selectedSlot_ = slot;
    selectInitialGesture();
    refresh();
}

void MouseView::selectInitialGesture() {
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    selectedGesture_ = GestureType::click;
    const auto button = selectedButtonID();
    if (!button) return;
    const auto it = buttonConfigs_.find(*button);
    if (it == buttonConfigs_.end()) return;
    for (auto gesture : availableGestures(*selectedSlot_))
        if (actionField(it->second, gesture)) {
            selectedGesture_ = gesture;
            return;
        }
}

void MouseView::setConfigScope(const ConfigScope& scope) {
    if (scope == configScope_) return;
    confirmDiscardDraft();
    configScope_ = scope;
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    loadAppOverrides();
    refresh();
}

void MouseView::openGesture(GestureType gesture) {
    if (isEditingMapping_ && selectedGesture_ == gesture) return;
    confirmDiscardDraft();
    stopIdentification();
    selectedGesture_ = gesture;
    showingGestureTest_ = false;
    isEditingMapping_ = true;
    isEditingComposed_ = false;
    drafts_.setEditing(true);
    drafts_.setDirty(false);
    refresh();
}

void MouseView::clearModelBinding() {
    confirmDiscardDraft();
    if (const auto device = selectedDevice()) {
        services_.clearManualBinding(device->id); // the mouse comes back with the profile it resolves to
        ensureSelectedDevice();
    }
    stopIdentification();
    refresh();
}

void MouseView::showGestureTest() {
    confirmDiscardDraft();
    stopIdentification();
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    if (showingGestureTest_) return;
    showingGestureTest_ = true;
    refresh();
}

void MouseView::closeGestureTest() {
    showingGestureTest_ = false;
    refresh();
}

void MouseView::closeEditor() {
    confirmDiscardDraft();
    isEditingMapping_ = false;
    refresh();
}

void MouseView::saveFromEditor(const MouseButtonConfig& config) {
    const auto device = selectedDevice();
    const auto button = selectedButtonID();
    if (device && button && selectedSlot_) {
        if (configScope_.isGlobal()) {
            const MouseButtonConfig previous =
                buttonConfigs_.contains(*button) ? buttonConfigs_[*button] : MouseButtonConfig{};
            if (mappings_.persistButtonConfig(*device, *button, *selectedSlot_, config)) {
                if (config.isConfigured())
                    buttonConfigs_[*button] = config;
                else
                    buttonConfigs_.erase(*button);
            } else {
                buttonConfigs_ = mappings_.loadButtonConfigs(*device);
                alert(tr("Could not save the mapping"), tr("The store refused the change; the previous "
                                                           "mapping is kept. See the log for details."));
                return; // the editor stays open with the user's input
            }
        } else {
            const bool replacesHold = appOverrideConfigs_.contains(*button) &&
                                      appOverrideConfigs_[*button].modifierHoldAction.has_value();
            if (!mappings_.saveAppGestureOverride(*device, *configScope_.bundleID, *button, selectedGesture_,
                                                  config, replacesHold)) {
                loadAppOverrides();
                alert(tr("Could not save the mapping"), tr("The store refused the change; the previous "
                                                           "mapping is kept. See the log for details."));
                return;
            }
            loadAppOverrides();
        }
    }
    confirmDiscardDraft();
    isEditingMapping_ = false;
    refresh();
}

void MouseView::clearSelectedGesture() {
    confirmDiscardDraft();
    const auto device = selectedDevice();
    const auto button = selectedButtonID();
    if (!device || !button || !selectedSlot_) return;
    if (configScope_.isGlobal()) {
        MouseButtonConfig config =
            buttonConfigs_.contains(*button) ? buttonConfigs_[*button] : MouseButtonConfig{};
        actionField(config, selectedGesture_).reset();
        saveFromEditor(config);
        return;
    }
    resetGesture(selectedGesture_);
    isEditingMapping_ = false;
    refresh();
}

void MouseView::resetGesture(GestureType gesture) {
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    const auto device = selectedDevice();
    const auto button = selectedButtonID();
    if (!device || !button || configScope_.isGlobal()) return;
    const MouseButtonConfig config =
        appOverrideConfigs_.contains(*button) ? appOverrideConfigs_[*button] : MouseButtonConfig{};
    mappings_.removeAppGestureOverride(*device, *configScope_.bundleID, *button, gesture, config);
    loadAppOverrides();
}

void MouseView::setPassthrough(bool passthrough) {
    const auto device = selectedDevice();
    const auto button = selectedButtonID();
    if (!device || !button || configScope_.isGlobal()) return;
    if (passthrough)
        services_.overrides().setPassthrough(device->logicalDeviceID, *configScope_.bundleID, *button);
    else
        services_.overrides().removePassthrough(device->logicalDeviceID, *configScope_.bundleID, *button);
    services_.overrides().load();
    isEditingMapping_ = false;
    loadAppOverrides();
    refresh();
}

void MouseView::setPointerSpeed(double speed) {
    const auto device = selectedDevice();
    if (!device) return;
    devicePointerSpeed_ = speed;
    MouseDeviceRepository repository(services_.context());
    repository.ensureDevice(device->logicalDeviceID, device->storedIDs(), device->vendorID, device->productID,
                            device->serialNumber, device->deviceName);
    if (repository.setPointerSpeed(speed, device->logicalDeviceID)) services_.applyPointerSpeed();
}

// --- Transfer and reset.

void MouseView::alert(const QString& title, const QString& message, bool informational) {
    AlertRequest request;
    request.message = title;
    request.informativeText = message;
    request.style = informational ? AlertStyle::informational : AlertStyle::warning;
    request.buttons = {tr("OK")};
    services_.alerts().runModal(request);
}

void MouseView::exportConfiguration() {
    const auto device = selectedDevice();
    if (!device) return;
    const QDateTime now = QDateTime::currentDateTime();
    const auto bundle =
        MouseConfigTransfer::makeBundle(*device, services_.context(), services_.appVersion(), now);
    const auto path = services_.chooseExportFile(MouseConfigTransfer::suggestedFileName(*device, now));
    if (!path) return;
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(MouseConfigTransfer::encode(bundle)) < 0 ||
        !file.commit()) {
        alert(tr("Export failed"), file.errorString());
        return;
    }
}

void MousePageServices::runInBackground(std::function<void()> work, std::function<void()> done) {
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(done), Qt::QueuedConnection);
    });
}

void MouseView::importConfiguration() {
    if (importReading_) return; // the file chosen before is still being read
    const auto path = services_.chooseImportFile();
    if (!path) return;
    if (!selectedDevice()) return;
    struct Read {
        std::optional<MouseConfigTransfer::Bundle> bundle;
        QString error;
    };
    auto read = std::make_shared<Read>();
    importReading_ = true;
    QPointer<MouseView> self(this);
    services_.runInBackground(
        [read, path = *path] { read->bundle = MouseConfigTransfer::readFile(path, &read->error); },
        [self, read, path = *path] {
            if (!self) return;
            self->importReading_ = false;
            self->finishImportRead(path, read->bundle, read->error);
        });
}

void MouseView::finishImportRead(const QString& path,
                                 const std::optional<MouseConfigTransfer::Bundle>& bundle,
                                 const QString& error) {
    const auto device = selectedDevice();
    if (!device) return;
    if (!bundle) {
        logError(QStringLiteral("Refused mouse configuration file ") + path + QStringLiteral(": ") + error);
        alert(tr("Invalid config file"),
              tr("This is not a mouse configuration this program can read (%1).").arg(error));
        return;
    }
    try {
        showImportPreview(MouseConfigImporter::preview(*bundle, *device, services_.context()));
    } catch (const MouseConfigImporter::PreviewError& refusal) {
        alert(tr("Invalid config file"), refusal.localizedDescription());
    }
}

void MouseView::showImportPreview(const MouseConfigImporter::ImportPreview& preview) {
    const auto device = selectedDevice();
    if (!device) return;
    if (importPreview_) importPreview_->deleteLater();
    const MouseDevice target = *device;
    importPreview_ = new MouseImportPreviewView(
        preview,
        [this, preview, target](MouseConfigImporter::Mode mode, bool confirmed) {
            const auto current = selectedDevice();
            commitImport(preview, mode, current ? *current : target, confirmed);
        },
        [this] {
            if (importPreview_) importPreview_->deleteLater();
        },
        this);
    importPreview_->show();
    importPreview_->raise();
    importPreview_->activateWindow();
}

void MouseView::commitImport(const MouseConfigImporter::ImportPreview& preview,
                             MouseConfigImporter::Mode mode, const MouseDevice& target,
                             bool confirmedRunnableActions) {
    if (preview.targetIdentity.stableID != target.logicalDeviceID) {
        logError(QStringLiteral("导入落库中止: preview target ≠ device (") + preview.targetIdentity.stableID +
                 QStringLiteral(" vs ") + target.logicalDeviceID + QStringLiteral(")"));
        alert(tr("Import failed"), tr("Target device changed. Please retry."));
        return;
    }
    MouseConfigImporter::CommitResult result;
    try {
        MouseConfigImporter::CommitOptions options;
        options.globalSmoothScroll = services_.globalSmoothScroll();
        options.confirmedRunnableActions = confirmedRunnableActions;
        result = MouseConfigImporter::commit(preview, mode, target, services_.context(), options);
    } catch (const MouseConfigImporter::CommitError& error) {
        alert(tr("Import failed"), error.localizedDescription());
        return;
    }
    logInfo(QStringLiteral("导入完成: global=%1, override=%2, scroll=%3, slot=%4, ptr=%5, dpi=%6")
                .arg(result.globalCount)
                .arg(result.appOverrideCount)
                .arg(result.appScrollCount)
                .arg(result.buttonSlotCount)
                .arg(result.pointerSpeedApplied ? "true" : "false")
                .arg(result.userDPIApplied ? "true" : "false"));
    services_.reloadAfterImport();
    handleSelectedDeviceChange();
    alert(tr("Import complete"), tr("Applied %1 items.").arg(result.appliedItemCount()), true);
}

void MouseView::confirmClearAll() {
    const auto device = selectedDevice();
    if (!device) return;
    AlertRequest request;
    request.style = AlertStyle::warning;
    request.message = tr("Clear all button configurations for %1?").arg(mouseDisplayName(*device));
    request.informativeText =
        tr("Global mappings, app overrides, passthrough, and composed mappings for this device "
           "will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be "
           "undone.");
    request.buttons = {tr("Cancel"), tr("Clear All")};
    if (services_.alerts().runModal(request) == 1) clearAll(*device);
}

void MouseView::clearAll(const MouseDevice& device) {
    if (!mappings_.clearAll(device)) {
        alert(tr("Unable to clear configurations"), tr("The store refused the change; nothing was removed."));
        return;
    }
    MouseDeviceRepository(services_.context()).clearMappings(device.logicalDeviceID);
    services_.overrides().removeAll(device.logicalDeviceID);
    services_.overrides().load();
    buttonConfigs_.clear();
    globalComposed_.clear();
    appComposed_.clear();
    appOverrideConfigs_.clear();
    passthroughButtons_.clear();
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    refresh();
}

// --- Columns.

void MouseView::replace(QWidget*& slot, QWidget* holder, QWidget* next) {
    // The new view opens where the old one was scrolled to, with the same control focused.
    const ViewPlace place = ViewPlace::of(slot);
    // The old view may be running the very handler that caused this: drop it on a later turn.
    if (slot) {
        holder->layout()->removeWidget(slot);
        slot->hide();
        slot->deleteLater();
    }
    slot = next;
    holder->layout()->addWidget(next);
    place.restoreIn(next);
}

void MouseView::refresh() {
    if (devices().empty()) {
        contextHolder_ = contentHolder_ = inspectorHolder_ = nullptr;
        context_ = content_ = inspector_ = nullptr;
        editorPanel_ = nullptr;
        auto* empty = new SettingsEmptyState(QStringLiteral("computermouse"), tr("No Mouse Connected"),
                                             tr("Connect a mouse to configure settings"),
                                             SettingsEmptyState::Style::page);
        empty->setObjectName(QStringLiteral("noMouse"));
        replace(root_, this, empty);
        return;
    }
    if (!contextHolder_) {
        contextHolder_ = new QWidget();
        contentHolder_ = new QWidget();
        inspectorHolder_ = new QWidget();
        for (QWidget* holder : {contextHolder_, contentHolder_, inspectorHolder_})
            mouseColumn(holder);
        context_ = content_ = inspector_ = nullptr;
        replace(root_, this, new SettingsWorkspaceLayout(contextHolder_, contentHolder_, inspectorHolder_));
    }
    replace(context_, contextHolder_, buildContext());
    replace(content_, contentHolder_, buildContent());
    // A running identification keeps its panel: its capture zone has reported where it is.
    if (isIdentifying_ && identificationPanel_ && inspector_ == identificationPanel_)
        identificationPanel_->sync();
    else
        replace(inspector_, inspectorHolder_, buildInspector());
}

void MouseView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Leaving the page leaves the identification panel, which always ends the run.
    if (isIdentifying_) {
        stopIdentification();
        refresh();
    }
}

QWidget* MouseView::buildContext() {
    auto* panel = new QWidget();
    auto* column = mouseColumn(panel, 16, 14);
    column->addWidget(new SettingsCategorySidebarHeader(tr("Mouse"), tr("Buttons, gestures and pointer")));

    auto* list = new SettingsCardSection(tr("DEVICES"));
    for (const auto& device : devices()) {
        auto* row = new SettingsCategoryNavigationRow(mouseDisplayName(device), device.deviceName,
                                                      device.id == selectedDeviceID_,
                                                      [this, id = device.id] { selectDevice(id); });
        row->setObjectName(QStringLiteral("device-") + device.id);
        list->addWidget(row);
    }
    column->addWidget(list);

    if (const auto device = selectedDevice()) {
        MouseDeviceRepository repository(services_.context());
        const auto layout = MouseProfileSlots::slotLayout(&*device, repository);
        const auto configs = effectiveButtonConfigs();
        const auto overridden = overriddenButtons();
        std::vector<VirtualMouseView::Slot> chips;
        const auto learnedExtras = identifiedExtraSlots();
        for (const auto& slot : layout.slotNames) {
            if (std::find(learnedExtras.begin(), learnedExtras.end(), slot) != learnedExtras.end()) continue;
            const std::int16_t id = layout.buttonIDsBySlot.at(slot);
            VirtualMouseView::Slot chip;
            chip.code = slot;
            chip.isConfigured = configs.contains(id) && configs.at(id).isConfigured();
            chip.isConfigurable = layout.configurableButtonIDs.contains(id);
            chip.isOverridden = overridden.contains(id);
            if (device->profile)
                for (const auto& button : device->profile->buttons)
                    if (button.slot == slot && button.position)
                        chip.position = QPointF(button.position->x, button.position->y);
            chips.push_back(chip);
        }
        // Extra buttons learned by the running identification stand in the right-hand column.
        for (const auto& slot : learnedExtras) {
            VirtualMouseView::Slot chip;
            chip.code = slot;
            const auto number = mouseButtonNumber(slot);
            chip.isConfigured = number && configs.contains(*number) && configs.at(*number).isConfigured();
            chip.isOverridden = number && overridden.contains(*number);
            chip.extraColumn = true;
            chips.push_back(chip);
        }
        auto* picture = new VirtualMouseView(chips, selectedSlot_,
                                             [this](const QString& slot) { setSelectedSlot(slot); });
        picture->setObjectName(QStringLiteral("virtualMouse"));
        if (device->profile) picture->setDrawing(device->profile->imageName);
        column->addWidget(buildPictureOverlay(*device, picture));

        auto* configuration = new SettingsCardSection(tr("CONFIGURATION"));
        auto* buttons = new QWidget();
        auto* stack = mouseColumn(buttons, 10, 6);
        auto* testButton =
            new SettingsSmallButton(tr("Test Gestures"), SettingsSmallButtonKind::secondary, true);
        testButton->setObjectName(QStringLiteral("testGesturesButton"));
        testButton->setSymbol(QStringLiteral("hand.point.up"));
        connect(testButton, &QAbstractButton::clicked, this, &MouseView::showGestureTest);
        stack->addWidget(testButton);
        auto* row = new QHBoxLayout();
        row->setSpacing(6);
        stack->addLayout(row);
        auto* importButton = new SettingsSmallButton(tr("Import"), SettingsSmallButtonKind::secondary, true);
        importButton->setObjectName(QStringLiteral("importButton"));
        auto* exportButton = new SettingsSmallButton(tr("Export"), SettingsSmallButtonKind::secondary, true);
        exportButton->setObjectName(QStringLiteral("exportButton"));
        connect(importButton, &QAbstractButton::clicked, this, &MouseView::importConfiguration);
        connect(exportButton, &QAbstractButton::clicked, this, &MouseView::exportConfiguration);
        row->addWidget(importButton);
        row->addWidget(exportButton);
        configuration->addWidget(buttons);
        column->addWidget(configuration);

        auto* danger =
            new SettingsCardSection(tr("DANGER ZONE"), std::nullopt, SettingsCardTone::destructive);
        auto* clear = new SettingsSmallButton(tr("Clear All Configurations"),
                                              SettingsSmallButtonKind::destructiveText, true);
        clear->setObjectName(QStringLiteral("clearAllButton"));
        connect(clear, &QAbstractButton::clicked, this, &MouseView::confirmClearAll);
        auto* clearRow = new QWidget();
        mouseColumn(clearRow, 10)->addWidget(clear);
        danger->addWidget(clearRow);
        column->addWidget(danger);
    }
    column->addStretch();
    return makeVerticalScroll(panel, true);
}

QWidget* MouseView::buildContent() {
    const auto button = selectedButtonID();
    const std::optional<QString> slot = button ? selectedSlot_ : std::nullopt;
    auto* header = new SettingsPanelHeader(slot ? mouseButtonDisplayName(*slot) : tr("Mouse Mappings"),
                                           tr("Gestures and actions"), SettingsPanelHeaderStyle::primary);
    if (!slot)
        return new SettingsContentColumn(
            header, new SettingsEmptyState(QStringLiteral("computermouse"), tr("Select a Mouse Button"),
                                           tr("Choose a marker in the device panel to view all "
                                              "available gestures."),
                                           SettingsEmptyState::Style::page));
    auto* body = new QWidget();
    auto* column = mouseColumn(body, 0, 8);

    // Scope: Global or one application, and that application's passthrough switch.
    auto* scopeRow = new QWidget();
    auto* scopeLayout = new QHBoxLayout(scopeRow);
    scopeLayout->setContentsMargins(15, 10, 15, 0);
    auto* scopeMenu = new QMenu();
    connect(scopeMenu->addAction(tr("Global")), &QAction::triggered, this, [this] { setConfigScope({}); });
    std::vector<ScopeApplication> applications = services_.scopeApplications();
    for (const auto& app : applications)
        connect(scopeMenu->addAction(menuEntryText(app.name)), &QAction::triggered, this,
                [this, id = app.bundleID] { setConfigScope({id}); });
    QString scopeTitle = tr("Global");
    if (configScope_.bundleID) {
        scopeTitle = *configScope_.bundleID;
        for (const auto& app : applications)
            if (app.bundleID == *configScope_.bundleID) scopeTitle = app.name;
    }
    auto* scopeField = new SettingsMenuField(scopeTitle, tr("Scope"), false, scopeMenu);
    scopeField->setObjectName(QStringLiteral("scopeField"));
    scopeLayout->addWidget(scopeField, 1);
    if (!configScope_.isGlobal()) {
        auto* passthrough = new QCheckBox(tr("Passthrough"));
        passthrough->setObjectName(QStringLiteral("passthroughToggle"));
        passthrough->setFont(SettingsFont::font(FontRole::detail));
        passthrough->setChecked(passthroughButtons_.contains(*button));
        connect(passthrough, &QCheckBox::toggled, this, &MouseView::setPassthrough);
        scopeLayout->addWidget(passthrough);
    }
    column->addWidget(scopeRow);

    const auto configs = effectiveButtonConfigs();
    const bool isPassthrough = !configScope_.isGlobal() && passthroughButtons_.contains(*button);
    auto* list = new SettingsList();
    auto addSection = [&](const QString& title, const std::vector<GestureType>& gestures) {
        if (gestures.empty()) return;
        auto* section = new SettingsListSection(title);
        for (auto gesture : gestures) {
            std::optional<MouseAction> action;
            if (!isPassthrough && configs.contains(*button))
                action = actionField(configs.at(*button), gesture);
            const bool hasOverride = appOverrideConfigs_.contains(*button) &&
                                     actionField(appOverrideConfigs_.at(*button), gesture);
            QString badge;
            if (isPassthrough)
                badge = tr("Passthrough");
            else if (hasOverride)
                badge = tr("App override");
            else if (!configScope_.isGlobal() && action)
                badge = tr("Inherited from Global");
            const QString subtitle = action          ? actionSummary(*action)
                                     : isPassthrough ? tr("Original button behavior")
                                                     : tr("Not Assigned");
            auto* row = new GestureRowButton(
                symbolName(gesture), tr("%1 · %2").arg(*slot, displayName(gesture)), badge, hasOverride,
                subtitle, action.has_value(), isEditingMapping_ && selectedGesture_ == gesture);
            row->setObjectName(QStringLiteral("gestureRow-") + rawValue(gesture));
            if (const auto* setting =
                    action ? std::get_if<MouseAction::SystemSetting>(&action->value) : nullptr)
                if (const auto reason = services_.systemActionUnavailableReason(setting->settingType))
                    row->setWarning(*reason);
            if (action && std::holds_alternative<MouseAction::SiriShortcut>(action->value))
                if (const auto reason = services_.shortcutsUnavailableReason()) row->setWarning(*reason);
            connect(row, &QAbstractButton::clicked, this, [this, gesture] { openGesture(gesture); });
            section->addRow(row);
        }
        list->addWidget(section);
    };
    std::vector<GestureType> presses;
    std::vector<GestureType> drags;
    for (auto gesture : availableGestures(*slot))
        (isDrag(gesture) ? drags : presses).push_back(gesture);
    addSection(tr("BUTTON PRESS"), presses);
    addSection(tr("DIRECTIONAL DRAG"), drags);
    if (*button >= 0) list->addWidget(buildComposedSection(*button));
    column->addWidget(list, 1); // the list scrolls on its own
    return new SettingsContentColumn(header, body);
}

QWidget* MouseView::buildInspector() {
    editorPanel_ = nullptr;
    gestureTestPanel_ = nullptr;
    identificationPanel_ = nullptr;
    if (isIdentifying_ && identificationSession_) return buildIdentificationPanel();
    if (showingGestureTest_) {
        gestureTestPanel_ =
            new MouseGestureTestPanel(services_.gestureTestSources(), [this] { closeGestureTest(); });
        return gestureTestPanel_;
    }
    if (const auto selection = inspectorSelection()) {
        QWidget* editor =
            selection->startsWith(QLatin1String("composed-")) ? buildComposedEditor() : buildEditor();
        if (editor) return editor;
    }
    return buildOverview();
}

QWidget* MouseView::buildOverview() {
    const auto device = selectedDevice();
    const QString name = device ? mouseDisplayName(*device) : tr("Mouse");
    auto* panel = new QWidget();
    panel->setObjectName(QStringLiteral("pointerAndScroll"));
    auto* column = mouseColumn(panel);
    column->addWidget(new SettingsPanelHeader(tr("Pointer & Scroll"), tr("%1 · Live settings").arg(name),
                                              SettingsPanelHeaderStyle::inspector));
    column->addWidget(new HairlineDivider());
    auto* body = new QWidget();
    auto* stack = mouseColumn(body, 15, 18);

    FeelAdjustmentSection::Inputs feel;
    feel.pointerSpeed = devicePointerSpeed_;
    feel.pointerSpeedUnavailable = services_.pointerSpeedUnavailableReason();
    if (device && device->currentDPI && device->dpiRange) {
        feel.dpi = deviceDPI_;
        feel.dpiRange = std::pair{device->dpiRange->low, device->dpiRange->high};
        feel.dpiStep = device->dpiStep;
        feel.dpiDiscrete = device->dpiDiscrete;
    }
    auto* deviceCard = new SettingsCardSection(tr("DEVICE"), name.toUpper());
    deviceCard->addWidget(new SettingsCardRow(new FeelAdjustmentSection(std::move(feel), *this)));
    stack->addWidget(deviceCard);

    MouseEnhancementSection::Inputs scroll;
    scroll.isAppScope = !configScope_.isGlobal();
    scroll.smoothScrollUnavailable = services_.smoothScrollUnavailableReason();
    if (scroll.isAppScope) {
        const auto own = services_.appSmoothScroll(*configScope_.bundleID);
        scroll.hasAppSmoothScrollOverride = own.has_value();
        scroll.appSmoothScrollValue = own.value_or(services_.settings().smoothScroll());
    }
    scroll.onSetAppSmoothScroll = [this](bool on) { setAppSmoothScroll(on); };
    scroll.onResetAppSmoothScroll = [this] { resetAppSmoothScroll(); };
    stack->addWidget(new MouseEnhancementSection(services_.settings(), scroll));

    auto* reset = new SettingsSmallButton(tr("Reset Defaults"), SettingsSmallButtonKind::text, true);
    reset->setObjectName(QStringLiteral("resetDefaults"));
    reset->setSymbol(QStringLiteral("arrow.counterclockwise"));
    connect(reset, &QAbstractButton::clicked, this, &MouseView::resetDefaults);
    stack->addWidget(new SettingsSection(tr("ACTIONS"), SettingsCardTone::standard, nullptr, reset));
    stack->addStretch();

    auto* scrollArea = makeVerticalScroll(body, true);
    column->addWidget(scrollArea, 1);
    return panel;
}

void MouseView::commitDPI(std::int64_t dpi) {
    const auto device = selectedDevice();
    if (!device || dpi < 1) return;
    services_.setDPIIntent(device->id, dpi);
}

void MouseView::setAppSmoothScroll(bool on) {
    if (configScope_.isGlobal()) {
        services_.settings().setSmoothScroll(on);
    } else if (!services_.setAppSmoothScroll(*configScope_.bundleID, on)) {
        alert(tr("Could not save the setting"), tr("The store refused the change; see the log for details."));
    }
    refresh();
}

void MouseView::resetAppSmoothScroll() {
    if (configScope_.isGlobal()) return;
    if (!services_.removeAppSmoothScroll(*configScope_.bundleID))
        alert(tr("Could not save the setting"), tr("The store refused the change; see the log for details."));
    refresh();
}

void MouseView::resetDefaults() {
    // Not the store's first-run defaults: these are the values the reset is documented to give.
    SettingsStore& settings = services_.settings();
    settings.setScrollMinStep(35.0);
    settings.setScrollSpeedGain(2.8);
    settings.setScrollDuration(4.2);
    settings.setReverseScrollVertical(false);
    settings.setReverseScrollHorizontal(false);
    setPointerSpeed(1.0);
    if (const auto device = selectedDevice(); device && device->defaultDPI && *device->defaultDPI >= 1) {
        deviceDPI_ = double(*device->defaultDPI);
        services_.setDPIIntent(device->id, *device->defaultDPI);
    }
    refresh();
}

QWidget* MouseView::buildEditor() {
    const auto button = selectedButtonID();
    const auto device = selectedDevice();
    if (!button || !selectedSlot_ || !device) return nullptr;
    const auto configs = effectiveButtonConfigs();
    ButtonConfigPanel::Inputs inputs;
    inputs.slotName = *selectedSlot_;
    inputs.device = device;
    inputs.gesture = selectedGesture_;
    inputs.isAppScope = !configScope_.isGlobal();
    inputs.isPassthrough = inputs.isAppScope && passthroughButtons_.contains(*button);
    const auto overrides = appOverrideConfigs_;
    const std::int16_t id = *button;
    inputs.hasOverrideForGesture = [overrides, id](GestureType g) {
        return overrides.contains(id) && actionField(overrides.at(id), g).has_value();
    };
    inputs.config = configs.contains(id) ? configs.at(id) : MouseButtonConfig{};
    inputs.onSave = [this](const MouseButtonConfig& config) { saveFromEditor(config); };
    inputs.onCancel = [this] { closeEditor(); };
    if (inputs.isAppScope) inputs.onResetGesture = [this](GestureType g) { resetGesture(g); };
    if (configScope_.isGlobal() && buttonConfigs_.contains(id) &&
        actionField(buttonConfigs_.at(id), selectedGesture_)) {
        inputs.onClearAction = [this] { clearSelectedGesture(); };
        inputs.clearActionTitle = tr("Clear Action");
    }
    inputs.onDraftChanged = [this] {
        if (drafts_.isEditing()) drafts_.setDirty(true);
    };
    inputs.alerts = &services_.alerts();
    auto* panel = new ButtonConfigPanel(inputs, services_);
    editorPanel_ = panel;
    auto* content = new QWidget();
    mouseColumn(content, 15)->addWidget(panel);
    return new InspectorPanel(
        displayName(selectedGesture_), tr("Button press"), [this] { closeEditor(); }, nullptr, content);
}

} // namespace velmora
