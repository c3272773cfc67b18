#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// The applications of the accessibility bus with their processes and names, and the order in which
// the bus saw their windows become active or take the focus (window:activate, object:state-changed
// active or focused, focus:). For a desktop that tells the application in front only by its id (the
// wlroots toplevel list names no process): which process that is, as the bus knows it. Main thread.
class AtspiActiveApplications final : public QObject {
    Q_OBJECT
public:
    explicit AtspiActiveApplications(QObject* parent = nullptr);

    // Follows this bus from now on, forgetting what another bus said; asks its registry for the events
    // (toolkits send only those somebody listens to) and for the applications already there.
    void follow(const QDBusConnection& bus);
    // The process of the application named `appId`, or whose window of that title became active, that
    // the bus saw active last (of those never seen active, the only one); nothing when none, or several
    // never seen active, is so named.
    std::optional<qint32> processOf(const QString& appId, const QString& windowTitle = {}) const;
    // After a look found none: the registry's applications listed again, and those that did not say
    // their process or name (a busy application's answer fails) asked again.
    void relearn();

    // Whether an accessible application's name is the application `appId` of the desktop: equal but
    // for case, spaces and a reverse-domain prefix ("Text Editor" is org.gnome.TextEditor).
    static bool namesApplication(const QString& accessibleName, const QString& appId);

private Q_SLOTS:
    void atspiEvent(const QDBusMessage& message);
    void applicationAdded(const QDBusMessage& message);
    void ownerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    struct Application {
        qint32 pid = 0;
        QString name;
        QString windowTitle;          // of its window seen active last
        std::uint64_t windowSeen = 0; // when that window became active
        std::uint64_t activeSeen = 0; // 0: never seen active since followed
        bool asked = false;
    };
    void activated(const QString& service, const QString& window);
    void learn(const QString& service);
    void listApplications();

    std::optional<QDBusConnection> bus_;
    std::uint64_t generation_ = 0;
    std::uint64_t events_ = 0;
    bool listing_ = false;
    QHash<QString, Application> applications_; // by unique name on the bus
};

} // namespace velmora
