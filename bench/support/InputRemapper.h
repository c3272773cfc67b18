#pragma once

#include <QDBusConnection>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velmora::bench {

// Debian's input-remapper, run as a black box beside the benchmarks for a comparison: its daemon
// (input-remapper-service, as root) on a private system bus of its own, a preset written in its documented
// config folder format, its injection started over the daemon's bus interface. Ends the daemon and its
// helper processes when destroyed. Only the test guest runs it (it needs uinput).
class InputRemapper {
public:
    InputRemapper();
    ~InputRemapper();
    InputRemapper(const InputRemapper&) = delete;
    InputRemapper& operator=(const InputRemapper&) = delete;

    // Whether the daemon answers on its bus; otherwise problem() says why.
    bool ok() const { return problem_.isEmpty(); }
    const QString& problem() const { return problem_; }

    // Writes presets/<device>/<preset>.json and starts injecting for the device (its name as
    // input-remapper-control --list-devices shows it); whether the daemon said it started.
    bool start(const QString& device, const QString& preset, const QJsonObject& content);
    // What the daemon printed so far.
    QString log();

private:
    bool call(const QString& method, const QVariantList& arguments, QVariant* answer = nullptr);
    void endProcessGroup(QProcess& process, const char* what);

    QTemporaryDir folder_;
    QProcess bus_;
    QProcess daemon_;
    QString address_;
    std::unique_ptr<QDBusConnection> connection_;
    QString log_;
    QString problem_;
};

} // namespace velmora::bench
