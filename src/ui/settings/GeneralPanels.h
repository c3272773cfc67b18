#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace velmora {

enum class AppReadiness { ready, paused, needsAttention };
enum class SupportInspector { weChat, diagnostics };

// A missing permission wins over a paused master switch.
AppReadiness appReadiness(bool accessibilityGranted, bool inputMonitoringGranted, bool masterSwitchOn);

// The support facts shown in the Support inspector and carried by the support e-mail.
struct SupportInformation {
    QString appVersion;
    QString buildID;
    QString osVersion;
    QString deviceModel;
    // Four lines joined by line feeds, no line feed at the end.
    QString systemInformation() const;
};

// Readiness at the foot of the General page's context column.
class AppReadinessCard : public QWidget {
    Q_OBJECT
public:
    explicit AppReadinessCard(AppReadiness readiness, QWidget* parent = nullptr);
};

struct AppStatusCounts {
    qint64 automaticSwitchCount = 0;
    qint64 inputRuleCount = 0;
    qint64 connectedMouseCount = 0;
    qint64 shortcutCount = 0;
};

// The General category's inspector: what needs attention, this session's switches, what is configured.
// The two actions are the attention cards' buttons (empty: the card's click does nothing).
class AppStatusPanel : public QWidget {
    Q_OBJECT
public:
    AppStatusPanel(AppReadiness readiness, bool accessibilityGranted, bool inputMonitoringGranted,
                   AppStatusCounts counts, std::function<void()> openAccessibilitySettings,
                   std::function<void()> openInputMonitoringSettings, QWidget* parent = nullptr);
};

// One permission with its state and a button that opens the system's page for it (an empty `action`:
// the button does nothing).
class PermissionSettingRow : public QWidget {
    Q_OBJECT
public:
    PermissionSettingRow(const QString& icon, const QString& title, const QString& detail, bool isGranted,
                         const QString& buttonTitle, std::function<void()> action, QWidget* parent = nullptr);
};

// The Permissions category's inspector: how to grant access on this system.
class PermissionGuidePanel : public QWidget {
    Q_OBJECT
public:
    // `step`: what is missing and the one step that gives it, as the permission check says it.
    PermissionGuidePanel(bool permissionsReady, const QString& step, QWidget* parent = nullptr);
};

// A fact about the product with a green badge.
class AboutProductRow : public QWidget {
    Q_OBJECT
public:
    AboutProductRow(const QString& title, const QString& detail, const QString& badge,
                    QWidget* parent = nullptr);
};

// The Support category's overview: version, build, system and device, and a copy button that hands
// the text to `copy` (empty: nothing is copied).
class SupportSummaryPanel : public QWidget {
    Q_OBJECT
public:
    SupportSummaryPanel(const SupportInformation& info, std::function<void(const QString&)> copy,
                        QWidget* parent = nullptr);
    bool copied() const { return copied_; }

private:
    bool copied_ = false;
};

// The WeChat support panel (the QR code image is not part of this build); `onClose` is its close
// button.
class WeChatSupportPanel : public QWidget {
    Q_OBJECT
public:
    explicit WeChatSupportPanel(std::function<void()> onClose, QWidget* parent = nullptr);
};

} // namespace velmora
