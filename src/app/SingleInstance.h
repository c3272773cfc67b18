#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class QSocketNotifier;

namespace velmora {

class Scheduler;

// One running program per user. The first instance holds a lock file and listens on a local socket;
// a later one finds the lock taken, asks the first to open its settings window and exits. The first
// answers a request it took, so a later launch knows whether it was heard. The later launch passes on
// the activation token the desktop started it with, so the window may come forward (Wayland lets a
// program raise its window only with one).
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary,            // this process runs the program
        HandedOver,         // the running instance was asked to open its settings
        PrimaryUnreachable, // an instance holds the lock but did not take the request
    };
    static constexpr const char* showSettingsMessage = "show-settings";
    static constexpr const char* takenReply = "ok";
    // The longest activation token passed on; a longer one, or one with spaces or control characters, is
    // dropped and the request taken without it.
    static constexpr int maxActivationTokenLength = 255;
    // How long a later launch waits for the answer (the first may still be starting), and the pause
    // before its one retry.
    static constexpr int replyTimeoutMs = 3000;
    static constexpr int retryPauseMs = 300;
    // A later launch writes its request at once: a connection is closed this long after it opened, and
    // no more than this many are held, so idle peers cannot pile up descriptors.
    static constexpr double connectionLifetimeSeconds = 2.0;
    static constexpr std::size_t maxConnections = 8;

    // Both paths per user; by default in the user's runtime folder. Connection lifetimes run on the
    // scheduler (the main thread's by default).
    SingleInstance(QString socketPath, QString lockPath, QObject* parent = nullptr,
                   Scheduler* scheduler = nullptr);
    SingleInstance();
    ~SingleInstance() override;
    static QString defaultSocketPath();
    static QString defaultLockPath();

    // Claims the instance, or hands over to the one that holds it. `connectTimeoutMs` bounds the
    // wait for a primary that is still starting; a request not taken is sent once more after a pause.
    Role claimOrHandOver(int connectTimeoutMs = 2000, int replyTimeoutMs = SingleInstance::replyTimeoutMs);
    bool isPrimary() const { return listenFd_ >= 0; }
    // The token a hand-over passes on (XDG_ACTIVATION_TOKEN of this launch); none by default.
    void setActivationToken(const QString& token) { activationToken_ = token; }
    static bool isValidActivationToken(const QByteArray& token);
    std::size_t openConnectionCount() const { return connections_.size(); }

signals:
    // A later launch asked this instance to show its settings window, with the desktop's activation token
    // for it (empty: none came).
    void settingsRequested(const QString& activationToken);
    // A connection was dropped because the cap was reached.
    void connectionRefused();

private:
    struct Connection {
        QSocketNotifier* notifier;
        std::uint64_t closing; // the task that closes it when its time is up
        QByteArray pending;    // what came after the last whole line
    };

    bool listen(QString* why);
    void stopListening();
    bool handOver(int connectTimeoutMs, int replyTimeoutMs);
    void acceptConnections();
    void readRequests(int fd);
    void answer(int fd, const QByteArray& line);
    void forget(int fd);

    QString socketPath_;
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
    int listenFd_ = -1;
    QSocketNotifier* listenNotifier_ = nullptr;
    Scheduler* scheduler_;
    std::map<int, Connection> connections_; // by descriptor
    bool refusing_ = false;                 // the cap was reached and said so
    QString activationToken_;
};

} // namespace velmora
