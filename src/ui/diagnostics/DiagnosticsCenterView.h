#pragma once

#include "devices/MouseDevice.h"
#include "diagnostics/DiagnosticsExportRunner.h"
#include "keyboard/HIDRawEventSource.h"
#include "keyboard/KeyboardSpecialKeyEvent.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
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

// The Diagnostics Center in the General page's inspector column: live raw input while it is shown,
// the connected mice and whether a button layout matched them, and the export. Main thread.
class DiagnosticsCenterView : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxLiveLines = 20;

    struct Services {
        HIDRawEventSource* rawEvents = nullptr;
        KeyboardSpecialKeyCenter* specialKeys = nullptr;
        std::function<std::vector<MouseDevice>()> devices;
        // The export request with the main-thread facts filled in (devices, app info, ...).
        std::function<DiagnosticsExportRunner::Request()> makeExportRequest;
        DiagnosticsExportRunner* runner = nullptr;
        // Shows the archive in the file manager.
        std::function<void(const QString& archivePath)> revealArchive;
        // Runs work on the main thread later (special keys may arrive on another thread).
        std::function<void(std::function<void()>)> postToMain;
    };

    DiagnosticsCenterView(Services services, std::function<void()> onClose, QWidget* parent = nullptr);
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

    Services services_;
    std::vector<DiagnosticsLine> lines_;
    quint64 sequence_ = 0;
    std::optional<QUuid> rawToken_;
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
