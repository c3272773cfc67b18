#pragma once

#include "core/DiagnosticStores.h"
#include "core_kit/Error.h"
#include "devices/MouseDevice.h"
#include "diagnostics/MouseOnboardingScanner.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class DiagnosticsExportError : public Error {
public:
    enum class Code { downloadsDirectoryUnavailable, archiveFailed, writeFailed };
    DiagnosticsExportError(Code code, QString detail = {});
    Code code() const { return code_; }
    QString localizedDescription() const override;

private:
    Code code_;
    QString detail_;
};

// Gathers the application overview, the mice, the merged timeline and the onboarding templates into
// one folder in Downloads and zips it beside the folder. Every source is injected; a source not
// given takes the program's own store. Runs synchronously on the caller's thread (never the main one).
class DiagnosticsExportService {
public:
    struct AppInfo {
        QString appVersion = QStringLiteral("Unknown");
        QString buildNumber = QStringLiteral("Unknown");
        // The running system (the distribution and the kernel): written as "osVersion", and under the
        // old key "macOSVersion" too, which readers of earlier exports know.
        QString macOSVersion;
        bool accessibilityEnabled = false;
        // The mice are read, as the windows' "Reading the mice" says; when not, why and the one step.
        bool inputMonitoringEnabled = false;
        QString inputAccessMissing;
        // "offered", "missing" or "refused": whether the desktop takes hot keys.
        QString hotKeyService = QStringLiteral("offered");
        bool featuresEnabled = false;
        QJsonObject toJson() const;
    };
    struct ReceiverReadiness {
        std::optional<int> receiverIndex;
        int identityAttempts = 0;
    };
    struct BLEHIDPPSnapshot {
        QString deviceKey;
        QString phaseName;
        std::optional<quint64> generation;
        bool hasLease = false;
        bool displayAwake = false;
        bool centralPoweredOn = false;
        quint64 managerEpoch = 0;
        bool desiredOnline = false;
        int consecutiveRequestFailures = 0;
        std::optional<QString> lastFailure;
    };
    struct ExportResult {
        QString bundleDirectory;
        QString archivePath;
    };
    struct Providers {
        std::function<QJsonObject()> lifecycleRecoveryReport;
        std::function<std::vector<MouseDevice>()> deviceSnapshot;
        std::function<std::optional<std::int64_t>(const QString& logicalDeviceID)> resolvedMouseProductID;
        std::function<std::optional<ReceiverReadiness>(const QString& deviceID)> receiverReadiness;
        std::function<std::set<QString>(const QString& logicalDeviceID)> capabilityNames;
        std::function<std::vector<BLEHIDPPSnapshot>()> bleHIDPPSnapshots;
        std::function<QStringList()> logLines;
        std::function<QStringList()> inputTimelineLines;
        std::function<AppInfo()> appInfo;
        std::function<std::vector<MouseOnboardingScanner::OnboardingScanResult>()> onboardingResults;
    };
    static constexpr int maxNameStemLength = 64;

    // No root: the user's Downloads folder, when the desktop names one.
    DiagnosticsExportService(std::optional<QString> exportRootDirectory, std::function<QDateTime()> now,
                             Providers providers = {});

    // Throws DiagnosticsExportError naming the cause. The folder and the archive take their names only
    // once complete: a failed export leaves what it wrote under an ".incomplete" name.
    ExportResult exportDiagnostics();

    // The pieces, public for their tests.
    static QString detectedButtonsSummary(const std::vector<std::int64_t>& buttons);
    static QString profileButtonsSummary(const std::vector<MouseProfile::MouseButton>& buttons);
    static QStringList traceAndRealtimeTimelineLines(const std::vector<TimelineLine>& trace,
                                                     const std::vector<TimelineLine>& realtime);
    static QStringList mergeTimelineLines(const std::vector<QStringList>& lists);
    // Lines that may leave the machine: no debug-level log lines (they may name browsed hosts) and no
    // keyboard-page values (typed keys).
    static QStringList filterLogLines(const QStringList& lines);
    static QStringList filterTimelineLines(const QStringList& lines);
    static QString readmeText();
    // A failed file operation's errno in the user's words; `fallback` when there is none.
    static QString failureCause(int error, const QString& fallback = {});
    QJsonObject buildDevicesPayload(const std::vector<MouseDevice>& devices) const;

private:
    void writeJSONFile(const QJsonObject& payload, const QString& path) const;
    void writeTextFile(const QByteArray& bytes, const QString& path) const;
    QString now() const;
    // Zips `folder` under the top-level name `top`.
    void createArchive(const QString& folder, const QString& top, const QString& archive) const;

    std::optional<QString> root_;
    std::function<QDateTime()> now_;
    Providers providers_;
};

} // namespace velmora
