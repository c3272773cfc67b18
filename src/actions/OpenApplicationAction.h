#pragma once

#include "actions/ActionConfigState.h"
#include "actions/ActionExecutable.h"

#include <QObject>

#include <memory>

namespace velmora {

class DesktopEntryIndex;
class Workspace;

// Starts an installed application (see ApplicationResolver) from its desktop entry, never through a
// shell. JSON: {"appName": "...", "appPath": "..."}.
class OpenApplicationAction final : public ActionExecutable {
public:
    OpenApplicationAction(QString appPath, QString appName)
        : appPath(std::move(appPath)), appName(std::move(appName)) {}

    QString appPath;
    QString appName;

    QString displayName() const override;
    QString icon() const override { return QStringLiteral("app.badge"); }
    // Throws ActionError::applicationNotFound when nothing installed matches or it could not start,
    // ActionError::notPerformed when the stored item is not an application.
    QCoro::Task<void> execute() const override;
    // Something is stored to look for; whether it is installed is found out when it runs.
    bool isValid() const override;
    QString toJSONString() const override;
    bool showsFeedback() const override { return true; }

    static std::shared_ptr<OpenApplicationAction> fromJSONString(const QString& json);

    static void launch(const QString& appPath, const QString& appName, Workspace& workspace,
                       const DesktopEntryIndex& applications);
    static QCoro::Task<void> launchOnPlatform(QString appPath, QString appName);
};

// Editor state of an open-application action.
class OpenApplicationConfigState final : public QObject, public ActionConfigState {
    Q_OBJECT
    Q_PROPERTY(QString appPath READ appPath WRITE setAppPath NOTIFY appPathChanged)
    Q_PROPERTY(QString appName READ appName WRITE setAppName NOTIFY appNameChanged)
public:
    explicit OpenApplicationConfigState(QObject* parent = nullptr) : QObject(parent) {}

    QString appPath() const { return appPath_; }
    void setAppPath(const QString& path);
    QString appName() const { return appName_; }
    void setAppName(const QString& name);

    bool isValid() const override { return !appPath_.isEmpty() && !appName_.isEmpty(); }
    // Always an action of the current fields, even empty ones.
    std::shared_ptr<ActionExecutable> buildAction() const override;
    QCoro::Task<void> runAction() override;
    void reset() override;

signals:
    void appPathChanged();
    void appNameChanged();

private:
    QString appPath_;
    QString appName_;
};

} // namespace velmora
