/*
 * Holds the mouse page's selection and editing state and turns user actions and device changes
 * into store writes and rebuilt columns. The methods that change the selection or scope drop the
 * draft, change the state, reload what depends on it through mappings_ and then call refresh().
 * The selected mouse is kept as an id and looked up in the connected devices on each use, so a
 * lookup can come back empty and callers have to check. Global mappings and one application's
 * overrides are kept apart and merged only when effectiveButtonConfigs() is asked. When the store
 * refuses an editor's save, the affected state is read back and the editor stays open.
 */
#include "ui/mouse/MouseView.h"

#include "ui/mouse/MouseViewParts.h"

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

MouseView::MouseView(MousePageServices& services, SettingsDraftCoordinator& drafts, QWidget* parent)
    : QWidget(parent), services_(services), drafts_(drafts),
      mappings_(services.context(), services.dispatcher(), services.overrides()) {
    setObjectName(QStringLiteral("mousePage"));
    mouseColumn(this)->addWidget(permissionBanner_ = new InputMonitoringWarningBanner());
    permissionBanner_->setObjectName(QStringLiteral("permissionBanner"));
    updatePermissionBanner();
    connect(&services_, &MousePageServices::permissionsChanged, this, [this] {
        updatePermissionBanner();
        // With no mouse listed the banner is hidden and the empty state speaks of the permissions,
        // so the columns must be rebuilt to follow the change.
        if (devices().empty()) refresh();
    });
    connect(&services_, &MousePageServices::devicesChanged, this, &MouseView::handleDevicesChange);
    // Qt runs the slots of one signal in the order they were connected, so the banner is updated
    // after the selection has settled.
    connect(&services_, &MousePageServices::devicesChanged, this, &MouseView::updatePermissionBanner);
    ensureSelectedDevice();
    // With nothing selected yet, ensureSelectedDevice() only picks the id. This call loads that
    // mouse's mappings and builds the first columns, also when no mouse is connected.
    handleSelectedDeviceChange();
}

QWidget* MouseView::permissionBanner() const {
    return permissionBanner_;
}

void MouseView::updatePermissionBanner() {
    const QString missing = services_.mouseAccessMissing();
    permissionBanner_->setDetail(missing);
    // Without a mouse in the list the page's empty state says it in full.
    permissionBanner_->setVisible(!devices().empty() &&
                                  (!services_.inputPermissionsGranted() || !missing.isEmpty()));
}

MouseView::~MouseView() {
    stopIdentification(); // the program's hooks must not outlive the page
    finishImportCommit(false);
    // The QPointer turns null once the preview has been destroyed elsewhere, so it cannot be
    // deleted twice.
    if (importPreview_) delete importPreview_.data();
}

std::vector<MouseDevice> MouseView::devices() const {
    std::vector<MouseDevice> listed;
    // Filtered anew on each call, so there is no copy to keep in step with the services. Built-in
    // devices are left out, and an empty result means that the page has no mouse to show.
    for (const auto& device : services_.connectedDevices())
        if (!mouseIsBuiltIn(device)) listed.push_back(device);
    return listed;
}

std::optional<MouseDevice> MouseView::selectedDevice() const {
    // An empty result has two causes: nothing is selected, or the selected id is no longer listed.
    // ensureSelectedDevice() relies on the second to notice that the mouse has gone.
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
    // Empty when no slot is chosen, when the mouse is gone (slotMap() is then empty) or when the
    // mouse has no button for the slot. A value therefore also proves that selectedSlot_ is set.
    if (!selectedSlot_) return std::nullopt;
    const auto slotIDs = slotMap();
    const auto it = slotIDs.find(*selectedSlot_);
    if (it == slotIDs.end()) return std::nullopt;
    return it->second;
}

std::map<std::int16_t, MouseButtonConfig> MouseView::effectiveButtonConfigs() const {
    if (configScope_.isGlobal()) return buttonConfigs_;
    // Starts from the global mappings and lays the application's actions over them. A gesture the
    // application leaves unset keeps its global action.
    auto result = buttonConfigs_;
    for (const auto& [button, app] : appOverrideConfigs_) {
        MouseButtonConfig base =
            buttonConfigs_.contains(button) ? buttonConfigs_.at(button) : MouseButtonConfig{};
        for (auto gesture : allGestureTypes) {
            const auto& action = actionField(app, gesture);
            if (!action) continue;
            actionField(base, gesture) = action;
            // Holding a modifier and the other gestures exclude each other on one button. With a
            // global click and an application's hold only the hold is left; with a global hold and
            // an application's click the hold goes. Should an application have both, the one later
            // in allGestureTypes wins.
            if (gesture == GestureType::modifierHold) {
                for (auto other : allGestureTypes)
                    if (other != GestureType::modifierHold) actionField(base, other).reset();
            } else {
                base.modifierHoldAction.reset();
            }
        }
        // Written even when the application's config has no action, so a button's presence in the
        // result does not prove that it is configured.
        result[button] = base;
    }
    return result;
}

std::set<std::int16_t> MouseView::overriddenButtons() const {
    if (configScope_.isGlobal()) return {};
    // Letting a button through counts as an override although it has no action; a stored config
    // counts only when it is configured.
    std::set<std::int16_t> buttons = passthroughButtons_;
    for (const auto& [button, config] : appOverrideConfigs_)
        if (config.isConfigured()) buttons.insert(button);
    return buttons;
}

std::optional<QString> MouseView::inspectorSelection() const {
    // The first match wins, so identification hides the gesture test, and the test hides an open
    // editor. A method that wants to show something further down has to clear the states above it.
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
    // An action type without a line here still compiles and gives an empty string, so a new type
    // needs its own line to show a text.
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
            // The action is named by the picker's own title, so the summary and the picker use the
            // same words.
            if constexpr (std::is_same_v<V, MouseAction::ScrollWheelMode>)
                return ButtonConfigPanel::pickerTitle(PickerTag::plain(PickerTag::Kind::scrollWheelMode));
            return QString();
        },
        action.value);
}

// --- State changes.

bool MouseView::confirmDiscardDraft() {
    // Ends the draft at once without asking the user; the result is true in every case. Unsaved
    // input is gone after this call, so a method that must keep it has to return first.
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    return true;
}

void MouseView::handleDevicesChange() {
    // Kept because ensureSelectedDevice() may move the selection, and only an unchanged mouse may
    // keep its running DPI drag.
    const auto before = selectedDeviceID_;
    ensureSelectedDevice();
    if (isDPIEditing_ && selectedDeviceID_ == before && contextHolder_) {
        // The DPI being dragged is the user's: the slider stays under the pointer, the rest follows.
        replaceColumnView(context_, contextHolder_, buildContext());
        // The inspector is the one column left alone here; a full refresh() would rebuild it as
        // well.
        replaceColumnView(content_, contentHolder_, buildContent());
        return;
    }
    // A mouse that reports no DPI at the moment keeps the value last shown.
    if (const auto device = selectedDevice(); device && device->currentDPI)
        deviceDPI_ = double(*device->currentDPI);
    refresh();
}

void MouseView::ensureSelectedDevice() {
    const auto listed = devices();
    // With nothing selected the first listed mouse is taken, and a selected mouse that is still
    // listed is left alone. Only one that has gone runs the steps below, which move on to the
    // first remaining mouse or to none.
    if (!selectedDeviceID_) {
        if (!listed.empty()) selectedDeviceID_ = listed.front().id;
        return;
    }
    if (selectedDevice()) return;
    // The identification and the draft belong to the mouse that has gone, so both end before the
    // id changes.
    stopIdentification();
    confirmDiscardDraft();
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    selectedDeviceID_ = listed.empty() ? std::nullopt : std::optional<QString>(listed.front().id);
    // Slots are resolved per mouse, so the old choice is not carried over to the next one.
    selectedSlot_.reset();
    handleSelectedDeviceChange();
}

void MouseView::handleSelectedDeviceChange() {
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    // Everything that belongs to one mouse is reset first. Without a device the page then shows no
    // mappings, a speed of 1.0 and a DPI of 0 instead of the previous mouse's values.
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
            // A stored speed that is not finite or lies outside the importer's limits leaves
            // devicePointerSpeed_ at the 1.0 set above. The record itself is not rewritten here.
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
    // The scope outlives a change of mouse, so the same application's overrides are now read for
    // the new one.
    loadAppOverrides();
    refresh();
}

void MouseView::loadAppOverrides() {
    // Cleared before the checks, so the global scope or a missing mouse leaves all three empty.
    // The scope check also guards bundleID, which has no value in the global scope.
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
    // Picking the current mouse again must not cost the user the draft or the chosen slot.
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
    // Uses the new slot, so it has to follow the assignment. With no slot it closes the editors
    // and falls back to click.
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
    // The first available gesture with a global action is preselected, whatever the scope: if only
    // a hold is bound, the hold is chosen, and with nothing bound it stays click. The slot has a
    // value here, since a button was found for it.
    for (auto gesture : availableGestures(*selectedSlot_))
        if (actionField(it->second, gesture)) {
            selectedGesture_ = gesture;
            return;
        }
}

QString MouseView::scopeName() {
    if (configScope_.isGlobal()) return {};
    return applicationChoiceFor(services_.scopeApplications(), *configScope_.bundleID).name;
}

void MouseView::setConfigScope(const ConfigScope& scope) {
    if (scope == configScope_) return;
    confirmDiscardDraft();
    configScope_ = scope;
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    // Reads configScope_, so it must come after the assignment. The slot and the gesture stay
    // selected; only the editors close, as their contents belonged to the old scope.
    loadAppOverrides();
    refresh();
}

void MouseView::openGesture(GestureType gesture) {
    // Opening the gesture that is already being edited keeps the draft; going on would discard the
    // input and rebuild the editor.
    if (isEditingMapping_ && selectedGesture_ == gesture) return;
    confirmDiscardDraft();
    stopIdentification();
    selectedGesture_ = gesture;
    showingGestureTest_ = false;
    isEditingMapping_ = true;
    isEditingComposed_ = false;
    // Must come after confirmDiscardDraft(), which ends editing. The new draft starts clean and
    // becomes dirty only through later input.
    drafts_.setEditing(true);
    drafts_.setDirty(false);
    refresh();
}

void MouseView::focusEditorWhenBuilt() {
    // Only sets a flag, so it has to be called before the refresh() that builds the editor.
    focusEditorOnBuild_ = true;
}

void MouseView::clearModelBinding() {
    confirmDiscardDraft();
    if (const auto device = selectedDevice()) {
        services_.clearManualBinding(device->id); // the mouse comes back with the profile it resolves to
        // Moves the selection on if the mouse is no longer listed under its old id once the
        // binding is cleared.
        ensureSelectedDevice();
    }
    stopIdentification();
    refresh();
}

void MouseView::showGestureTest() {
    confirmDiscardDraft();
    // inspectorSelection() ranks identification above the test, so it has to end for the test to
    // appear.
    stopIdentification();
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    // A test already on show is not rebuilt, so its panel goes on undisturbed.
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
    // The global scope stores the button's whole config, an application's scope only the selected
    // gesture of it. Without a mouse, button or slot nothing is stored and the editor just closes.
    if (device && button && selectedSlot_) {
        if (configScope_.isGlobal()) {
            const MouseButtonConfig previous =
                buttonConfigs_.contains(*button) ? buttonConfigs_[*button] : MouseButtonConfig{};
            if (mappings_.persistButtonConfig(*device, *button, *selectedSlot_, config)) {
                // The map is changed only after the store has accepted the config. A config with
                // no action left removes the entry, so clearing a button's last gesture leaves
                // nothing behind.
                if (config.isConfigured())
                    buttonConfigs_[*button] = config;
                else
                    buttonConfigs_.erase(*button);
            } else {
                // Reads the stored mappings back, so that the page shows what the store holds and
                // not what was refused.
                buttonConfigs_ = mappings_.loadButtonConfigs(*device);
                alert(tr("Could not save the mapping"), tr("The store refused the change; the previous "
                                                           "mapping is kept. See the log for details."));
                return; // the editor stays open with the user's input
            }
        } else {
            // Taken from the state before the save: it tells the store that the application
            // already has a hold on this button. The contains() check comes first because
            // operator[] would add an empty entry.
            const bool replacesHold = appOverrideConfigs_.contains(*button) &&
                                      appOverrideConfigs_[*button].modifierHoldAction.has_value();
            if (!mappings_.saveAppGestureOverride(*device, *configScope_.bundleID, *button, selectedGesture_,
                                                  config, replacesHold)) {
                loadAppOverrides();
                alert(tr("Could not save the mapping"), tr("The store refused the change; the previous "
                                                           "mapping is kept. See the log for details."));
                return;
            }
            // Read back from the store instead of patched, so the page's copies follow what the
            // save really left there.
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
        // Works on a copy, so buttonConfigs_ keeps the action until the store has accepted the
        // change. saveFromEditor() then also closes the editor, refreshes the page and reports a
        // refusal.
        MouseButtonConfig config =
            buttonConfigs_.contains(*button) ? buttonConfigs_[*button] : MouseButtonConfig{};
        actionField(config, selectedGesture_).reset();
        saveFromEditor(config);
        return;
    }
    // Removing the override does not unbind the gesture for the application:
    // effectiveButtonConfigs() then lets the global action through again.
    resetGesture(selectedGesture_);
    isEditingMapping_ = false;
    refresh();
}

void MouseView::resetGesture(GestureType gesture) {
    drafts_.setEditing(false);
    drafts_.setDirty(false);
    const auto device = selectedDevice();
    const auto button = selectedButtonID();
    // The global scope has no override to remove. The columns are not rebuilt here; the caller
    // calls refresh() after it.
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
    // The override store is loaded again first, and then the page's own copies are read through
    // mappings_, so that they include the change just made.
    services_.overrides().load();
    isEditingMapping_ = false;
    loadAppOverrides();
    refresh();
}

void MouseView::setPointerSpeed(double speed) {
    const auto device = selectedDevice();
    if (!device) return;
    // Set before the store is asked, so the page holds the chosen speed even if saving fails.
    devicePointerSpeed_ = speed;
    MouseDeviceRepository repository(services_.context());
    // The speed is stored under the mouse's logical id, so its record is made sure of first.
    repository.ensureDevice(device->logicalDeviceID, device->storedIDs(), device->vendorID, device->productID,
                            device->serialNumber, device->deviceName);
    // The speed is applied only once it has been stored.
    if (repository.setPointerSpeed(speed, device->logicalDeviceID)) services_.applyPointerSpeed();
}

// --- Transfer and reset.

} // namespace velmora
