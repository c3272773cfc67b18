#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace velmora {

// One running program per user. The first instance holds a lock file and listens on a local socket;
// a later one finds the lock taken, asks the first to open its settings window and exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary,            // this process runs the program
        HandedOver,         // the running instance was asked to open its settings
        PrimaryUnreachable, // an instance holds the lock but did not take the request
    };
    static constexpr const char* showSettingsMessage = "show-settings";

    // Both paths per user; by default in the user's runtime folder.
    SingleInstance(QString socketPath, QString lockPath, QObject* parent = nullptr);
    SingleInstance();
    ~SingleInstance() override;
    static QString defaultSocketPath();
    static QString defaultLockPath();

    // Claims the instance, or hands over to the one that holds it. `connectTimeoutMs` bounds the
    // wait for a primary that is still starting.
    Role claimOrHandOver(int connectTimeoutMs = 2000);
    bool isPrimary() const { return server_ != nullptr; }

signals:
    // A later launch asked this instance to show its settings window.
    void settingsRequested();

private:
    bool listen();
    bool handOver(int connectTimeoutMs);
    void acceptConnections();
    void readRequests(QLocalSocket* socket);

    QString socketPath_;
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

} // namespace velmora
