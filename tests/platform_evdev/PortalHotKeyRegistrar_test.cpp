/*
 * Runs the portal hot key registrar against a fake desktop portal on a private D-Bus session bus.
 * The fixture gives the two sides separate connections and lets the portal answer from its own
 * thread. Registrations lead to a session and then a binding, each answered by a later Response
 * signal; from then on Activated and Deactivated signals travel back through the registrar to the
 * event sink. Further tests cover signals that must be dropped, the probe for the portal,
 * questions sent ahead of need, and how a declined shortcut shows up in HotKeyTable.
 */
#include "keyboard/HotKeyTable.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/PortalHotKeyRegistrar.h"

#include "platform/HelperProcesses.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <atomic>

#include "support/FakeInputKernel.h"
#include "support/LogWatch.h"
#include "support/PrivateSessionBus.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Stands in for the desktop portal's global shortcuts: sessions, bindings (it binds what it is
// asked, except the ids in `declined`), and activations the test triggers.
class FakeGlobalShortcutsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)
public:
    explicit FakeGlobalShortcutsPortal(QDBusConnection bus) : bus_(std::move(bus)) {}
    uint version() const { return 1; }

    QList<PortalShortcut> lastBinding;
    // Read on the portal's thread without a lock, so a test must fill it before the registration
    // it is meant to affect.
    QStringList declined;
    std::atomic<int> bindCount = 0; // counted on the portal's thread, read on the test's
    std::atomic<int> sessionCount = 0;
    // The same path is given out for each session and named in each activation, so the registrar
    // can match the two.
    const QString session = QStringLiteral("/org/freedesktop/portal/desktop/session/velmora_test");

    void activate(const QString& id, bool down) {
        QDBusMessage signal =
            QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                       QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
                                       down ? QStringLiteral("Activated") : QStringLiteral("Deactivated"));
        // D-Bus signatures are typed, so the exact types count: object path, string, unsigned
        // 64-bit number and map. The malformed signals further down vary just these.
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        bus_.send(signal);
    }

public slots:
    // Returns only the path of the request; the result follows as a signal on that path. Qt fills
    // in the trailing message parameter itself, it is no argument of the D-Bus method, and it is
    // needed here for the caller's name.
    QDBusObjectPath CreateSession(const QVariantMap& options, const QDBusMessage& message) {
        ++sessionCount;
        const QString request = requestPath(message, options);
        // The handle is sent as a string here, while the activation signals carry it as an object
        // path.
        respondLater(request, {{QStringLiteral("session_handle"), session}});
        return QDBusObjectPath(request);
    }
    QDBusObjectPath BindShortcuts(const QDBusObjectPath&, const QList<velmora::PortalShortcut>& shortcuts,
                                  const QString&, const QVariantMap& options, const QDBusMessage& message) {
        lastBinding = shortcuts;
        // Raised after the list is stored, so a test that has seen the new count can read the list
        // that belongs to it.
        ++bindCount;
        // A declined shortcut is simply absent from the answer. The response code still says
        // success, so the registrar has to compare the list with what it asked for.
        QList<PortalShortcut> bound;
        for (const auto& shortcut : lastBinding)
            if (!declined.contains(shortcut.id)) bound << shortcut;
        const QString request = requestPath(message, options);
        respondLater(request, {{QStringLiteral("shortcuts"), QVariant::fromValue(bound)}});
        return QDBusObjectPath(request);
    }

private:
    // Builds the path from the caller's unique name and its token, so the caller can work it out
    // too. With sender ":1.42" and token "velmora_1" the path ends in "request/1_42/velmora_1":
    // the colon is cut off and the dot becomes an underscore.
    static QString requestPath(const QDBusMessage& message, const QVariantMap& options) {
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
            .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    }
    void respondLater(const QString& request, const QVariantMap& results) {
        // The zero timer holds the signal back until the calling slot has returned, so the method
        // reply goes out before the response. With `this` as context it fires on the portal's
        // thread, and the captures are copies because the caller's locals are gone by then.
        QTimer::singleShot(0, this, [this, request, results] {
            QDBusMessage response = QDBusMessage::createSignal(
                request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response << uint(0) << results;
            bus_.send(response);
        });
    }
    QDBusConnection bus_;
};

struct PortalSink final : HotKeyEventSink {
    std::vector<HotKeyEvent> events;
    bool handleHotKeyEvent(const HotKeyEvent& event) override {
        events.push_back(event);
        return true;
    }
    // Raw key events are not recorded, so the size of `events` counts hot key events alone.
    bool handleRawKeyEvent(const RawKeyEvent&) override { return false; }
};

// A private session bus with the fake portal on it, and the registrar on its own connection.
class PortalHotKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here skips the test body but not TearDown, which therefore has to cope with a
        // portal that was never made and a thread that was never started.
        if (!daemon.ok()) FAIL() << "needs dbus-daemon: " << daemon.problem().toStdString();
        desktopBus = QDBusConnection::connectToBus(daemon.line(), name + "desktop");
        appBus = QDBusConnection::connectToBus(daemon.line(), name + "app");
        // Qt can marshal these types only once they are registered, so this comes before the
        // object with the BindShortcuts slot is exported.
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        portal = std::make_unique<FakeGlobalShortcutsPortal>(desktopBus);
        ASSERT_TRUE(desktopBus.registerObject("/org/freedesktop/portal/desktop", portal.get(),
                                              QDBusConnection::ExportAllSlots |
                                                  QDBusConnection::ExportAllProperties));
        // The name is taken after the object is exported, so a caller that finds the name also
        // finds the object.
        ASSERT_TRUE(desktopBus.registerService("org.freedesktop.portal.Desktop"));
        // The portal answers from a thread of its own, as another process would: the registrar's probe
        // blocks the main thread without running its event loop.
        serviceThread.start();
        // Queued calls and timers of the portal run on the service thread from here on. The move
        // has to be made from the thread that owns the object, which is still this one.
        portal->moveToThread(&serviceThread);
    }
    void TearDown() override {
        // The registrar goes first, while its connection and the portal still exist. The portal is
        // destroyed only after its thread has ended, so no slot or timer can be running in it at
        // that moment.
        registrar.reset();
        serviceThread.quit();
        serviceThread.wait();
        portal.reset();
        QDBusConnection::disconnectFromBus(name + "desktop");
        QDBusConnection::disconnectFromBus(name + "app");
    }

    // Declared first and so destroyed last: the bus outlives the members that connect to it.
    HelperServer daemon{"dbus-daemon", privateSessionBusArguments()};
    // Qt keeps connections by name for the whole process, so a random prefix keeps one test from
    // picking up another's connection.
    QString name = QUuid::createUuid().toString();
    // QDBusConnection has no default constructor, so both members start with a placeholder that
    // SetUp replaces.
    QDBusConnection desktopBus{QString()};
    QDBusConnection appBus{QString()};
    std::unique_ptr<FakeGlobalShortcutsPortal> portal;
    std::unique_ptr<PortalHotKeyRegistrar> registrar;
    QThread serviceThread;
};

TEST(PortalTrigger, CarbonModifiersAndKeysBecomeThePortalsTriggerText) {
    // The text does not follow the order of the bits: 0x100 is LOGO and 0x200 is SHIFT, yet SHIFT
    // is written first. The letter stays in lower case even with SHIFT.
    EXPECT_EQ(portalTrigger(0x08, 0x100 | 0x200), QStringLiteral("SHIFT+LOGO+c"));
    EXPECT_EQ(portalTrigger(0x31, 0x1000 | 0x800), QStringLiteral("CTRL+ALT+space"));
    EXPECT_EQ(portalTrigger(0x7A, 0), QStringLiteral("F1"));
    EXPECT_TRUE(portalTrigger(0x34, 0x100).isEmpty()) << "an unknown key got a trigger";
}

TEST_F(PortalHotKeys, RegistrationsAreBoundInOneSessionAndActivationsReachTheSink) {
    EXPECT_TRUE(PortalHotKeyRegistrar::isOffered(appBus));
    registrar = std::make_unique<PortalHotKeyRegistrar>(appBus);
    PortalSink sink;
    ASSERT_TRUE(registrar->installEventSink(sink));
    // A shortcut id is built from both halves of the hot key id, so {7, 2} becomes "velmora-7-2".
    portal->declined = {QStringLiteral("velmora-7-2")};
    int answers = 0;
    registrar->observeDesktopAnswers([&] {
        EXPECT_EQ(registrar->isBoundByDesktop({7, 2}), false); // told once the answer is recorded
        ++answers;
    });
    EXPECT_EQ(registrar->registerHotKey(0x08, 0x100, {7, 1}), HotKeyStatus::Registered);
    // Registered means accepted for binding, not granted: this one is declined later. Key 0x34 has
    // no trigger text, so it is refused on the spot and never sent, which is why the binding below
    // holds two entries and not three.
    EXPECT_EQ(registrar->registerHotKey(0x09, 0x100 | 0x800, {7, 2}), HotKeyStatus::Registered);
    EXPECT_EQ(registrar->registerHotKey(0x34, 0x100, {7, 3}), HotKeyStatus::Invalid);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return registrar->boundShortcutIDs().size() == 1; }))
        << "sessions " << portal->sessionCount << " bindings " << portal->bindCount;
    EXPECT_EQ(portal->bindCount, 1) << "the registrations of one turn were bound one by one";
    ASSERT_EQ(portal->lastBinding.size(), 2);
    EXPECT_EQ(portal->lastBinding[0].properties.value(QStringLiteral("preferred_trigger")).toString(),
              QStringLiteral("LOGO+c"));
    EXPECT_EQ(registrar->boundShortcutIDs(), QStringList{QStringLiteral("velmora-7-1")});
    EXPECT_EQ(registrar->isBoundByDesktop({7, 1}), true);
    EXPECT_EQ(registrar->isBoundByDesktop({7, 2}), false); // what the desktop declined
    // Three outcomes are kept apart: bound, declined, and empty for an id that was never
    // registered.
    EXPECT_EQ(registrar->isBoundByDesktop({7, 9}), std::nullopt);
    // One response settles both shortcuts, so the observer is called once and not once for each.
    EXPECT_EQ(answers, 1);

    portal->activate(QStringLiteral("velmora-7-1"), true);
    portal->activate(QStringLiteral("velmora-7-1"), false);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return sink.events.size() == 2; }));
    EXPECT_EQ(sink.events[0].hotKeyId, (HotKeyId{7, 1}));
    EXPECT_EQ(sink.events[0].phase, KeyEventPhase::Down);
    EXPECT_EQ(sink.events[1].phase, KeyEventPhase::Up);

    // Dropping one hot key binds the remaining list again, which brings the count to 2 with only
    // {7, 2} in it.
    registrar->unregisterHotKey({7, 1});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return portal->bindCount == 2; }));
    EXPECT_EQ(portal->lastBinding.size(), 1);
    portal->activate(QStringLiteral("velmora-7-1"), true); // no longer ours
    portal->activate(QStringLiteral("velmora-7-2"), true);
    // Both activations leave on one connection and arrive in order. Once the event for {7, 2} is
    // here, the one for {7, 1} has already been handled, so a total of three shows it was dropped.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return sink.events.size() >= 3; }));
    EXPECT_EQ(sink.events.size(), 3u);
    EXPECT_EQ(sink.events[2].hotKeyId, (HotKeyId{7, 2})) << "an unregistered hot key still reached the sink";
}

// The portal's signals of other types, from the portal itself, and well-formed ones from a stranger: none
// is taken, each kind is logged once, and the bound hot key still works.
TEST_F(PortalHotKeys, MalformedOrForeignSignalsAreDroppedAndTheHotKeyStillWorks) {
    registrar = std::make_unique<PortalHotKeyRegistrar>(appBus);
    PortalSink sink;
    ASSERT_TRUE(registrar->installEventSink(sink));
    EXPECT_EQ(registrar->registerHotKey(0x08, 0x100, {7, 1}), HotKeyStatus::Registered);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return registrar->boundShortcutIDs().size() == 1; }));
    QDBusConnection stranger = QDBusConnection::connectToBus(daemon.line(), name + "stranger");
    const auto forgetStranger =
        qScopeGuard([this] { QDBusConnection::disconnectFromBus(name + "stranger"); });

    // Rebuilds the request path as the portal does, from the registrar's unique name without its
    // colon and with underscores for dots. Token 1 belongs to the session request and token 2 to
    // the binding.
    QString us = appBus.baseService().mid(1);
    us.replace(u'.', u'_');
    const auto request = [&](int token) {
        return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/velmora_%2").arg(us).arg(token);
    };
    const QVariant session = QVariant::fromValue(QDBusObjectPath(portal->session));
    const QString id = QStringLiteral("velmora-7-1");
    const QVariant when = qulonglong(1);
    const QVariantMap none;
    const QVariant nothingBound = QVariant::fromValue(QList<PortalShortcut>());
    struct Kind {
        const char* what;
        QString path, interface, member;
        std::vector<QVariantList> copies;
    };
    const QString shortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
    const QString requests = QStringLiteral("org.freedesktop.portal.Request");
    const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
    // Each row departs from the right signature in one way: a string for the session path, a
    // number for the id, a string for the time, a number for the map, too few arguments, one too
    // many.
    const std::vector<QVariantList> activations = {{portal->session, id, when, none},
                                                   {session, 7, when, none},
                                                   {session, id, QString("1"), none},
                                                   {session, id, when, 7},
                                                   {session, id},
                                                   {session, id, when, none, QString("x")}};
    // Where a row carries a list of shortcuts, the list is empty. Taking such an answer would wipe
    // the binding, which the check of the bound ids at the end would notice.
    const std::vector<QVariantList> responses = {
        {QString("0"), QVariantMap{{"shortcuts", nothingBound}}},
        {none, none}, // a map where Qt's typed reading wants a number
        {uint(0), 7},
        {uint(0)},
        {uint(0), QVariantMap{{"shortcuts", nothingBound}}, 7}};
    const Kind kinds[] = {
        {"hot_keys portal Activated", portalPath, shortcuts, "Activated", activations},
        {"hot_keys portal Deactivated", portalPath, shortcuts, "Deactivated", activations},
        {"hot_keys portal CreateSession response", request(1), requests, "Response", responses},
        {"hot_keys portal BindShortcuts response", request(2), requests, "Response", responses},
    };
    for (const Kind& kind : kinds) {
        for (const QVariantList& copy : kind.copies) {
            QDBusMessage signal = QDBusMessage::createSignal(kind.path, kind.interface, kind.member);
            signal.setArguments(copy);
            // Sent on the portal's own connection, so the sender is right and only the argument
            // types can give the signal away.
            ASSERT_TRUE(desktopBus.send(signal)) << kind.what;
        }
        // Well-formed, from another connection.
        QDBusMessage forged = QDBusMessage::createSignal(kind.path, kind.interface, kind.member);
        // Here the types are right and only the sender is wrong, the opposite of the copies above.
        forged.setArguments(kind.member == "Response"
                                ? QVariantList{uint(0), QVariantMap{{"shortcuts", nothingBound}}}
                                : QVariantList{session, id, when, none});
        ASSERT_TRUE(stranger.send(forged));
    }
    // The bus handles one connection's messages in order, so the reply to this blocking call means
    // the forged signals were routed before the real activation below is sent.
    stranger.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus", "GetId")); // its signals are out

    portal->activate(id, true); // after the portal's malformed signals on the same connection
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !sink.events.empty(); }));
    // The real activation was sent last, so any earlier signal that had been accepted would
    // already be in the list.
    ASSERT_EQ(sink.events.size(), 1u) << "a malformed or foreign activation reached the sink";
    EXPECT_EQ(sink.events[0].hotKeyId, (HotKeyId{7, 1}));
    EXPECT_EQ(registrar->boundShortcutIDs(), QStringList{id}) << "a foreign answer replaced the binding";
    // Seven Activated signals were dropped, six malformed and one forged, and six for each
    // Response path, yet each kind may leave only one line in the log.
    for (const Kind& kind : kinds)
        EXPECT_EQ(logCount(QString::fromLatin1(kind.what) + ": a signal from"), 1) << kind.what;
}

TEST_F(PortalHotKeys, WithoutThePortalHotKeysAreNotOffered) {
    // Only the name is given up; the object stays exported on the connection. The probe must
    // therefore go by the name.
    ASSERT_TRUE(desktopBus.unregisterService("org.freedesktop.portal.Desktop"));
    EXPECT_FALSE(PortalHotKeyRegistrar::isOffered(appBus));
}

// The probe runs while the platform is being built, before anything may be delivered: work queued
// before it (a log line from another thread) must still wait after it, whether the portal answers or not.
TEST_F(PortalHotKeys, TheProbeDeliversNoQueuedWorkWhileItWaits) {
    // The order matters: giving up the name is not undone, so the case with the portal present has
    // to come first.
    for (const bool portalThere : {true, false}) {
        if (!portalThere) {
            ASSERT_TRUE(desktopBus.unregisterService("org.freedesktop.portal.Desktop"));
        }
        bool delivered = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { delivered = true; }, Qt::QueuedConnection);
        EXPECT_EQ(PortalHotKeyRegistrar::isOffered(appBus), portalThere);
        EXPECT_FALSE(delivered) << "the probe ran an event loop (portal there: " << portalThere << ")";
        QCoreApplication::processEvents();
        // Shows that the work really was queued, without which the check before it would prove
        // nothing. It also runs the lambda while the local it refers to still exists.
        EXPECT_TRUE(delivered);
    }
}

// The start sends the probe and the owner question ahead, while the portal is not there yet. The answers
// taken are those, once each, on the connection that asked; a second question, or one on another
// connection, is asked anew and sees the portal that came since. Waiting for an answer asked ahead
// runs no event loop either.
TEST_F(PortalHotKeys, QuestionsAskedAheadAreAnsweredOnceFromWhatTheyFound) {
    const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
    QDBusConnection otherBus = QDBusConnection::connectToBus(daemon.line(), name + "other");
    const auto forgetOther = qScopeGuard([this] { QDBusConnection::disconnectFromBus(name + "other"); });
    ASSERT_TRUE(desktopBus.unregisterService(portalName));
    // Asked while nobody owns the name, so each answer kept from here is "no".
    PortalHotKeyRegistrar::askAhead(appBus);
    askAhead(appBus, ownerQuestion(portalName), 2000);
    PortalHotKeyRegistrar::askAhead(otherBus);
    // A round trip on each asking connection after its questions: the bus has answered them by then.
    ASSERT_FALSE(appBus.interface()->isServiceRegistered(QStringLiteral("org.example.Nobody")).value());
    ASSERT_FALSE(otherBus.interface()->isServiceRegistered(QStringLiteral("org.example.Nobody")).value());
    // From now on a fresh question finds the portal. A "no" below can only be a kept answer, and a
    // "yes" can only be a new one.
    ASSERT_TRUE(desktopBus.registerService(portalName));

    bool delivered = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { delivered = true; }, Qt::QueuedConnection);
    EXPECT_FALSE(PortalHotKeyRegistrar::isOffered(appBus))
        << "the probe asked again instead of taking its answer";
    EXPECT_FALSE(hasOwner(appBus, portalName)) << "the owner was asked again instead of taking its answer";
    EXPECT_FALSE(delivered) << "waiting for an answer asked ahead ran an event loop";
    EXPECT_TRUE(PortalHotKeyRegistrar::isOffered(appBus)) << "an answer asked ahead was taken twice";
    EXPECT_TRUE(hasOwner(appBus, portalName)) << "an answer asked ahead was taken twice";
    // This connection's own early "no" must still be waiting, untouched by the two questions on
    // the other connection.
    EXPECT_FALSE(PortalHotKeyRegistrar::isOffered(otherBus)) << "one connection took another's answer";
    // The queued lambda refers to a local of this test, so it has to run before the test returns.
    QCoreApplication::processEvents();
}

// Where the place that needs an answer asks before the start has sent the question ahead, the late
// question is not sent: a later ask sees the bus as it is then, not an answer kept from the start.
TEST_F(PortalHotKeys, AQuestionAskedInPlaceFirstIsNotSentAheadLater) {
    const QString late = QStringLiteral("org.example.LateComer");
    // Nobody owns the name yet. Asking here first is what makes the askAhead below send nothing.
    EXPECT_FALSE(hasOwner(appBus, late));
    askAhead(appBus, ownerQuestion(late), 2000);
    // A full round trip, so that a question sent ahead after all would already have its "no"
    // before the name is taken, and the last check would then fail.
    ASSERT_FALSE(appBus.interface()->isServiceRegistered(QStringLiteral("org.example.Nobody")).value());
    ASSERT_TRUE(desktopBus.registerService(late));
    const auto release = qScopeGuard([&] { desktopBus.unregisterService(late); });
    EXPECT_TRUE(hasOwner(appBus, late))
        << "an answer sent ahead after its place had asked was kept and taken";
}

} // namespace

#include "PortalHotKeyRegistrar_test.moc"

TEST_F(PortalHotKeys, AShortcutTheDesktopDeclinesIsAHotKeyRefusalOnceItHasAnswered) {
    registrar = std::make_unique<PortalHotKeyRegistrar>(appBus);
    // The table refers to the registrar. As a local it is gone before TearDown resets the
    // registrar.
    HotKeyTable table(*registrar);
    // The number 2 stands for the second shortcut registered with the table, so the one to be
    // declined has to be registered second.
    portal->declined = {QStringLiteral("velmora-%1-2").arg(HotKeyTable::hotKeySignature)};
    const GlobalShortcuts::Shortcut taken(0x08, 0x100), declined(0x09, 0x100);
    ASSERT_TRUE(table.registerShortcut(taken, {}, {}).isRegistered());
    ASSERT_TRUE(table.registerShortcut(declined, {}, {}).isRegistered()); // the answer comes later
    // While the desktop has not answered, the table reports no refusal: an open question is not
    // treated as a conflict.
    EXPECT_EQ(table.refusal(declined), std::nullopt);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return registrar->boundShortcutIDs().size() == 1; }))
        << "the portal never answered";
    // The desktop's "no" turns into a Conflict for that shortcut only; the one it bound stays
    // without a refusal.
    EXPECT_EQ(table.refusal(declined), HotKeyStatus::Conflict);
    EXPECT_EQ(table.refusal(taken), std::nullopt);
}
