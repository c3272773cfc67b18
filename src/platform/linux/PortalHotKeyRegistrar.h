#pragma once

#include "platform/HotKeyRegistrar.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QObject>
#include <QVariantMap>

#include <map>
#include <optional>
#include <utility>

namespace velmora {

// One shortcut as the global-shortcuts portal takes it: an id and its properties
// ("description", "preferred_trigger").
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut);

// The portal's trigger text of a macOS key code and Carbon modifiers ("CTRL+SHIFT+a"); empty when
// the key has no name.
QString portalTrigger(std::uint32_t keyCode, std::uint32_t carbonModifiers);

// Hot keys under Wayland through the desktop portal's GlobalShortcuts interface: one session, every
// registration bound into it (the desktop asks the user once, and may bind other keys or none).
// Registering answers at once; what the desktop then refuses is logged. Activations and releases
// come back as the portal's Activated and Deactivated signals. No raw keys, no system table.
class PortalHotKeyRegistrar final : public QObject, public HotKeyRegistrar {
    Q_OBJECT
public:
    static constexpr const char* service = "org.freedesktop.portal.Desktop";
    static constexpr const char* path = "/org/freedesktop/portal/desktop";
    static constexpr const char* interface = "org.freedesktop.portal.GlobalShortcuts";

    explicit PortalHotKeyRegistrar(QDBusConnection bus = QDBusConnection::sessionBus());
    // Whether the session bus's portal offers global shortcuts (reads its version, briefly). The answer
    // to askAhead() on that connection when it was asked, once.
    static bool isOffered(const QDBusConnection& bus = QDBusConnection::sessionBus());
    static void askAhead(const QDBusConnection& bus = QDBusConnection::sessionBus());

    HotKeyStatus registerHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers, HotKeyId id) override;
    void unregisterHotKey(HotKeyId id) override;
    bool installEventSink(HotKeyEventSink& sink) override;
    void setDelivery(bool hotKeyEvents, bool rawKeyEvents) override;
    void observeMenuTracking(std::function<void(bool)>) override {}
    std::optional<std::vector<SystemHotKey>> systemHotKeys() const override { return std::nullopt; }

    // The ids the desktop bound in its last answer (for tests and the log).
    QStringList boundShortcutIDs() const { return bound_; }
    // From the desktop's last answer; nothing before the first, or for an id not registered.
    std::optional<bool> isBoundByDesktop(HotKeyId id) const override;
    void observeDesktopAnswers(std::function<void()> observer) override {
        answerObserver_ = std::move(observer);
    }

private slots:
    void onSessionResponse(const QDBusMessage& message);
    void onBindResponse(const QDBusMessage& message);
    void onActivated(const QDBusMessage& message);
    void onDeactivated(const QDBusMessage& message);

private:
    static QDBusMessage versionQuestion();
    struct Entry {
        HotKeyId id;
        QString trigger;
    };
    static QString shortcutID(HotKeyId id);
    QString requestPath(const QString& token) const;
    std::optional<std::pair<uint, QVariantMap>> readResponse(const QDBusMessage& message,
                                                             const QString& what) const;
    void scheduleBind();
    void createSession();
    void bind();
    void watchCall(const QDBusPendingCall& call, const QString& method);
    void deliver(const QDBusMessage& message, KeyEventPhase phase);

    QDBusConnection bus_;
    std::map<QString, Entry> entries_;
    HotKeyEventSink* sink_ = nullptr;
    bool deliverHotKeys_ = true;
    QString session_;
    // The portal's unique name when the session was asked for: its answers and activations come from it.
    QString portal_;
    bool creatingSession_ = false;
    bool bindScheduled_ = false;
    int nextToken_ = 1;
    QStringList bound_;
    bool answered_ = false;
    std::function<void()> answerObserver_;
};

} // namespace velmora

Q_DECLARE_METATYPE(velmora::PortalShortcut)
