#include "core/AppLog.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/MouseProfileSlots.h"
#include "ui/mouse/MouseIdentificationPanel.h"
#include "ui/mouse/MousePageServices.h"
#include "ui/mouse/MouseView.h"
#include "ui/settings/MouseButtonNames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>

#include <utility>

namespace velmora {

namespace {

constexpr double identificationTickSeconds = 1.0;
constexpr double identificationCloseDelaySeconds = 1.2; // the finished state stays readable this long

} // namespace

bool MouseView::hasStoredButtonMappings() const {
    const auto device = selectedDevice();
    if (!device) return false;
    return !MouseDeviceRepository(services_.context()).loadMappings(device->logicalDeviceID).empty();
}

void MouseView::startIdentification() {
    const auto device = selectedDevice();
    // Without a mouse nothing could be bound or stored.
    if (isIdentifying_ || !device || !MouseProfileSlots::isProfileMissing(&*device)) return;
    confirmDiscardDraft();
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    showingGestureTest_ = false;
    MousePageServices& services = services_;
    identificationSession_ = std::make_shared<ButtonIdentificationSession>(
        services.profileDatabase(), [](std::int16_t number) { return mouseButtonCode(number); },
        services.clock(), [&services] { return services.pointerLocation(); });
    // Until the capture zone reports where it is on screen, no press counts.
    identificationSession_->setCaptureFrame(QRectF());
    // The learned slotIDs are stored at once (a later turn could find the page gone and drop the
    // result the panel calls applied), for the mouse that was selected when it began.
    const std::optional<QString> deviceID = device->id;
    identificationSession_->setOnPersistMappings(
        [this, deviceID](const ButtonIdentificationSession::Mappings& learned) {
            persistIdentifiedMappings(learned, deviceID);
        });
    isIdentifying_ = true;
    installIdentificationHooks();
    scheduleIdentificationTick();
    refresh();
}

void MouseView::stopIdentification() {
    if (identificationSession_ &&
        identificationSession_->state() == ButtonIdentificationSession::State::listening)
        identificationSession_->cancel();
    const bool wasIdentifying = isIdentifying_;
    identificationSession_.reset();
    isIdentifying_ = false;
    // The program is touched only when there is something to undo (the page's destructor calls this).
    for (TimerId* timer : {&identificationIdleTimer_, &identificationStopTimer_})
        if (*timer) services_.scheduler().cancel(std::exchange(*timer, 0));
    if (wasIdentifying) services_.setIdentificationHooks({});
}

void MouseView::installIdentificationHooks() {
    // Each hook is bound to the mouse selected now and holds the session weakly: a hook that
    // outlives the run does nothing.
    const auto device = selectedDevice();
    const std::optional<QString> bound =
        device ? std::optional<QString>(device->logicalDeviceID) : std::nullopt;
    const std::weak_ptr<ButtonIdentificationSession> weak = identificationSession_;
    const QPointer<MouseView> page(this);
    IdentificationHooks hooks;
    hooks.button = [bound, weak, page](std::int16_t button, const QString& deviceID, bool isDown) {
        const auto session = weak.lock();
        if (!session || !isDown || !bound || *bound != deviceID) return; // releases do not count
        session->handlePress({}, button);
        if (page) page->postIdentificationRedraw();
    };
    hooks.controls = [bound, weak, page](const QString& deviceID, const std::set<std::uint16_t>& controlIDs) {
        const auto session = weak.lock();
        if (!session || !bound || *bound != deviceID) return;
        session->handlePress(controlIDs, std::nullopt);
        if (page) page->postIdentificationRedraw();
    };
    hooks.scroll = [bound, weak, page](bool tiltRight, const std::optional<QString>& deviceID) {
        const auto session = weak.lock();
        // The scroll tap does not always know the mouse: a tilt without one counts.
        if (!session || (deviceID && (!bound || *bound != *deviceID))) return;
        session->handlePress({}, std::int16_t(tiltRight ? -1 : -2));
        if (page) page->postIdentificationRedraw();
    };
    services_.setIdentificationHooks(std::move(hooks));
}

void MouseView::postIdentificationRedraw() {
    if (identificationRedrawPending_) return;
    identificationRedrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
        identificationRedrawPending_ = false;
        showIdentificationChange();
    });
}

void MouseView::showIdentificationChange() {
    ++identificationRevision_;
    if (!isIdentifying_ || !contextHolder_) return;
    // The panel stays (its capture zone keeps its reported frame); the picture shows learned slotIDs.
    replaceColumnView(context_, contextHolder_, buildContext());
    if (identificationPanel_) identificationPanel_->sync();
}

void MouseView::scheduleIdentificationTick() {
    services_.scheduler().cancel(identificationIdleTimer_);
    identificationIdleTimer_ = services_.scheduler().schedule(identificationTickSeconds, [this] {
        identificationIdleTimer_ = 0;
        handleIdentificationTick();
        if (isIdentifying_) scheduleIdentificationTick();
    });
}

void MouseView::handleIdentificationTick() {
    if (!identificationSession_ ||
        identificationSession_->state() != ButtonIdentificationSession::State::listening)
        return;
    identificationSession_
        ->expireIfIdle(); // times out after 30 s without a counted press, keeping what it learned
    showIdentificationChange();
    if (identificationSession_->state() == ButtonIdentificationSession::State::timedOut)
        scheduleIdentificationStop();
}

void MouseView::finishIdentification() {
    if (!identificationSession_) return;
    identificationSession_->complete();
    showIdentificationChange();
    scheduleIdentificationStop();
}

void MouseView::scheduleIdentificationStop() {
    // Tied to this run: stopIdentification() cancels it, and a new run can only start after that.
    services_.scheduler().cancel(identificationStopTimer_);
    identificationStopTimer_ = services_.scheduler().schedule(identificationCloseDelaySeconds, [this] {
        identificationStopTimer_ = 0;
        stopIdentification();
        refresh();
    });
}

void MouseView::bindModel(const MouseProfile& profile) {
    if (const auto device = selectedDevice()) {
        services_.applyManualBinding(device->id, profile.model);
        ensureSelectedDevice();
    }
    stopIdentification(); // nothing identified so far is stored
    refresh();
}

void MouseView::persistIdentifiedMappings(const ButtonIdentificationSession::Mappings& learned,
                                          const std::optional<QString>& deviceID) {
    if (!deviceID) return;
    std::optional<MouseDevice> device;
    for (const auto& connected : services_.connectedDevices())
        if (connected.id == *deviceID) device = connected;
    // Gone, or matched to a profile meanwhile (a model picked by hand): nothing to store.
    if (!device || !MouseProfileSlots::isProfileMissing(&*device)) return;
    MouseDeviceRepository repository(services_.context());
    auto slotIDs = MouseProfileSlots::buttonIDsBySlot(&*device, repository);
    for (const auto& [slot, button] : learned)
        slotIDs[slot] = button;
    std::map<std::int32_t, QString> byButton;
    for (const auto& [slot, button] : slotIDs)
        byButton[button] = slot;
    // What the user just pressed wins when a button number appears under two slotIDs.
    for (const auto& [slot, button] : learned)
        byButton[button] = slot;
    // A mouse never stored before gets its record first, so the learned layout is not lost.
    repository.ensureDevice(device->logicalDeviceID, device->storedIDs(), device->vendorID, device->productID,
                            device->serialNumber, device->deviceName);
    repository.saveMappings(byButton, device->logicalDeviceID);
    // The page is redrawn on a later turn: this runs inside the panel's own Done click.
    QTimer::singleShot(0, this, [this, id = device->id] {
        if (id == selectedDeviceID_) refresh();
    });
}

std::vector<QString> MouseView::identifiedExtraSlots() const {
    std::vector<QString> extras;
    if (!isIdentifying_ || !identificationSession_) return extras;
    for (const char* code : {"X1", "X2", "X3", "X4", "X5"})
        if (identificationSession_->identifiedSlots().contains(QLatin1String(code)))
            extras.emplace_back(code);
    return extras;
}

QWidget* MouseView::buildIdentificationPanel() {
    MouseIdentificationPanel::Inputs inputs;
    inputs.session = identificationSession_;
    if (const auto device = selectedDevice())
        inputs.candidates = services_.profilesForVendor(device->vendorID);
    inputs.onClose = [this] {
        stopIdentification();
        refresh();
    };
    inputs.onDone = [this] { finishIdentification(); };
    inputs.onBindModel = [this](const MouseProfile& profile) { bindModel(profile); };
    const std::weak_ptr<ButtonIdentificationSession> weak = identificationSession_;
    inputs.onCaptureFrame = [weak](std::optional<QRectF> frame) {
        // A zone that is not on screen takes no press: an empty frame contains no point (no frame
        // at all would count presses anywhere).
        if (const auto session = weak.lock()) session->setCaptureFrame(frame.value_or(QRectF()));
    };
    identificationPanel_ = new MouseIdentificationPanel(std::move(inputs));
    return identificationPanel_;
}

QWidget* MouseView::buildPictureOverlay(const MouseDevice& device, QWidget* picture) {
    auto* holder = new QWidget();
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(picture, 0, 0, Qt::AlignHCenter);
    const bool profileMissing = MouseProfileSlots::isProfileMissing(&device);

    auto* buttons = new QWidget();
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(8);
    if (services_.manualBindingModel(device.logicalDeviceID)) {
        auto* clearBinding =
            new PictureRoundButton(QStringLiteral("arrow.uturn.backward"), false, tr("Clear Model Binding"));
        clearBinding->setObjectName(QStringLiteral("clearModelBinding"));
        connect(clearBinding, &QAbstractButton::clicked, this, &MouseView::clearModelBinding);
        row->addWidget(clearBinding);
    }
    if (profileMissing) {
        auto* identify = new PictureRoundButton(QStringLiteral("cursorarrow.rays"), true,
                                                tr("Identify your mouse buttons"));
        identify->setObjectName(QStringLiteral("identifyButton"));
        connect(identify, &QAbstractButton::clicked, this, &MouseView::startIdentification);
        row->addWidget(identify);
    }
    if (row->count() > 0)
        grid->addWidget(buttons, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    else
        delete buttons;

    // A mouse matched to a profile is set up, even one whose profile lists no buttons.
    if (profileMissing && !device.profile && !isIdentifying_ && !hasStoredButtonMappings()) {
        // Under the picture, not over its middle: there it would cover the chips of the side buttons
        // of exactly the mice it is shown for.
        auto* hint = new MouseSetupHintButton();
        connect(hint, &QAbstractButton::clicked, this, &MouseView::startIdentification);
        grid->addWidget(hint, 1, 0, Qt::AlignHCenter);
    }
    return holder;
}

} // namespace velmora
