#pragma once

#include "devices/MouseDevice.h"
#include "diagnostics/DiagnosticsExportRunner.h"
#include "keyboard/HIDRawEventSource.h"
#include "keyboard/KeyboardSpecialKeyEvent.h"
#include "platform/RawButtonDemand.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace velmora {

class KeyboardSpecialKeyCenter;
class SettingsSmallButton;
class ThemedLabel;

struct DiagnosticsLine {
    QString id;
    QString text;
    bool operator==(const DiagnosticsLine&) const = default;
};

// What the Diagnostics Center asks of the program around it.
class DiagnosticsCenterHost {
public:
    virtual ~DiagnosticsCenterHost() = default;
    virtual std::vector<MouseDevice> connectedDevices() = 0;
    // The export request with the main-thread facts filled in (devices, app info, ...).
    virtual DiagnosticsExportRunner::Request makeExportRequest() = 0;
    // Shows the archive in the file manager.
    virtual void revealArchive(const QString& archivePath) = 0;
    // Runs work on the main thread later (special keys may arrive on another thread).
    virtual void postToMain(std::function<void()> work) = 0;
};

// The Diagnostics Center in the General page's inspector column: live raw input while it is shown,
// the connected mice and whether a button layout matched them, and the export. Main thread.
class DiagnosticsCenterView : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxLiveLines = 20;

    struct Services {
        HIDRawEventSource* rawEvents = nullptr;          // null: no raw input in the live lines
        KeyboardSpecialKeyCenter* specialKeys = nullptr; // null: no special keys in the live lines
        DiagnosticsExportRunner* runner = nullptr;       // null: no export; the button does nothing
    };

    // The view owns `host`; `onClose` is the inspector's close button.
    DiagnosticsCenterView(std::unique_ptr<DiagnosticsCenterHost> host, Services services,
                          std::function<void()> onClose, QWidget* parent = nullptr);
    ~DiagnosticsCenterView() override;

    void startLiveCapture();
    void stopLiveCapture();
    void handleRawEvent(const HIDRawEvent& event);
    void handleSpecialKeyEvent(const KeyboardSpecialKeyEvent& event);
    void appendRealtimeLine(const QString& text, std::optional<QString> idSeed = std::nullopt);
    void startExport();
    void applyExportResult(const DiagnosticsExportRunner::Outcome& outcome);
    // Redraws the device list (the connected devices changed).
    void refreshDevices();

    static QString rawEventText(const HIDRawEvent& event);
    static QString usagePageName(std::uint32_t page);

    const std::vector<DiagnosticsLine>& realtimeInputEvents() const { return lines_; }
    bool isExporting() const { return exporting_; }
    const QString& exportStatusText() const { return statusText_; }
    bool isCapturing() const { return rawToken_.has_value(); }
    SettingsSmallButton* exportButton() const { return exportButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuildLines();
    void updateExportBlock();

    std::unique_ptr<DiagnosticsCenterHost> host_;
    Services services_;
    std::vector<DiagnosticsLine> lines_;
    quint64 sequence_ = 0;
    std::optional<QUuid> rawToken_;
    RawButtonDemand::Hold rawButtonDemand_; // its live lines show every button, mapped or not
    std::optional<QUuid> specialToken_;
    bool exporting_ = false;
    QString statusText_;
    SettingsSmallButton* exportButton_ = nullptr;
    ThemedLabel* statusLabel_ = nullptr;
    QVBoxLayout* devicesLayout_ = nullptr;
    QVBoxLayout* linesLayout_ = nullptr;
    std::shared_ptr<DiagnosticsCenterView*> self_;
};

} // namespace velmora
