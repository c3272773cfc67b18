// The Mouse page's columns: the device context, the button content, the inspector and its editors.
#include "ui/mouse/MouseView.h"

#include "actions/AppGestureOverrideStore.h"
#include "core/AppLog.h"
#include "core/SettingsStore.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/MouseProfileSlots.h"
#include "mouse_config/MouseConfigTransfer.h"
#include "platform/AlertPresenter.h"
#include "ui/kit/ApplicationChooserField.h"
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
#include "ui/mouse/MouseViewParts.h"
#include "ui/settings/MouseButtonNames.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsWindow.h"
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

// Brings the three columns in line with the view's current state. The columns are rebuilt from
// scratch, not patched, so a callback that changes the selection, the scope or a mapping has its
// effect shown by the next call here. The exception is the inspector during an identification run,
// which is only synced.
void MouseView::refresh() {
    if (devices().empty()) {
        // These widgets sit inside the tree that the empty state is about to replace, so the
        // pointers are dropped first. The null contextHolder_ also tells a later refresh, once a
        // mouse is back, that the workspace must be built again.
        contextHolder_ = contentHolder_ = inspectorHolder_ = nullptr;
        context_ = content_ = inspector_ = nullptr;
        editorPanel_ = nullptr;
        // No mouse in the list may mean none can be read: then that, and its step, is the truth.
        const QString missing =
            services_.inputPermissionsGranted() ? QString() : services_.mouseAccessMissing();
        // An empty reason selects the plain "No Mouse Connected" wording. That covers both granted
        // permissions and a denied permission for which the service gives no text.
        auto* empty = new SettingsEmptyState(
            QStringLiteral("computermouse"),
            missing.isEmpty() ? tr("No Mouse Connected") : tr("Velmora Cannot Read the Mice"),
            missing.isEmpty() ? tr("Connect a mouse to configure settings") : missing,
            SettingsEmptyState::Style::page);
        empty->setObjectName(QStringLiteral("noMouse"));
        replaceColumnView(root_, this, empty);
        return;
    }
    // The three holders are made once and then stay, while later refreshes swap only what is
    // inside them. The workspace layout around them therefore survives a change of selection or
    // scope.
    if (!contextHolder_) {
        contextHolder_ = new QWidget();
        contentHolder_ = new QWidget();
        inspectorHolder_ = new QWidget();
        for (QWidget* holder : {contextHolder_, contentHolder_, inspectorHolder_})
            mouseColumn(holder);
        // The new holders are empty, so no earlier column may be taken for their content. A null
        // inspector_ also makes the identification test below fail, which forces the inspector to
        // be built into its new holder.
        context_ = content_ = inspector_ = nullptr;
        replaceColumnView(root_, this,
                          new SettingsWorkspaceLayout(contextHolder_, contentHolder_, inspectorHolder_));
    }
    replaceColumnView(context_, contextHolder_, buildContext());
    replaceColumnView(content_, contentHolder_, buildContent());
    // A running identification keeps its panel: its capture zone has reported where it is.
    if (isIdentifying_ && identificationPanel_ && inspector_ == identificationPanel_)
        identificationPanel_->sync();
    else
        replaceColumnView(inspector_, inspectorHolder_, buildInspector());
    // The request is used up only when this refresh has really produced an editor. If the
    // inspector shows something else, the flag stays set and waits for a later refresh.
    if (focusEditorOnBuild_ && editorPanel_) {
        // Cleared before the call is queued, so focus moves once and later refreshes leave it
        // where the user put it.
        focusEditorOnBuild_ = false;
        // Once the new editor is shown (queued by its layout), as Tab would: the ring shows there.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because another refresh may run before the queued call and
                // buildInspector resets this pointer. If the view itself is destroyed first, Qt
                // drops the call, as the view is its context object.
                if (!editorPanel_) return;
                if (QWidget* first = SettingsWindow::firstControl(editorPanel_))
                    first->setFocus(Qt::TabFocusReason);
            },
            Qt::QueuedConnection);
    }
}

void MouseView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Leaving the page leaves the identification panel, which always ends the run.
    if (isIdentifying_) {
        // The run must end before the refresh: while isIdentifying_ is set, refresh would keep and
        // sync the identification panel instead of building another inspector.
        stopIdentification();
        refresh();
    }
}

// Builds the left column: the device list first and, when a device is selected, its picture with
// the button markers, the transfer buttons and the destructive card. Selection and marker states
// are fixed at construction, so they are as old as the last refresh.
QWidget* MouseView::buildContext() {
    auto* panel = new QWidget();
    auto* column = mouseColumn(panel, 16, 14);
    column->addWidget(new SettingsCategorySidebarHeader(tr("Mouse"), tr("Buttons, gestures and pointer")));

    auto* list = new SettingsCardSection(tr("DEVICES"));
    for (const auto& device : devices()) {
        // The id is copied into the callback because the loop's reference to the device is gone by
        // the time the row is clicked.
        auto* row = new SettingsCategoryNavigationRow(mouseDisplayName(device), device.deviceName,
                                                      device.id == selectedDeviceID_,
                                                      [this, id = device.id] { selectDevice(id); });
        row->setObjectName(QStringLiteral("device-") + device.id);
        list->addWidget(row);
    }
    column->addWidget(list);

    // Without a selected device the column ends after the list, since everything below needs a
    // device to describe or act on.
    if (const auto device = selectedDevice()) {
        MouseDeviceRepository repository(services_.context());
        const auto layout = MouseProfileSlots::slotLayout(&*device, repository);
        // Effective configurations can include what an application inherits from Global, while the
        // overridden set marks the buttons with settings of their own. A marker can thus be
        // configured without being overridden.
        const auto configs = effectiveButtonConfigs();
        const auto overridden = overriddenButtons();
        std::vector<VirtualMouseView::Slot> chips;
        const auto learnedExtras = identifiedExtraSlots();
        for (const auto& slot : layout.slotNames) {
            // Learned slots are added by the second loop, so without this skip a slot present in
            // both lists would get two markers.
            if (std::find(learnedExtras.begin(), learnedExtras.end(), slot) != learnedExtras.end()) continue;
            // The lookup throws for an unknown name, so the layout must hold an id for each entry
            // in slotNames.
            const std::int16_t id = layout.buttonIDsBySlot.at(slot);
            VirtualMouseView::Slot chip;
            chip.code = slot;
            chip.isConfigured = configs.contains(id) && configs.at(id).isConfigured();
            chip.isConfigurable = layout.configurableButtonIDs.contains(id);
            chip.isOverridden = overridden.contains(id);
            // Positions come from the device profile alone. With no profile, or no matching button
            // that has a position, the marker keeps its default position. There is no early exit,
            // so the last match with a position wins.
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
            // A slot name may yield no number. The tests below then stop before reading it, and
            // the marker still appears, neither configured nor overridden.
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
        // The title reflects the import state at the moment of building, so a rebuild during an
        // import still shows "Importing…" on the new button.
        auto* importButton = new SettingsSmallButton(isImporting() ? tr("Importing…") : tr("Import"),
                                                     SettingsSmallButtonKind::secondary, true);
        importButton->setObjectName(QStringLiteral("importButton"));
        importButton->setReservedTitles({tr("Import"), tr("Importing…")});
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
    // Takes up the spare height, so the cards stay together at the top when the column is taller
    // than its content.
    column->addStretch();
    return makeVerticalScroll(panel, true, tr("Mouse"));
}

// Builds the middle column in one of three forms: the prompt to pick a button, that prompt below a
// read failure, or the gesture list for the selected button, also with the failure above it if
// there is one.
QWidget* MouseView::buildContent() {
    const auto button = selectedButtonID();
    // The slot counts only if it resolves to a button id. Past the early returns below both are
    // therefore set, which is what makes the later uses of *button and *slot valid.
    const std::optional<QString> slot = button ? selectedSlot_ : std::nullopt;
    auto* header = new SettingsPanelHeader(slot ? mouseButtonDisplayName(*slot) : tr("Mouse Mappings"),
                                           tr("Gestures and actions"), SettingsPanelHeaderStyle::primary);
    // A store that cannot be read shows no mappings: the column says why instead of looking empty.
    const auto failure = mappings_.readFailure(!configScope_.isGlobal());
    auto* empty = slot ? nullptr
                       : new SettingsEmptyState(QStringLiteral("computermouse"), tr("Select a Mouse Button"),
                                                tr("Choose a marker in the device panel to view all "
                                                   "available gestures."),
                                                SettingsEmptyState::Style::page);
    // The prompt can fill the column directly when there is nothing to report. With a failure it
    // goes into a body instead, so that the note can stand above it.
    if (empty && !failure) return new SettingsContentColumn(header, empty);
    auto* body = new QWidget();
    auto* column = mouseColumn(body, 0, 8);
    if (failure) {
        auto* note = new ThemedLabel(tr("The stored mappings could not be read: %1").arg(*failure),
                                     FontRole::detail, SystemColor::red);
        note->setObjectName(QStringLiteral("mappingsReadFailure"));
        note->setWrapping();
        note->setContentsMargins(15, 10, 15, 0);
        column->addWidget(note);
    }
    if (empty) {
        column->addWidget(empty, 1);
        return new SettingsContentColumn(header, body);
    }

    // Scope: Global or one application, and that application's passthrough switch.
    auto* scopeRow = new QWidget();
    auto* scopeLayout = new QHBoxLayout(scopeRow);
    scopeLayout->setContentsMargins(15, 10, 15, 0);
    auto* scopeMenu = new QMenu();
    // A scope without a bundleID is Global, so an empty scope is what this entry selects. The
    // application entries set the bundleID, and code that reads it checks for Global first.
    connect(scopeMenu->addAction(tr("Global")), &QAction::triggered, this, [this] { setConfigScope({}); });
    std::vector<ScopeApplication> applications = services_.scopeApplications();
    ApplicationChooserField::addChoices(
        scopeMenu, applications, [this](const ApplicationChoice& app) { setConfigScope({app.bundleID}); });
    const QString scopeTitle = configScope_.bundleID
                                   ? applicationChoiceFor(applications, *configScope_.bundleID).name
                                   : tr("Global");
    auto* scopeField = new SettingsMenuField(scopeTitle, tr("Scope"), false, scopeMenu);
    scopeField->setObjectName(QStringLiteral("scopeField"));
    scopeLayout->addWidget(scopeField, 1);
    if (!configScope_.isGlobal()) {
        auto* passthrough = new QCheckBox(tr("Passthrough"));
        passthrough->setObjectName(QStringLiteral("passthroughToggle"));
        passthrough->setFont(SettingsFont::font(FontRole::detail));
        // Set before the signal is connected, so showing the stored state does not call
        // setPassthrough and write it back as if the user had clicked.
        passthrough->setChecked(passthroughButtons_.contains(*button));
        connect(passthrough, &QCheckBox::toggled, this, &MouseView::setPassthrough);
        scopeLayout->addWidget(passthrough);
    }
    column->addWidget(scopeRow);

    const auto configs = effectiveButtonConfigs();
    // Passthrough counts only in an application scope. The flag is worked out once here, so all
    // rows of the list agree on it.
    const bool isPassthrough = !configScope_.isGlobal() && passthroughButtons_.contains(*button);
    auto* list = new SettingsList();
    // Adds one titled group, or nothing when the slot offers no gesture of that kind. The
    // reference captures are fine because the lambda is called only inside this method; the
    // callbacks made within it copy what they need.
    auto addSection = [&](const QString& title, const std::vector<GestureType>& gestures) {
        if (gestures.empty()) return;
        auto* section = new SettingsListSection(title);
        for (auto gesture : gestures) {
            // Stays empty under passthrough even if an action is stored, so the row describes the
            // original button behavior instead of an action that does not apply.
            std::optional<MouseAction> action;
            if (!isPassthrough && configs.contains(*button))
                action = actionField(configs.at(*button), gesture);
            // This test does not look at the scope, so it relies on appOverrideConfigs_ having no
            // entry for the button while the scope is Global.
            const bool hasOverride = appOverrideConfigs_.contains(*button) &&
                                     actionField(appOverrideConfigs_.at(*button), gesture);
            QString badge;
            // The order decides which badge wins. With an application selected, an action found
            // only in Global reads "Inherited from Global"; an own action for the gesture changes
            // that to "App override"; switching passthrough on gives "Passthrough" even if the
            // override is still stored.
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
            // The pointer reaches into the local action, which lives until the end of this pass.
            // An action holds one kind at a time, so at most one of the two warning checks applies
            // to a row.
            if (const auto* setting =
                    action ? std::get_if<MouseAction::SystemSetting>(&action->value) : nullptr)
                if (const auto reason = services_.systemActionUnavailableReason(setting->settingType))
                    row->setWarning(*reason);
            if (action && std::holds_alternative<MouseAction::SiriShortcut>(action->value))
                if (const auto reason = services_.shortcutsUnavailableReason()) row->setWarning(*reason);
            connect(row, &QAbstractButton::clicked, this, [this, gesture] { openGesture(gesture); });
            // Opening a row from the keyboard also asks for focus in the editor, which refresh
            // grants after the editor is built. A mouse click alone does not make that request.
            connect(row, &GestureRowButton::openedFromKeyboard, this, &MouseView::focusEditorWhenBuilt);
            section->addRow(row);
        }
        list->addWidget(section);
    };
    // Splitting into two lists keeps the order of availableGestures within each group.
    std::vector<GestureType> presses;
    std::vector<GestureType> drags;
    for (auto gesture : availableGestures(*slot))
        (isDrag(gesture) ? drags : presses).push_back(gesture);
    addSection(tr("BUTTON PRESS"), presses);
    addSection(tr("DIRECTIONAL DRAG"), drags);
    // Buttons with a negative id get no composed section.
    if (*button >= 0) list->addWidget(buildComposedSection(*button));
    column->addWidget(list, 1); // the list scrolls on its own
    return new SettingsContentColumn(header, body);
}

// Picks the inspector by priority: a running identification, then the gesture test, then the
// editor for the current selection, and the overview when none of these applies.
QWidget* MouseView::buildInspector() {
    // All three are cleared first because the panels they point to are about to be replaced.
    // Afterwards a set pointer means that panel was built this time, which refresh relies on
    // before it moves focus.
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
        // The prefix of the selection key tells the two editors apart. Either builder may return
        // null when its selection no longer resolves, and the overview then takes its place.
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
    // The DPI control needs both a current value and a range from the device; otherwise these
    // inputs keep their defaults. The current value serves only as a test here, and the number
    // shown is deviceDPI_, the view's own copy.
    if (device && device->currentDPI && device->dpiRange) {
        feel.dpi = deviceDPI_;
        feel.dpiRange = std::pair{device->dpiRange->low, device->dpiRange->high};
        feel.dpiStep = device->dpiStep;
        feel.dpiDiscrete = device->dpiDiscrete;
    }
    auto* deviceCard = new SettingsCardSection(tr("DEVICE"), name.toUpper());
    // The section receives this view by reference for its callbacks, so it must not outlive the
    // view.
    deviceCard->addWidget(new SettingsCardRow(new FeelAdjustmentSection(std::move(feel), *this)));
    stack->addWidget(deviceCard);

    MouseEnhancementSection::Inputs scroll;
    scroll.isAppScope = !configScope_.isGlobal();
    scroll.smoothScrollUnavailable = services_.smoothScrollUnavailableReason();
    if (scroll.isAppScope) {
        // Reading the bundleID is valid because the scope was just found not to be Global. If the
        // application has no value of its own, the Global one is shown: with Global on and nothing
        // stored, the switch is on but not marked as an override.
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

    auto* scrollArea = makeVerticalScroll(body, true, tr("Pointer & Scroll"));
    column->addWidget(scrollArea, 1);
    return panel;
}

// Passes a chosen DPI on for the selected device. Values below 1 and calls without a device are
// ignored. Neither deviceDPI_ nor the columns are updated here.
void MouseView::commitDPI(std::int64_t dpi) {
    const auto device = selectedDevice();
    if (!device || dpi < 1) return;
    services_.setDPIIntent(device->id, dpi);
}

// Writes to the shared settings under Global and to the application's own entry otherwise. The
// refresh follows a failed write too, so the switch goes back to what is really stored.
void MouseView::setAppSmoothScroll(bool on) {
    if (configScope_.isGlobal()) {
        services_.settings().setSmoothScroll(on);
    } else if (!services_.setAppSmoothScroll(*configScope_.bundleID, on)) {
        alert(tr("Could not save the setting"), tr("The store refused the change; see the log for details."));
    }
    refresh();
}

void MouseView::resetAppSmoothScroll() {
    // Global has no override to remove. For an application, removal makes the overview fall back
    // to the Global value.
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
    // Goes through the view's own setter, unlike the scroll values above, which are written
    // straight to the settings store.
    setPointerSpeed(1.0);
    // The DPI is reset only when the device names a default of at least 1; otherwise it stays as
    // it is. A default of 1600 sets deviceDPI_ to 1600.0 and sends 1600 for this device.
    if (const auto device = selectedDevice(); device && device->defaultDPI && *device->defaultDPI >= 1) {
        // Updated before the refresh below, because the rebuilt overview takes its DPI from this
        // field.
        deviceDPI_ = double(*device->defaultDPI);
        services_.setDPIIntent(device->id, *device->defaultDPI);
    }
    refresh();
}

// Builds the gesture editor from a snapshot of the current state, or returns null when button,
// slot or device is missing, so that the caller shows the overview. Changes come back only through
// the callbacks set here.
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
    inputs.scopeName = scopeName();
    inputs.isPassthrough = inputs.isAppScope && passthroughButtons_.contains(*button);
    // The callback keeps its own copy of the overrides, so its answers match the state the editor
    // was opened with even if the view's map changes meanwhile.
    const auto overrides = appOverrideConfigs_;
    const std::int16_t id = *button;
    inputs.hasOverrideForGesture = [overrides, id](GestureType g) {
        return overrides.contains(id) && actionField(overrides.at(id), g).has_value();
    };
    // A button with nothing stored starts from a default configuration, so the editor also serves
    // for a first assignment.
    inputs.config = configs.contains(id) ? configs.at(id) : MouseButtonConfig{};
    inputs.onSave = [this](const MouseButtonConfig& config) { saveFromEditor(config); };
    inputs.onCancel = [this] { closeEditor(); };
    // Resetting to the inherited action makes sense only for an application, while clearing below
    // is offered only under Global and only if the gesture has a stored action. The two are never
    // offered together.
    if (inputs.isAppScope) inputs.onResetGesture = [this](GestureType g) { resetGesture(g); };
    if (configScope_.isGlobal() && buttonConfigs_.contains(id) &&
        actionField(buttonConfigs_.at(id), selectedGesture_)) {
        inputs.onClearAction = [this] { clearSelectedGesture(); };
        inputs.clearActionTitle = tr("Clear Action");
    }
    // Edits mark the draft as dirty only while an editing session is open, so a change reported
    // outside one leaves no unsaved state behind.
    inputs.onDraftChanged = [this] {
        if (drafts_.isEditing()) drafts_.setDirty(true);
    };
    // A plain pointer into the services, which must therefore outlive the panel.
    inputs.alerts = &services_.alerts();
    auto* panel = new ButtonConfigPanel(inputs, services_);
    // Points to the panel itself and not to the InspectorPanel around it, so the focus search in
    // refresh starts among the editor's controls and not in the surrounding header.
    editorPanel_ = panel;
    auto* content = new QWidget();
    mouseColumn(content, 15)->addWidget(panel);
    return new InspectorPanel(
        displayName(selectedGesture_), tr("Button press"), [this] { closeEditor(); }, nullptr, content);
}

} // namespace velmora
