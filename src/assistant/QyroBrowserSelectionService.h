#pragma once

#include "assistant/QyroBrowserSelectionReader.h"
#include "assistant/QyroBrowserSelectionTarget.h"
#include "assistant/QyroCancellation.h"
#include "assistant/QyroSelection.h"
#include "core_kit/SerialQueue.h"

#include <QObject>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

class BrowserScripting;
class UserDefaults;

// How the selection monitor asks a frontmost browser for its selection.
class QyroBrowserSelectionCapturing {
public:
    virtual ~QyroBrowserSelectionCapturing() = default;
    virtual QCoro::Task<QyroSelectionCaptureResult> capture(QyroSelectionApplication application,
                                                            QyroCancellation cancellation) = 0;
};

// A running browser as the workspace knows it.
struct QyroBrowserApplication {
    QyroSelectionApplication application;
    std::optional<QString> bundlePath;
};

// The workspace's answers about browsers, as the service asks them.
class QyroBrowserWorkspace {
public:
    virtual ~QyroBrowserWorkspace() = default;
    // Where the application with that bundle identifier is installed; none when it is not.
    virtual std::optional<QString> applicationPath(const QString& bundleID) = 0;
    // The first running, not terminated application with that bundle identifier.
    virtual std::optional<QyroBrowserApplication> runningApplication(const QString& bundleID) = 0;
    virtual std::optional<QyroBrowserApplication> applicationForProcess(qint32 processID) = 0;
    virtual std::optional<QyroSelectionApplication> frontmost() = 0;
    virtual bool openApplication(const QString& path) = 0;
    // False where nothing on the desktop opens the URL.
    virtual bool openURL(const QUrl& url) = 0;
};

// The browser side of selection capture: runs the page-script reader for a frontmost supported
// browser on its own queue, and keeps per browser the state of the permission this needs. Where
// browsers can't be scripted (Linux), every capture answers browserUnsupported and every check
// `unsupported`. Main thread only; the scripting work runs on the queue.
class QyroBrowserSelectionService final : public QObject, public QyroBrowserSelectionCapturing {
    Q_OBJECT
public:
    enum class Access { notRunning, notGranted, denied, granted, javaScriptDisabled, unsupported };

    // `workspace` outlives the service.
    QyroBrowserSelectionService(BrowserScripting& scripting, UserDefaults& defaults,
                                QyroBrowserWorkspace& workspace, QObject* parent = nullptr);
    ~QyroBrowserSelectionService() override;

    // Only a stored false turns the browser path off.
    static bool isEnabled(const UserDefaults& defaults);
    static QUrl automationSettingsURL();

    QCoro::Task<QyroSelectionCaptureResult> capture(QyroSelectionApplication application,
                                                    QyroCancellation cancellation = {}) override;
    // Re-checks every installed browser without asking the user.
    QCoro::Task<void> refreshAccess(QyroCancellation cancellation = {});
    // Checks one browser, letting the system ask the user.
    QCoro::Task<void> requestAccess(QyroBrowserSelectionTarget target);
    QCoro::Task<Access> checkAccess(QyroBrowserSelectionTarget target, QString applicationPath,
                                    qint32 processID, bool ask);
    void launchBrowser(QyroBrowserSelectionTarget target);
    // False where there is no such settings page.
    bool openAutomationSettings();

    std::vector<QyroBrowserSelectionTarget> installedTargets() const;
    std::optional<QString> applicationURL(QyroBrowserSelectionTarget target) const;
    std::optional<QyroBrowserApplication> runningApplication(QyroBrowserSelectionTarget target) const;

    const std::map<QyroBrowserSelectionTarget, Access>& access() const { return access_; }
    bool isRequesting() const { return isRequesting_; }
    bool isCaptureInFlight() const { return captureInFlight_; }
    bool isRefreshing() const { return refreshing_; }

    // Replaces the reader the captures use (tests); the scripting reader until then.
    void setReaderFactory(std::function<QyroBrowserSelectionReader()> factory) {
        makeReader_ = std::move(factory);
    }

signals:
    void accessChanged();
    void isRequestingChanged(bool requesting);

private:
    std::optional<QyroSelectionApplication> frontmost() const;
    void setAccess(QyroBrowserSelectionTarget target, Access value);
    void setRequesting(bool requesting);

    BrowserScripting& scripting_;
    UserDefaults& defaults_;
    QyroBrowserWorkspace& workspace_;
    std::function<QyroBrowserSelectionReader()> makeReader_;
    std::map<QyroBrowserSelectionTarget, Access> access_;
    bool isRequesting_ = false;
    bool captureInFlight_ = false;
    bool refreshing_ = false;
    SerialQueue queue_{QStringLiteral("com.harbex.Velmora.qyro-browser-selection")};
};

QString toString(QyroBrowserSelectionService::Access access);

} // namespace velmora
