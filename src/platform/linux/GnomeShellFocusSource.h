#pragma once

#include "platform/linux/FrontmostWindowSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <memory>

class QDBusServiceWatcher;

namespace velmora {

// The focused window on GNOME Shell, published on the session bus by the program's own Shell extension
// (packaging/gnome-shell-extension): Get() and the Changed signal carry its application id and pid.
// Without the extension the source waits, and starts working when the extension is enabled; an
// extension that is disabled (or a Shell that restarts) loses it.
class GnomeShellFocusSource final : public QObject, public FrontmostWindowSource {
    Q_OBJECT
public:
    static constexpr const char* serviceName = "app.velmora.GnomeShellFocus";
    static constexpr const char* objectPath = "/app/velmora/GnomeShellFocus";
    static constexpr const char* interfaceName = "app.velmora.GnomeShellFocus";

    explicit GnomeShellFocusSource(QDBusConnection sessionBus);
    ~GnomeShellFocusSource() override;

    QString name() const override { return tr("Velmora GNOME Shell extension"); }
    State state() const override { return state_; }
    QString problem() const override { return problem_; }
    std::optional<UserNotificationRequest> enableNotice() const override;
    std::optional<FrontmostWindow> current() const override;
    // As the extension last listed them; nothing where it lists no windows (an older extension).
    std::optional<std::vector<QString>> windowAppIds() const override;
    std::unique_ptr<FrontmostWindowSource> madeOn(const QDBusConnection& sessionBus) const override {
        return std::make_unique<GnomeShellFocusSource>(sessionBus);
    }

private slots:
    void onChanged(const QDBusMessage& message);
    void onWindowsChanged(const QDBusMessage& message);

private:
    void attach();
    void setState(State state, const QString& problem);
    // Nothing when the values are not (su).
    static std::optional<std::optional<FrontmostWindow>> read(const QDBusMessage& message,
                                                              const QString& what);

    QDBusConnection bus_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    State state_ = State::waiting;
    QString problem_;
    std::optional<FrontmostWindow> current_;
    std::optional<std::vector<QString>> windows_;
    QString extension_; // the unique name that answered Get: only it announces changes
};

} // namespace velmora
