/*
 * Imitates the IBus daemon's bus object, answering raw messages instead of exposing slots, which
 * lets it choose each reply's exact signature and each error. A message goes through
 * handleMessage, which sends the reply itself or returns false for what it does not know. Engine
 * descriptions are fixed when the fake is built and travel inside variants, and the global engine
 * is kept as a name and looked up among them at each request. Tests steer it through two public
 * members, and read back the engine last set and the number of calls that set one.
 */
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <atomic>
#include <optional>

namespace velmora::testing {

// An engine description as the IBus daemon serialises it.
struct IBusEngineDescription {
    // A serialised description opens with the name of its type, which tells a reader what the
    // following fields are.
    QString typeName = QStringLiteral("IBusEngineDesc");
    QString name, longName, description, language, license, author, icon, layout;
    // The one number among strings. It has its own place in the sequence, between the layout and
    // the hotkeys, and both operators keep to that.
    uint rank = 0;
    QString hotkeys, symbol, setup, layoutVariant, layoutOption, version, textDomain, iconPropKey;
};

// Writes the type name, a map of attachments and then the fields in wire order. The map is given
// an entry although nothing uses it, so a reader that expects it to be empty or absent is found
// out.
inline QDBusArgument& operator<<(QDBusArgument& a, const IBusEngineDescription& d) {
    a.beginStructure();
    a << d.typeName << QVariantMap{{QStringLiteral("ignored"), 1}} << d.name << d.longName << d.description
      << d.language << d.license << d.author << d.icon << d.layout << d.rank << d.hotkeys << d.symbol
      << d.setup << d.layoutVariant << d.layoutOption << d.version << d.textDomain << d.iconPropKey;
    a.endStructure();
    return a;
}
inline const QDBusArgument& operator>>(const QDBusArgument& a, IBusEngineDescription& d) {
    // Read only to move past it: the attachments lie between the type name and the engine's name,
    // so skipping this step would misplace every field after it.
    QVariantMap attachments;
    a.beginStructure();
    a >> d.typeName >> attachments >> d.name >> d.longName >> d.description >> d.language >> d.license >>
        d.author >> d.icon >> d.layout >> d.rank >> d.hotkeys >> d.symbol >> d.setup >> d.layoutVariant >>
        d.layoutOption >> d.version >> d.textDomain >> d.iconPropKey;
    a.endStructure();
    return a;
}

// Fills in just the fields the tests tell engines apart by; the remaining strings stay empty and
// the rank stays 0.
inline IBusEngineDescription ibusEngine(const QString& name, const QString& longName,
                                        const QString& language) {
    IBusEngineDescription d;
    d.name = name;
    d.longName = longName;
    d.language = language;
    d.layout = QStringLiteral("default");
    return d;
}

} // namespace velmora::testing

Q_DECLARE_METATYPE(velmora::testing::IBusEngineDescription)

namespace velmora::testing {

// The IBus daemon's bus object as far as the selector uses it, answering as ibus-daemon 1.5.27 (Debian 12)
// answered in a recording (gdbus call against the real daemon, its panel disabled):
// - PreloadEngines is write-only: Get fails with InvalidArgs "Property “PreloadEngines” is not readable";
// - ActiveEngines is an empty "av", whatever engines are set up or switched;
// - GlobalEngine (and GetGlobalEngine) fail with "No global engine." until an engine is set;
// - GetEnginesByNames describes the names it knows, in the order asked, and leaves the others out.
class FakeIBus : public QDBusVirtualObject {
public:
    static constexpr const char* path = "/org/freedesktop/IBus";

    // With the default empty name no ordinary engine matches, which is the state of a daemon where
    // no engine has been set yet.
    explicit FakeIBus(QList<IBusEngineDescription> engines, QString global = {})
        : engines_(std::move(engines)), global_(std::move(global)) {
        // The struct alone is registered, because lists of engines are sent as a QVariantList
        // (signature "av"), which QtDBus already knows.
        qDBusRegisterMetaType<IBusEngineDescription>();
    }
    QString global() {
        QMutexLocker lock(&mutex_);
        return global_;
    }
    // Lets a test show that a refused selection sent nothing, where the engine's name alone could
    // be unchanged by chance.
    int setCalls() {
        QMutexLocker lock(&mutex_);
        return setCalls_;
    }
    // Atomic because a test sets it without taking the mutex, while a request may be reading it.
    std::atomic<bool> brokenGlobalEngine = false;
    // The names ActiveEngines describes: none, as on 1.5.27; changed between calls.
    QStringList activeEngines;

    QString introspect(const QString&) const override { return {}; }
    // Returning false leaves the message to QtDBus, which answers the caller with an error. In the
    // branches that return true a reply must have been sent, or the caller would wait until its
    // call times out.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.path() != QLatin1String(path)) return false;
        const QString member = message.member();
        const QVariantList arguments = message.arguments();
        QDBusMessage reply;
        // Get takes an interface name and a property name. Only the second is looked at, so the
        // property is answered whatever interface was asked for.
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == "Get" &&
            arguments.size() == 2) {
            reply = property(message, arguments.at(1).toString());
        } else if (message.interface() != QLatin1String("org.freedesktop.IBus")) {
            return false;
        } else if (member == "GetEnginesByNames" && message.signature() == "as") {
            // The outer loop runs over the names asked for, which gives the reply their order:
            // ["pinyin", "mozc", "anthy"] yields Pinyin and Anthy, with no gap for the unknown
            // name. A name asked for twice is described twice.
            QVariantList list;
            for (const QString& name : arguments.at(0).toStringList())
                for (const auto& engine : engines_)
                    if (engine.name == name) list << QVariant::fromValue(engine);
            reply = message.createReply(QVariant::fromValue(list));
        } else if (member == "SetGlobalEngine" && message.signature() == "s") {
            const QString name = arguments.at(0).toString();
            {
                // The lock covers just the two members, and the block ends before anything is
                // sent.
                QMutexLocker lock(&mutex_);
                // Each call counts, including one that names an engine the fake does not have.
                ++setCalls_;
                global_ = name;
            }
            // The caller gets its reply before the change is announced. This branch then returns
            // by itself, as the shared send at the end would put a second, empty message on the
            // bus.
            connection.send(message.createReply());
            QDBusMessage signal =
                QDBusMessage::createSignal(path, "org.freedesktop.IBus", "GlobalEngineChanged");
            signal << name;
            connection.send(signal);
            return true;
        } else if (member == "GetGlobalEngine") {
            // The method returns the description in one variant; the property of nearly the same
            // name needs two, as built in property().
            const auto engine = globalEngine();
            reply = engine ? message.createReply(QVariant::fromValue(QDBusVariant(*engine)))
                           : message.createErrorReply(QDBusError::Failed, "No global engine.");
        } else {
            return false;
        }
        connection.send(reply);
        return true;
    }

private:
    // Looks the current name up among the engines. A name that was set but is not installed gives
    // no engine here, although global() still returns it.
    std::optional<QVariant> globalEngine() {
        QMutexLocker lock(&mutex_);
        // A plain string where a description belongs: the reply still arrives as a variant, but
        // its content cannot be decoded as an engine.
        if (brokenGlobalEngine) return QVariant(QStringLiteral("not a description"));
        for (const auto& engine : engines_)
            if (engine.name == global_) return QVariant::fromValue(engine);
        return std::nullopt;
    }
    QDBusMessage property(const QDBusMessage& message, const QString& name) {
        if (name == "PreloadEngines")
            return message.createErrorReply(
                QDBusError::InvalidArgs,
                QStringLiteral("Property \u201cPreloadEngines\u201d is not readable"));
        if (name == "ActiveEngines") {
            QVariantList list;
            // The result follows the order of the installed engines, not that of `activeEngines`:
            // {"pinyin", "anthy"} comes out as Anthy, Pinyin if Anthy was installed first.
            for (const auto& engine : engines_)
                if (activeEngines.contains(engine.name)) list << QVariant::fromValue(engine);
            return message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(list))));
        }
        if (name == "GlobalEngine") {
            const auto engine = globalEngine();
            if (!engine) return message.createErrorReply(QDBusError::Failed, "No global engine.");
            // The inner variant is the property's own value, and the outer one is what Get wraps
            // round every value. With one layer less, a client would unwrap the description itself
            // too early.
            return message.createReply(
                QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(*engine)))));
        }
        return message.createErrorReply(QDBusError::UnknownProperty, "No such property " + name);
    }

    // Guards `global_` and `setCalls_`, which bus calls change while a test reads them.
    QMutex mutex_;
    QList<IBusEngineDescription> engines_;
    QString global_;
    int setCalls_ = 0;
};

} // namespace velmora::testing
