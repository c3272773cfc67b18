/*
 * Resolves a stored path and name to an installed application and starts the program found. The
 * action and its editor state share one route: both call launchOnPlatform, which builds a new
 * application index and passes it to launch with the platform's workspace. launch either starts
 * the program or logs the reason and throws an ActionError. The JSON functions carry the same two
 * strings to and from storage.
 */
#include "actions/OpenApplicationAction.h"

#include "actions/ActionError.h"
#include "actions/ActionJson.h"
#include "actions/ApplicationResolver.h"
#include "core/AppLog.h"
#include "core/DesktopEntryIndex.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"

#include <QCoreApplication>

namespace velmora {

QString OpenApplicationAction::displayName() const {
    return QCoreApplication::translate("velmora::OpenApplicationAction", "Open %1", "Action display name")
        .arg(appName);
}

// Takes the workspace and index as parameters, so it relies on no global platform state itself.
void OpenApplicationAction::launch(const QString& appPath, const QString& appName, Workspace& workspace,
                                   const DesktopEntryIndex& applications) {
    using Status = ApplicationResolver::Resolution::Status;
    const auto found = ApplicationResolver(applications).resolve(appPath, appName);
    // This failure carries the resolver's detail to the caller, whereas the not-found error below
    // leaves the detail in the log alone.
    if (found.status == Status::notAnApplication) {
        logError(QStringLiteral("Failed to open: %1 (%2)").arg(appName, found.detail));
        throw ActionError::notPerformed(found.detail);
    }
    if (found.status == Status::notFound) {
        logError(QStringLiteral("Failed to open: %1 (%2)").arg(appName, found.detail));
        throw ActionError::applicationNotFound();
    }
    // A program that was resolved but did not start is reported like a missing one; only the log
    // tells the two apart.
    if (!workspace.launchApplication(found.program, found.arguments, found.workingDirectory)) {
        logError(QStringLiteral("Failed to open: %1 (%2 did not start)").arg(appName, found.program));
        throw ActionError::applicationNotFound();
    }
    logInfo(QStringLiteral("Opened %1 from %2").arg(appName, found.entryId));
}

QCoro::Task<void> OpenApplicationAction::launchOnPlatform(QString appPath, QString appName) {
    // Read afresh on every run: applications come and go.
    const DesktopEntryIndex applications;
    // Nothing is awaited here, yet being in a coroutine matters: an error thrown by launch is kept
    // in the task and surfaces when the task is awaited.
    launch(appPath, appName, *Platform::current().workspace, applications);
    co_return;
}

QCoro::Task<void> OpenApplicationAction::execute() const {
    return launchOnPlatform(appPath, appName);
}

bool OpenApplicationAction::isValid() const {
    return !appPath.isEmpty();
}

QString OpenApplicationAction::toJSONString() const {
    return actionJsonText(QJsonObject{{"appPath", appPath}, {"appName", appName}});
}

// Both members are required: a text with only appPath gives null, just as one that does not parse.
std::shared_ptr<OpenApplicationAction> OpenApplicationAction::fromJSONString(const QString& json) {
    const auto object = parseActionObject(json);
    if (!object) return nullptr;
    const auto path = stringMember(*object, "appPath");
    const auto name = stringMember(*object, "appName");
    if (!path || !name) return nullptr;
    return std::make_shared<OpenApplicationAction>(*path, *name);
}

void OpenApplicationConfigState::setAppPath(const QString& path) {
    // Setting an equal value emits nothing, which keeps two-way property bindings from triggering
    // each other endlessly.
    if (appPath_ == path) return;
    appPath_ = path;
    emit appPathChanged();
}

void OpenApplicationConfigState::setAppName(const QString& name) {
    if (appName_ == name) return;
    appName_ = name;
    emit appNameChanged();
}

std::shared_ptr<ActionExecutable> OpenApplicationConfigState::buildAction() const {
    // Path first, then name: both are QStrings, so swapping them would still compile.
    return std::make_shared<OpenApplicationAction>(appPath_, appName_);
}

QCoro::Task<void> OpenApplicationConfigState::runAction() {
    return OpenApplicationAction::launchOnPlatform(appPath_, appName_);
}

void OpenApplicationConfigState::reset() {
    // Clears through the setters so that bound views are notified; a field that is already empty
    // stays silent.
    setAppPath(QString());
    setAppName(QString());
}

} // namespace velmora
