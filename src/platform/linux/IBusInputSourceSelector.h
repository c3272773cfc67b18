#pragma once

#include "platform/InputSourceSelector.h"

#include <QDBusConnection>

#include <QProcessEnvironment>
#include <memory>

#include <optional>

namespace velmora {

class DBusChangeNotice;

// IBus outside GNOME: the engines the user preloaded, through the daemon's own bus (org.freedesktop.IBus).
// Keyboard layouts keep IBus's own names ("xkb:us::eng"); input-method engines get "ibus:" + their name.
class IBusInputSourceSelector final : public InputSourceSelector {
public:
    static constexpr const char* service = "org.freedesktop.IBus";

    explicit IBusInputSourceSelector(QDBusConnection bus);
    ~IBusInputSourceSelector() override;

    // The daemon's bus address: $IBUS_ADDRESS, else the address file that the daemon of this display
    // writes under the configuration folder. None when no daemon wrote one.
    static std::optional<QString> daemonAddress(const QProcessEnvironment& environment,
                                                const QString& machineID);
    // Whether the session hands input methods to IBus (its input-method module variables name it).
    static bool isSessionInputMethod(const QProcessEnvironment& environment);
    // A connection to this session's daemon, when there is one.
    static std::optional<QDBusConnection> connectToDaemon();

    bool isAvailable() const;

    std::vector<InputSourceInfo> keyboardInputSources() override;
    int select(const QString& id) override;
    std::optional<QString> currentSourceID() override;
    // Calls the observer when the desktop announces a change (see the .cpp for which signals).
    void observeSourcesChanged(std::function<void()> observer) override;
    QString backendName() const override { return QStringLiteral("IBus"); }

    static QString sourceID(const QString& engineName);

private:
    QDBusConnection bus_;
    std::unique_ptr<DBusChangeNotice> notice_;
};

} // namespace velmora
