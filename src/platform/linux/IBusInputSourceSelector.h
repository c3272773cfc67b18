#pragma once

#include "platform/InputSourceSelector.h"
#include "platform/linux/DesktopColourScheme.h"

#include <QDBusConnection>

#include <QProcessEnvironment>
#include <memory>

#include <optional>

namespace velmora {

class DBusChangeNotice;

// IBus outside GNOME: the engines the user set up (IBus keeps their names in its GSettings key
// preload-engines; the daemon's PreloadEngines property is write-only), described by the daemon over its
// own bus (org.freedesktop.IBus). Keyboard layouts keep IBus's own names ("xkb:us::eng"); input-method
// engines get "ibus:" + their name.
class IBusInputSourceSelector final : public InputSourceSelector {
public:
    static constexpr const char* service = "org.freedesktop.IBus";

    // `settingsTool` runs the gsettings tool that reads IBus's settings.
    explicit IBusInputSourceSelector(QDBusConnection bus,
                                     DesktopTool settingsTool = processDesktopTool(1000));
    ~IBusInputSourceSelector() override;

    // The daemon's bus address: $IBUS_ADDRESS, else the address file that the daemon of this display
    // writes under the configuration folder. None when no daemon wrote one.
    static std::optional<QString> daemonAddress(const QProcessEnvironment& environment,
                                                const QString& machineID);
    // Whether the session hands input methods to IBus (its input-method module variables name it).
    static bool isSessionInputMethod(const QProcessEnvironment& environment);
    // A connection to this session's daemon, when there is one.
    static std::optional<QDBusConnection> connectToDaemon();

    // Whether the daemon answers as IBus on its bus (it may have no current engine yet).
    bool isAvailable() const;

    std::vector<InputSourceInfo> keyboardInputSources() override;
    int select(const QString& id) override;
    std::optional<QString> currentSourceID() override;
    // Calls the observer when the desktop announces a change (see the .cpp for which signals).
    void observeSourcesChanged(std::function<void()> observer) override;
    QString backendName() const override { return QStringLiteral("IBus"); }
    std::optional<QString> sourcesUnavailableReason() const override { return listingProblem_; }

    static QString sourceID(const QString& engineName);
    // The names in gsettings' printed form of a string array ("['xkb:us::eng', 'hangul']", "@as []");
    // nothing when the text is not one.
    static std::optional<QStringList> parseSettingsStrings(const QByteArray& printed);

private:
    QDBusConnection bus_;
    DesktopTool settingsTool_;
    std::optional<QString> listingProblem_;
    std::unique_ptr<DBusChangeNotice> notice_;
};

} // namespace velmora
