#pragma once

#include "core_kit/Scheduler.h"
#include "devices/ButtonIdentificationSession.h"
#include "mouse_config/MouseConfigImporter.h"
#include "ui/mouse/ButtonConfigModel.h"
#include "ui/mouse/ButtonConfigPanel.h"
#include "ui/mouse/FeelAdjustmentSection.h"
#include "ui/mouse/MouseIdentificationPanel.h"
#include "ui/mouse/MouseImportPreviewView.h"
#include "ui/mouse/MouseMappingStore.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace velmora {

class InputMonitoringWarningBanner;
class MouseGestureTestPanel;
class MousePageServices;
class SettingsDraftCoordinator;

// The global configuration, or one application's override of it.
struct ConfigScope {
    std::optional<QString> bundleID; // nothing = global
    bool isGlobal() const { return !bundleID; }
    QString text() const { return bundleID ? QStringLiteral("app:") + *bundleID : QStringLiteral("global"); }
    bool operator==(const ConfigScope&) const = default;
};

// The second input of a composed gesture, in menu order.
enum class ComposedKind { wheelUp, wheelDown, wheelLeft, wheelRight, buttonClick };
QString title(ComposedKind kind);

// The Mouse page: pick a mouse and one of its buttons, open a gesture and bind an action to it, for
// every application or for one. Owns all editing state; the three columns are rebuilt from it.
class MouseView : public QWidget, private FeelAdjustmentWriter {
    Q_OBJECT
public:
    MouseView(MousePageServices& services, SettingsDraftCoordinator& drafts, QWidget* parent = nullptr);
    ~MouseView() override;

    // --- State, as the columns show it.
    std::vector<MouseDevice> devices() const;
    std::optional<MouseDevice> selectedDevice() const;
    const std::optional<QString>& selectedDeviceID() const { return selectedDeviceID_; }
    const std::optional<QString>& selectedSlot() const { return selectedSlot_; }
    GestureType selectedGesture() const { return selectedGesture_; }
    bool isEditingMapping() const { return isEditingMapping_; }
    const ConfigScope& configScope() const { return configScope_; }
    const std::map<std::int16_t, MouseButtonConfig>& buttonConfigs() const { return buttonConfigs_; }
    const std::map<std::int16_t, MouseButtonConfig>& appOverrideConfigs() const {
        return appOverrideConfigs_;
    }
    const std::set<std::int16_t>& passthroughButtons() const { return passthroughButtons_; }
    std::map<std::int16_t, MouseButtonConfig> effectiveButtonConfigs() const;
    std::set<std::int16_t> overriddenButtons() const;
    std::optional<std::int16_t> selectedButtonID() const;
    std::optional<QString> inspectorSelection() const;
    double devicePointerSpeed() const { return devicePointerSpeed_; }
    double deviceDPI() const { return deviceDPI_; }
    bool isDPIEditing() const { return isDPIEditing_; }
    bool isEditingComposed() const { return isEditingComposed_; }
    const std::optional<QString>& selectedComposedKey() const { return selectedComposedKey_; }
    ComposedKind draftComposedKind() const { return draftComposedKind_; }
    std::int16_t draftPrimaryButton() const { return draftPrimaryButton_; }
    // The composed bindings of the scope: the global ones, an application's replacing those of its ids.
    std::vector<ComposedBinding> effectiveComposedMappings() const;
    std::vector<ComposedKind> offeredComposedKinds() const;
    // Untranslated: the English title, for stored names and object names.
    QString primaryEventTitle(const ComposedPrimaryEvent& event, bool translated = true) const;

    // --- What the user does.
    void selectDevice(const QString& id);
    void setSelectedSlot(const std::optional<QString>& slot);
    void setConfigScope(const ConfigScope& scope);
    void openGesture(GestureType gesture);
    // The next editor built takes the keyboard's focus, on its first control.
    void focusEditorWhenBuilt();
    void openComposedEditor(const std::optional<ComposedBinding>& binding, std::int16_t heldButton);
    void setDraftComposedKind(ComposedKind kind);
    void setDraftPrimaryButton(std::int16_t button);
    bool saveComposedMapping(std::int16_t heldButton, const ComposedPrimaryEvent& event,
                             const MouseAction& action);
    void deleteComposedBinding(const ComposedBinding& binding);
    void closeEditor();
    // Forgets the model the user bound the selected mouse to.
    void clearModelBinding();
    // The live gesture test in the inspector, until its close button or an editor replaces it.
    void showGestureTest();
    void closeGestureTest();
    bool isShowingGestureTest() const { return showingGestureTest_; }
    MouseGestureTestPanel* gestureTestPanel() const { return gestureTestPanel_; }
    // Button identification of a mouse without a matched profile (the Identify button and the setup
    // hint); the inspector shows its panel until Done, the idle timeout, a picked model or any action
    // that leaves it.
    void startIdentification();
    void stopIdentification();
    // Done: the learned slots are stored and the panel closes a moment later.
    void finishIdentification();
    bool isIdentifying() const { return isIdentifying_; }
    ButtonIdentificationSession* identificationSession() const { return identificationSession_.get(); }
    int identificationRevision() const { return identificationRevision_; }
    MouseIdentificationPanel* identificationPanel() const { return identificationPanel_; }
    // Whether the selected mouse has stored button-slot rows (identified before).
    bool hasStoredButtonMappings() const;
    void setPassthrough(bool passthrough);
    void setPointerSpeed(double speed) override;
    void commitDPI(std::int64_t dpi) override;
    // The scope's smooth-scroll switch: the global setting, or the application's own switch.
    void setAppSmoothScroll(bool on);
    void resetAppSmoothScroll();
    void resetDefaults();
    void exportConfiguration();
    void importConfiguration();
    void finishImportRead(const QString& path, const std::optional<MouseConfigTransfer::Bundle>& bundle,
                          const QString& error);
    // The preview window's choice; the mouse is the one the preview was made for.
    void commitImport(const MouseConfigImporter::ImportPreview& preview, MouseConfigImporter::Mode mode,
                      const MouseDevice& target, bool confirmedRunnableActions);
    void confirmClearAll();
    // An import is being written off the main thread: the page is disabled and says so, and takes no
    // second import until it has ended.
    bool isImporting() const { return importCommit_ != nullptr; }

    // --- For the views and tests.
    ButtonConfigPanel* editorPanel() const { return editorPanel_; }
    MouseImportPreviewView* importPreview() const { return importPreview_; }
    static QString actionSummary(const MouseAction& action);
    void refresh();

    // The warning strip at the top of the page; visible while the input permissions are missing.
    QWidget* permissionBanner() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void setDPI(double dpi) override { deviceDPI_ = dpi; }
    void setDPIEditing(bool editing) override { isDPIEditing_ = editing; }
    void handleDevicesChange();
    // Shown while the permissions lack, or while a connected mouse is not read directly.
    void updatePermissionBanner();
    void ensureSelectedDevice();
    void handleSelectedDeviceChange();
    void loadAppOverrides();
    void selectInitialGesture();
    bool confirmDiscardDraft();
    void saveFromEditor(const MouseButtonConfig& config);
    void clearSelectedGesture();
    void resetGesture(GestureType gesture);
    void showImportPreview(const MouseConfigImporter::ImportPreview& preview);
    void clearAll(const MouseDevice& device);
    void alert(const QString& title, const QString& message, bool informational = false);
    std::map<QString, std::int16_t> slotMap() const;
    // The application of an application's scope by its name; empty in the global scope.
    QString scopeName();

    QWidget* buildContext();
    QWidget* buildContent();
    QWidget* buildInspector();
    QWidget* buildOverview();
    QWidget* buildEditor();
    QWidget* buildComposedEditor();
    QWidget* buildComposedSection(std::int16_t button);
    std::optional<ComposedBinding> editedComposedBinding() const;
    ComposedPrimaryEvent draftPrimaryEvent() const;
    QWidget* buildIdentificationPanel();
    QWidget* buildPictureOverlay(const MouseDevice& device, QWidget* picture);
    std::vector<QString> identifiedExtraSlots() const;
    void installIdentificationHooks();
    void postIdentificationRedraw();
    void showIdentificationChange();
    void scheduleIdentificationTick();
    void handleIdentificationTick();
    void scheduleIdentificationStop();
    void bindModel(const MouseProfile& profile);
    void persistIdentifiedMappings(const ButtonIdentificationSession::Mappings& learned,
                                   const std::optional<QString>& deviceID);

    MousePageServices& services_;
    SettingsDraftCoordinator& drafts_;
    MouseMappingStore mappings_;
    std::optional<QString> selectedDeviceID_;
    std::optional<QString> selectedSlot_;
    GestureType selectedGesture_ = GestureType::click;
    bool isEditingMapping_ = false;
    ConfigScope configScope_;
    std::map<std::int16_t, MouseButtonConfig> buttonConfigs_;
    std::map<std::int16_t, MouseButtonConfig> appOverrideConfigs_;
    std::set<std::int16_t> passthroughButtons_;
    std::vector<ComposedBinding> globalComposed_;
    std::vector<ComposedBinding> appComposed_;
    bool isEditingComposed_ = false;
    std::optional<QString> selectedComposedKey_;
    ComposedKind draftComposedKind_ = ComposedKind::wheelUp;
    std::int16_t draftPrimaryButton_ = 0;
    double devicePointerSpeed_ = 1.0;
    double deviceDPI_ = 0;
    bool isDPIEditing_ = false;
    std::optional<QString> deviceSnapshot_; // the device list last shown, to skip needless rebuilds
    bool isIdentifying_ = false;
    std::shared_ptr<ButtonIdentificationSession> identificationSession_;
    int identificationRevision_ = 0;
    TimerId identificationIdleTimer_ = 0;
    TimerId identificationStopTimer_ = 0;
    bool identificationRedrawPending_ = false;

    QWidget* root_ = nullptr;
    InputMonitoringWarningBanner* permissionBanner_ = nullptr; // shown while the mice are not read
    QWidget* contextHolder_ = nullptr;
    QWidget* contentHolder_ = nullptr;
    QWidget* inspectorHolder_ = nullptr;
    QWidget* context_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* inspector_ = nullptr;
    QPointer<ButtonConfigPanel> editorPanel_;
    bool focusEditorOnBuild_ = false;
    QPointer<MouseGestureTestPanel> gestureTestPanel_;
    QPointer<MouseIdentificationPanel> identificationPanel_;
    bool showingGestureTest_ = false;
    QPointer<MouseImportPreviewView> importPreview_;
    bool importReading_ = false; // a chosen file is being read off the main thread
    void onNextTurn(std::function<void()> work);
    struct ImportCommit;
    std::shared_ptr<ImportCommit> importCommit_; // the import being written off the main thread
    void setImporting(std::shared_ptr<ImportCommit> commit);
    // What the page does once the import's transaction ended; `showOutcome` false when the page is going.
    void finishImportCommit(bool showOutcome);
};

} // namespace velmora
