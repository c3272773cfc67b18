/*
 * Stands in for three desktop services on a test bus: KDE's keyboard layouts, the Fcitx controller
 * and the settings portal. The structs at the top, with their streaming operators, define what
 * goes over the wire, and each fake registers the ones it uses in its constructor, before it can
 * be served. Slots answer method calls and Qt signals become bus signals, under the interface
 * named in each class's Q_CLASSINFO. The lists are fixed at construction; only the current layout
 * or input method changes, and a mutex guards it because a test may read it while a call is being
 * served.
 */
#pragma once

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>

namespace velmora::testing {

// Travels as a structure of three strings, (sss).
struct KdeLayoutNames {
    QString shortName, displayName, longName;
};
// Travels as (ss). The settings portal fake reuses it for GNOME's pairs, where `name` holds the
// kind ("xkb") and `layout` the source's name ("us").
struct FcitxGroupItem {
    QString name, layout;
};
// Travels as six strings and a boolean, (ssssssb).
struct FcitxMethod {
    QString uniqueName, name, nativeName, icon, label, language;
    bool configurable = false;
};

// The order of the fields here is the wire format. QtDBus derives the type's signature from this
// operator, so a field added, moved or left outside the structure changes what clients receive.
inline QDBusArgument& operator<<(QDBusArgument& a, const KdeLayoutNames& n) {
    a.beginStructure();
    a << n.shortName << n.displayName << n.longName;
    a.endStructure();
    return a;
}
// Must read the fields in the order in which the operator above writes them; the same holds for
// the pairs below.
inline const QDBusArgument& operator>>(const QDBusArgument& a, KdeLayoutNames& n) {
    a.beginStructure();
    a >> n.shortName >> n.displayName >> n.longName;
    a.endStructure();
    return a;
}
inline QDBusArgument& operator<<(QDBusArgument& a, const FcitxGroupItem& i) {
    a.beginStructure();
    a << i.name << i.layout;
    a.endStructure();
    return a;
}
inline const QDBusArgument& operator>>(const QDBusArgument& a, FcitxGroupItem& i) {
    a.beginStructure();
    a >> i.name >> i.layout;
    a.endStructure();
    return a;
}
inline QDBusArgument& operator<<(QDBusArgument& a, const FcitxMethod& m) {
    a.beginStructure();
    a << m.uniqueName << m.name << m.nativeName << m.icon << m.label << m.language << m.configurable;
    a.endStructure();
    return a;
}
inline const QDBusArgument& operator>>(const QDBusArgument& a, FcitxMethod& m) {
    a.beginStructure();
    a >> m.uniqueName >> m.name >> m.nativeName >> m.icon >> m.label >> m.language >> m.configurable;
    a.endStructure();
    return a;
}

} // namespace velmora::testing

// These stand at global scope because the macro specialises a Qt template, and before the classes
// because those put the types into variants and register them.
Q_DECLARE_METATYPE(velmora::testing::KdeLayoutNames)
Q_DECLARE_METATYPE(velmora::testing::FcitxGroupItem)
Q_DECLARE_METATYPE(velmora::testing::FcitxMethod)

namespace velmora::testing {

// KDE Plasma's keyboard layouts service, as far as the selector uses it.
class FakeKdeLayouts : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KeyboardLayouts")
public:
    // Both the struct and its list are registered: getLayoutsList returns the list, and QtDBus can
    // send only types it knows.
    explicit FakeKdeLayouts(QList<KdeLayoutNames> layouts) : layouts_(std::move(layouts)) {
        qDBusRegisterMetaType<KdeLayoutNames>();
        qDBusRegisterMetaType<QList<KdeLayoutNames>>();
    }
    uint current() {
        QMutexLocker lock(&mutex_);
        return current_;
    }

public slots:
    uint getLayout() { return current(); }
    // Takes a position in the list and refuses one past its end: with two layouts, 2 returns
    // false, changes nothing and sends no signal. Choosing the layout that is already current
    // still announces a change.
    bool setLayout(uint index) {
        QMutexLocker lock(&mutex_);
        if (index >= uint(layouts_.size())) return false;
        current_ = index;
        // Released before the signal, since a directly connected slot that called current() would
        // otherwise wait for ever on this non-recursive mutex.
        lock.unlock();
        emit layoutChanged(index);
        return true;
    }
    // The element type is written with its full namespace because moc keeps the spelling as text,
    // and QtDBus looks the type up by that name.
    QList<velmora::testing::KdeLayoutNames> getLayoutsList() { return layouts_; }
    // What Plasma does when its settings gain or lose a layout.
    void announceNewList() { emit layoutListChanged(); }

signals:
    void layoutChanged(uint index);
    void layoutListChanged();

private:
    QMutex mutex_;
    QList<KdeLayoutNames> layouts_;
    uint current_ = 0;
};

// Fcitx 5's controller, as far as the selector uses it, answering as fcitx5 5.0.21 (Debian 12) does:
// its only signal is InputMethodGroupsChanged (none when the current input method changes), and the
// current input method is the focused input context's (none without one: "").
class FakeFcitxController : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.fcitx.Fcitx.Controller1")
public:
    // `current_` is read from `group_`, not from the parameter, which has been moved from by then;
    // this relies on `group_` being declared first. An empty group gives a default item, so the
    // current name is empty.
    FakeFcitxController(QList<FcitxGroupItem> group, QList<FcitxMethod> methods)
        : group_(std::move(group)), methods_(std::move(methods)), current_(group_.value(0).name) {
        qDBusRegisterMetaType<FcitxGroupItem>();
        qDBusRegisterMetaType<QList<FcitxGroupItem>>();
        qDBusRegisterMetaType<FcitxMethod>();
        qDBusRegisterMetaType<QList<FcitxMethod>>();
    }
    QString current() {
        QMutexLocker lock(&mutex_);
        return current_;
    }

public slots:
    QString CurrentInputMethod() { return current(); }
    // Stores any name without checking it against the group and sends no signal, so a client has
    // to ask again to learn of the change.
    void SetCurrentIM(const QString& name) {
        QMutexLocker lock(&mutex_);
        current_ = name;
    }
    QString CurrentInputMethodGroup() { return QStringLiteral("Default"); }
    // A non-const reference parameter of a slot is an extra output on the bus: the caller receives
    // the layout "us" first and the items second. For a group other than "Default" the items stay
    // empty, and the layout is still returned.
    QString InputMethodGroupInfo(const QString& name, QList<velmora::testing::FcitxGroupItem>& items) {
        if (name == QLatin1String("Default")) items = group_;
        return QStringLiteral("us");
    }
    QList<velmora::testing::FcitxMethod> AvailableInputMethods() { return methods_; }
    // What Fcitx sends when a group is added, removed or edited.
    void announceGroupsChanged() { emit InputMethodGroupsChanged(); }

signals:
    void InputMethodGroupsChanged();

private:
    QMutex mutex_;
    QList<FcitxGroupItem> group_;
    QList<FcitxMethod> methods_;
    QString current_;
};

// The desktop's settings portal with GNOME's input-source settings, pairs of kind and name.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    FakeSettingsPortal(QList<FcitxGroupItem> sources, QList<FcitxGroupItem> recent)
        : sources_(std::move(sources)), recent_(std::move(recent)) {
        qDBusRegisterMetaType<FcitxGroupItem>();
        qDBusRegisterMetaType<QList<FcitxGroupItem>>();
    }

public slots:
    // Any key but "sources" in the input-source namespace gets the recent list, so a misspelt key
    // is not noticed here. Another namespace gets a variant with an empty string, not an error.
    QDBusVariant ReadOne(const QString& space, const QString& key) {
        if (space != QLatin1String("org.gnome.desktop.input-sources")) return QDBusVariant(QString());
        return QDBusVariant(QVariant::fromValue(key == QLatin1String("sources") ? sources_ : recent_));
    }
    // What the portal sends when a setting of any namespace changes.
    void announce(const QString& space, const QString& key) {
        // The value is the recent list whatever namespace and key are announced, so only those two
        // arguments tell a relevant change from an irrelevant one.
        emit SettingChanged(space, key, QDBusVariant(QVariant::fromValue(recent_)));
    }

signals:
    void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    QList<FcitxGroupItem> sources_;
    QList<FcitxGroupItem> recent_;
};

} // namespace velmora::testing
