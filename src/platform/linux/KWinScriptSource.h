#pragma once

#include "platform/linux/FrontmostWindowSource.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>

#include <memory>

class QDBusServiceWatcher;
class QTemporaryFile;

namespace velmora {

// One call of KWin's scripting service (loadScript, start, unloadScript, isScriptLoaded), waited for.
QDBusMessage callKWinScripting(const QDBusConnection& bus, const QString& method,
                               const QVariantList& arguments = {});

// Answers a call to one of our objects with AccessDenied, logged as `event` with the caller and `why`.
// True, for handleMessage to return.
bool refuseKWinCall(const QDBusMessage& message, const QDBusConnection& connection, const char* event,
                    const QString& why);
// Anyone on the bus may call the objects KWin's scripts call: refuses (as above) a call that is not
// KWin's (`kwinOwner`: its unique name, empty while unknown) or, where `signature` is given, not of the
// types its scripts send. True when refused.
bool refusedUnlessKWinCall(const QDBusMessage& message, const QDBusConnection& connection,
                           const QString& kwinOwner, const char* event, const char* signature = "ss");

// The focused window on KDE Plasma: a small KWin script, loaded through KWin's scripting service, that
// calls this object with the active window's desktop-file name (else its resource class) and pid on
// every activation. Only calls from KWin itself are taken. The script is unloaded on quit; when KWin
// goes away the source is lost, and a KWin that comes back gets the script again.
class KWinScriptSource final : public QDBusVirtualObject, public FrontmostWindowSource {
    Q_OBJECT
public:
    static constexpr const char* objectPath = "/app/velmora/KWinFrontmost";
    static constexpr const char* interfaceName = "app.velmora.KWinFrontmost";
    static constexpr const char* pluginName = "velmora-frontmost";

    // `scriptFolder`: where the script is written for KWin to read; the runtime folder when empty.
    explicit KWinScriptSource(QDBusConnection sessionBus, QString scriptFolder = {});
    ~KWinScriptSource() override;

    QString name() const override { return tr("KWin script"); }
    State state() const override { return state_; }
    QString problem() const override { return problem_; }
    std::optional<FrontmostWindow> current() const override;
    // As the script last listed them; nothing until it has.
    std::optional<std::vector<QString>> windowAppIds() const override;
    std::unique_ptr<FrontmostWindowSource> madeOn(const QDBusConnection& sessionBus) const override {
        return std::make_unique<KWinScriptSource>(sessionBus, scriptFolder_);
    }

    // The script's text, calling `service` (this program's connection) back.
    static QString scriptText(const QString& service);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

    // Unloads the script from KWin; also done on quit and on destruction.
    void unload();

private:
    void load();
    void setState(State state, const QString& problem);
    bool takeWindows(const QDBusMessage& message, const QDBusConnection& connection);

    QDBusConnection bus_;
    QString scriptFolder_;
    std::unique_ptr<QTemporaryFile> scriptFile_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    QString kwinOwner_;
    bool loaded_ = false;
    State state_ = State::waiting;
    QString problem_;
    std::optional<FrontmostWindow> current_;
    std::optional<std::vector<QString>> windows_;
};

} // namespace velmora
