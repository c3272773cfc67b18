/*
 * Shows the connected devices, the latest input events as text lines, and an archive export with
 * its progress. Showing the widget starts the raw and special-key subscriptions; hiding or
 * destroying it ends them. An event from either source becomes one line of text that passes
 * through appendRealtimeLine, which caps the list and has the labels rebuilt. The export keeps its
 * state in exporting_ and statusText_, which updateExportBlock copies to the button and the label.
 * Callbacks handed to the input sources, the runner and postToMain hold a weak pointer to self_,
 * so one that arrives after the view is gone does nothing.
 */
#include "ui/diagnostics/DiagnosticsCenterView.h"

#include "keyboard/KeyboardSpecialKeyCenter.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsSmallButton.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLayoutItem>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velmora {

namespace {
// The vendor id that refreshDevices compares with vendorID when it decides whether a row gets the
// scan hint.
constexpr std::int64_t centerLogitech = 0x046D;

// Local time to the millisecond, such as 14:03:22.517. The same string opens the visible line and
// seeds the line's id.
QString centerTime(const QDateTime& timestamp) {
    return timestamp.toLocalTime().toString(QStringLiteral("HH:mm:ss.zzz"));
}

// A device counts as unmatched both when it has no profile source at all and when the source is
// the generic fallback.
bool centerUnmatched(const MouseDevice& device) {
    return !device.profileSource || *device.profileSource == QLatin1String("generic");
}

// The label is returned without a parent; adding it to a layout that belongs to a widget gives it
// its owner. Sizes are in pixels, not points.
ThemedLabel* centerLabel(const QString& text, int pixelSize, ColorRef color,
                         QFont::Weight weight = QFont::Normal, bool monospace = false) {
    auto* label = new ThemedLabel(text, FontRole::detail, color);
    QFont font = label->font();
    if (monospace) font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

// Deleting a layout item doesn't delete the widget it holds, so the two are freed separately. The
// widget goes through deleteLater and lives until control is back in the event loop. Device rows
// are added as whole widgets, so their inner layouts and labels go with them.
void centerClear(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
}

// A chip of a device row: "matched" in green or "unmatched" in orange.
class ProfileChip : public QLabel {
public:
    explicit ProfileChip(bool matched)
        : QLabel(matched ? QCoreApplication::translate("velmora::DiagnosticsCenterView", "matched")
                         : QCoreApplication::translate("velmora::DiagnosticsCenterView", "unmatched")) {
        // The same colour serves the text at full strength and the background at alpha 38 of 255,
        // about 15 percent. It is written into the style sheet as fixed numbers when the chip is
        // built.
        const QColor colour = SettingsPalette::system(matched ? SystemColor::green : SystemColor::orange);
        QFont chipFont = font();
        chipFont.setPixelSize(8);
        chipFont.setWeight(QFont::DemiBold);
        setFont(chipFont);
        setContentsMargins(4, 1, 4, 1);
        setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: rgba(%2,%3,%4,38); border-radius: 3px; }")
                .arg(colour.name())
                .arg(colour.red())
                .arg(colour.green())
                .arg(colour.blue()));
        setObjectName(matched ? QStringLiteral("matched") : QStringLiteral("unmatched"));
    }
};
} // namespace

// The service pointers are copied but not owned. The input sources must outlive the view, because
// its destructor still unsubscribes from them. Capture doesn't start here but with the first show
// event.
DiagnosticsCenterView::DiagnosticsCenterView(std::unique_ptr<DiagnosticsCenterHost> host, Services services,
                                             std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), host_(std::move(host)), services_(services),
      self_(std::make_shared<DiagnosticsCenterView*>(this)) {
    auto* content = new QWidget();
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);
    auto* note = centerLabel(tr("Live input capture runs only while this panel is open."), 10,
                             SystemColor::secondaryLabel);
    note->setWrapping();
    stack->addWidget(note);

    exportButton_ = new SettingsSmallButton(tr("Export Diagnostics"), SettingsSmallButtonKind::secondary);
    // These are the two titles updateExportBlock switches between; keep them in step with it.
    exportButton_->setReservedTitles({tr("Export Diagnostics"), tr("Exporting…")});
    connect(exportButton_, &QAbstractButton::clicked, this, [this] { startExport(); });
    statusLabel_ = centerLabel(QString(), 10, SystemColor::secondaryLabel);
    statusLabel_->setWrapping();
    statusLabel_->setObjectName(QStringLiteral("exportStatus"));
    auto* exportBlock = new QVBoxLayout();
    exportBlock->setSpacing(8);
    exportBlock->addWidget(exportButton_, 0, Qt::AlignHCenter);
    exportBlock->addWidget(statusLabel_);
    stack->addLayout(exportBlock);

    auto* privacy = centerLabel(tr("Exports include application and device logs. They never include the "
                                   "text you type or the web sites you visit."),
                                10, SystemColor::secondaryLabel);
    privacy->setWrapping();
    stack->addWidget(privacy);

    auto* devicesBox = new FilledArea(SystemColor::controlBackground);
    devicesLayout_ = new QVBoxLayout(devicesBox);
    devicesLayout_->setContentsMargins(8, 8, 8, 8);
    devicesLayout_->setSpacing(8);
    stack->addWidget(devicesBox);

    auto* linesBox = new FilledArea(SystemColor::controlBackground);
    linesLayout_ = new QVBoxLayout(linesBox);
    linesLayout_->setContentsMargins(8, 8, 8, 8);
    linesLayout_->setSpacing(6);
    stack->addWidget(linesBox);
    stack->addStretch(1);

    auto* panel = new InspectorPanel(tr("Diagnostics Center"), tr("Live input and device status"),
                                     std::move(onClose), nullptr, content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    // These three fill the layouts, the button and the status label created above, so they have to
    // come last.
    refreshDevices();
    rebuildLines();
    updateExportBlock();
}

// The override of hideEvent is no longer reached once QWidget's own destructor runs, so capture is
// ended here.
DiagnosticsCenterView::~DiagnosticsCenterView() {
    stopLiveCapture();
}

void DiagnosticsCenterView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startLiveCapture();
}

void DiagnosticsCenterView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    stopLiveCapture();
}

// Each source is guarded by its own token, so a repeated show event adds no second subscription,
// and a source that is null is skipped while the other still runs.
void DiagnosticsCenterView::startLiveCapture() {
    if (!rawToken_ && services_.rawEvents) {
        // Monitoring is retained once per subscription; stopLiveCapture releases it under the same
        // token, which keeps the two calls paired.
        services_.rawEvents->retainMonitoring();
        rawButtonDemand_ = RawButtonDemand::shared().hold();
        std::weak_ptr<DiagnosticsCenterView*> weak = self_;
        rawToken_ = services_.rawEvents->subscribeRawEvents([weak](const HIDRawEvent& event) {
            if (auto self = weak.lock()) (*self)->handleRawEvent(event);
        });
    }
    if (!specialToken_ && services_.specialKeys) {
        std::weak_ptr<DiagnosticsCenterView*> weak = self_;
        specialToken_ = services_.specialKeys->subscribe(std::nullopt, std::nullopt,
                                                         [weak](const KeyboardSpecialKeyEvent& event) {
                                                             if (auto self = weak.lock())
                                                                 (*self)->handleSpecialKeyEvent(event);
                                                         });
    }
}

// May be called when nothing is running, as happens when the view is hidden and then destroyed:
// without a token nothing is unsubscribed and monitoring isn't released a second time.
void DiagnosticsCenterView::stopLiveCapture() {
    if (rawToken_ && services_.rawEvents) {
        services_.rawEvents->unsubscribeRawEvents(*rawToken_);
        services_.rawEvents->releaseMonitoring();
    }
    // Clearing the token is what lets the next startLiveCapture subscribe again.
    rawToken_.reset();
    rawButtonDemand_.release();
    if (specialToken_ && services_.specialKeys) services_.specialKeys->unsubscribe(*specialToken_);
    specialToken_.reset();
}

QString DiagnosticsCenterView::usagePageName(std::uint32_t page) {
    switch (page) {
    case 1:
        return QStringLiteral("Desktop");
    case 7:
        return QStringLiteral("Keyboard");
    case 9:
        return QStringLiteral("Button");
    case 12:
        return QStringLiteral("Consumer");
    case 13:
        return QStringLiteral("Digitizer");
    default:
        // Only the digits are upper-cased, so the prefix stays 0x. Two digits are the minimum, not
        // the limit: page 2 gives 0x02 and page 65280 gives 0xFF00.
        return QStringLiteral("0x") + QStringLiteral("%1").arg(page, 2, 16, QLatin1Char('0')).toUpper();
    }
}

// Page 7 is tagged KEYBOARD and other pages MOUSE. Page 9 with usage 1 and value 1 reads "[MOUSE]
// Button:0x0001 v=1" after the time and a dot.
QString DiagnosticsCenterView::rawEventText(const HIDRawEvent& event) {
    return centerTime(event.timestamp) + QStringLiteral(" · [") +
           (event.usagePage == 7 ? QStringLiteral("KEYBOARD") : QStringLiteral("MOUSE")) +
           QStringLiteral("] ") + usagePageName(event.usagePage) + QStringLiteral(":0x") +
           QStringLiteral("%1").arg(event.usage, 4, 16, QLatin1Char('0')).toUpper() + QStringLiteral(" v=") +
           QString::number(event.value);
}

// Changes the labels directly in the caller's thread, so it must be called on the main thread,
// unlike handleSpecialKeyEvent.
void DiagnosticsCenterView::handleRawEvent(const HIDRawEvent& event) {
    appendRealtimeLine(rawEventText(event), centerTime(event.timestamp));
}

void DiagnosticsCenterView::handleSpecialKeyEvent(const KeyboardSpecialKeyEvent& event) {
    // The text is built before posting and captured by value, since the event is only a reference
    // that may not last until the posted work runs.
    const QString time = centerTime(event.timestamp);
    const QString text =
        time + QStringLiteral(" · [KEYBOARD] ") + event.keyID + QStringLiteral(" · ") +
        (event.phase == KeyboardSpecialKeyEvent::Phase::Down ? QStringLiteral("down") : QStringLiteral("up"));
    std::weak_ptr<DiagnosticsCenterView*> weak = self_;
    auto work = [weak, text, time] {
        if (auto self = weak.lock()) (*self)->appendRealtimeLine(text, time);
    };
    host_->postToMain(std::move(work));
}

void DiagnosticsCenterView::appendRealtimeLine(const QString& text, std::optional<QString> idSeed) {
    // Without a seed the current time in seconds is used, with three decimals: 1500 ms gives
    // "1.500".
    const QString seed = idSeed.value_or(
        QString::number(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0, 'f', 3));
    // Newest first. The running number keeps ids apart when events share a millisecond, as in
    // 14:03:22.517#7 and 14:03:22.517#8.
    lines_.insert(lines_.begin(), {seed + QLatin1Char('#') + QString::number(sequence_++), text});
    // The oldest line is at the back, so shrinking drops it: a 21st line leaves the newest 20.
    if (lines_.size() > static_cast<std::size_t>(maxLiveLines)) lines_.resize(maxLiveLines);
    rebuildLines();
}

// Builds every label anew from lines_ for each appended line, which stays cheap because the list
// is capped.
void DiagnosticsCenterView::rebuildLines() {
    centerClear(linesLayout_);
    auto* title = centerLabel(tr("Realtime Input Events"), 11, SystemColor::label, QFont::DemiBold);
    linesLayout_->addWidget(title);
    if (lines_.empty()) {
        auto* empty = centerLabel(tr("No events yet"), 10, SystemColor::secondaryLabel);
        empty->setAlignment(Qt::AlignHCenter);
        linesLayout_->addWidget(empty);
        return;
    }
    for (const auto& line : lines_) {
        auto* label = centerLabel(line.text, 8, SystemColor::secondaryLabel, QFont::Normal, true);
        // Keeps one event to one row, however narrow the column is.
        label->setElidedSingleLine();
        linesLayout_->addWidget(label);
    }
}

// Takes a fresh list from the host each time and keeps no copy, so a change of devices shows only
// after another call.
void DiagnosticsCenterView::refreshDevices() {
    centerClear(devicesLayout_);
    devicesLayout_->addWidget(centerLabel(tr("Devices"), 11, SystemColor::label, QFont::DemiBold));
    const auto devices = host_->connectedDevices();
    if (devices.empty()) {
        devicesLayout_->addWidget(centerLabel(tr("No connected devices"), 10, SystemColor::secondaryLabel));
        return;
    }
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const MouseDevice& device = devices[i];
        auto* row = new QWidget();
        row->setObjectName(QStringLiteral("deviceRow"));
        auto* rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(2);
        auto* titleRow = new QHBoxLayout();
        titleRow->setSpacing(4);
        // The profile's model name is preferred; a device without a profile shows the name it
        // reports.
        titleRow->addWidget(centerLabel(device.profile ? device.profile->model : device.deviceName, 11,
                                        SystemColor::label, QFont::Medium));
        titleRow->addWidget(new ProfileChip(!centerUnmatched(device)));
        titleRow->addStretch(1);
        rowLayout->addLayout(titleRow);
        rowLayout->addWidget(
            centerLabel(device.transportTypeRaw, 8, SystemColor::secondaryLabel, QFont::Normal, true));
        // All three conditions must hold: this vendor, a connection through a USB receiver, and no
        // specific profile.
        if (device.vendorID == centerLogitech && device.transportTypeRaw == QLatin1String("usbReceiver") &&
            centerUnmatched(device)) {
            auto* hint = centerLabel(tr("wpid scan on export"), 8, SystemColor::orange, QFont::Normal, true);
            hint->setObjectName(QStringLiteral("scanHint"));
            rowLayout->addWidget(hint);
        }
        devicesLayout_->addWidget(row);
        // The last device is recognised by its id and gets no divider after it.
        if (device.id != devices.back().id) devicesLayout_->addWidget(new HairlineDivider());
    }
}

void DiagnosticsCenterView::startExport() {
    // A second call during a running export is ignored, so there is one export at a time.
    if (exporting_ || !services_.runner) return;
    // Set before the runner starts, so the button is already disabled and the old status gone when
    // the first stage is reported.
    exporting_ = true;
    statusText_.clear();
    updateExportBlock();
    std::weak_ptr<DiagnosticsCenterView*> weak = self_;
    const bool started = services_.runner->start(
        host_->makeExportRequest(),
        [weak](DiagnosticsExportRunner::Stage stage) {
            auto self = weak.lock();
            if (!self) return;
            (*self)->statusText_ = stage == DiagnosticsExportRunner::Stage::scanning ? tr("Scanning devices…")
                                                                                     : tr("Writing files…");
            (*self)->updateExportBlock();
        },
        [weak](const DiagnosticsExportRunner::Outcome& outcome) {
            if (auto self = weak.lock()) (*self)->applyExportResult(outcome);
        });
    // A refused start is undone here, which enables the button again; the status stays empty.
    if (!started) {
        exporting_ = false;
        updateExportBlock();
    }
}

// Ends the export on success and failure alike, so the button becomes usable either way. The
// status names only the archive's file name, not its full path.
void DiagnosticsCenterView::applyExportResult(const DiagnosticsExportRunner::Outcome& outcome) {
    exporting_ = false;
    if (outcome.result) {
        host_->revealArchive(outcome.result->archivePath);
        statusText_ = tr("Exported: %1").arg(QFileInfo(outcome.result->archivePath).fileName());
    } else {
        statusText_ = tr("Export failed: %1").arg(outcome.errorDescription);
    }
    updateExportBlock();
}

// Call this after each change of exporting_ or statusText_; nothing else brings the widgets up to
// date. An empty status hides the label, so it takes no room in the layout.
void DiagnosticsCenterView::updateExportBlock() {
    exportButton_->setText(exporting_ ? tr("Exporting…") : tr("Export Diagnostics"));
    exportButton_->setEnabled(!exporting_);
    statusLabel_->setText(statusText_);
    statusLabel_->setVisible(!statusText_.isEmpty());
}

} // namespace velmora
