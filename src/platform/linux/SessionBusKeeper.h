#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

class QDBusMessage;

namespace velmora {

// libdbus ends the process when a caller breaks its rules, and Qt 6.4 does when a connection drops
// between its own checks (a blocking call given a null pending call: "arguments to
// dbus_pending_call_block() were incorrect"). A bus that goes away must not end the program: such a
// check then only warns and the call fails. Before any D-Bus use; a value the user set is kept.
void keepDBusRuleChecksFromEndingTheProgram();

// The session bus as the program holds it across the bus's going away. Qt's default session connection
// stays closed for good once its bus is gone, so after a loss the keeper connects again (at a growing
// interval, only while the bus is away) under a name of its own; what must come back with the bus (the
// tray item, the portal's hot keys, the keyring, the input sources, accessibility reads, the Wayland
// frontmost source, the desktop commands) takes the connection from here again on returned().
// Main thread.
class SessionBusKeeper : public QObject {
    Q_OBJECT
public:
    static SessionBusKeeper& shared();

    // The connection to use now: Qt's default one until the bus first goes away; closed while it is away.
    QDBusConnection bus() const;
    // Starts hearing the connection close; once. A program that started without a session bus has
    // none to lose and does not look for one.
    void watch();

signals:
    void returned();

private slots:
    void connectionClosed(const QDBusMessage& message);

private:
    void hear(QDBusConnection bus);
    void connectAgain();

    QString name_; // empty: Qt's default connection
    int attempt_ = 0;
    int generation_ = 0;
    bool watching_ = false;
    QTimer retry_;
};

} // namespace velmora
