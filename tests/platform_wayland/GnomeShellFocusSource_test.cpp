/*
 * Tests how GnomeShellFocusSource finds, follows and loses a shell extension, with a fake one on a
 * test bus. FakeExtension answers the calls the source makes, while signals are sent by hand,
 * either from the connection "desktop", which owns the service name, or from "forger", which does
 * not. The fake has to be serving before the source is constructed, because the tests expect a
 * settled state right after construction. Signals arrive later, so the tests wait for the effect
 * of a valid one and then count handler runs to show that the bad ones had none.
 */
#include "platform/linux/GnomeShellFocusSource.h"

#include "platform_desktop/FakeDesktopBus.h"
#include "platform_wayland/Eventually.h"
#include "support/LogWatch.h"

#include <atomic>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString extension = QLatin1String(GnomeShellFocusSource::serviceName);
const QString focusInterface = QLatin1String(GnomeShellFocusSource::interfaceName);
using State = FrontmostWindowSource::State;

// The extension's side: Get answers the focused window; Changed is sent from the connection that owns
// the name (or, for a forger, from another one).
struct FakeExtension {
    // Reported by Get as the focused application and by Windows as the first of two.
    QString appId = QStringLiteral("org.gnome.TextEditor");
    // Makes Get send the process id as the string "12" instead of an unsigned integer.
    std::atomic<bool> wrongTypes{false};
    std::atomic<bool> listsWindows{true}; // false: an extension from before it listed them
    // The handlers read the fields when a call comes in, so a flag counts from the next call on.
    void serve(FakeDesktopBus& fake) {
        fake.on(focusInterface + ".Windows", [this](const QDBusMessage& call, const auto&) {
            if (!listsWindows)
                return call.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no such method"));
            // Wrapped in a QVariant, the list travels as one argument that is an array of strings,
            // not as one argument per name.
            return call.createReply(QVariant(QStringList{appId, QStringLiteral("firefox")}));
        });
        fake.on(focusInterface + ".Get", [this](const QDBusMessage& call, const auto&) {
            if (wrongTypes) return call.createReply(QVariantList{appId, QStringLiteral("12")});
            // The unsigned literal matters: D-Bus tells signed from unsigned integers, and the
            // source checks types.
            return call.createReply(QVariantList{appId, QVariant::fromValue(12u)});
        });
    }
};

// `connection` names a Qt connection that is already open, and that choice decides who the sender
// is. send() does not wait for the receiver, so callers have to wait for the effect.
void sendChanged(const QString& connection, const QString& appId, uint pid) {
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(GnomeShellFocusSource::objectPath),
                                                     focusInterface, QStringLiteral("Changed"));
    signal.setArguments({appId, QVariant::fromValue(pid)});
    QDBusConnection(connection).send(signal);
}

TEST(GnomeShellFocusSource, WithoutTheExtensionItWaitsThenStartsWhenItIsEnabled) {
    // No service name is owned at first, so the source finds nobody to ask although the handlers
    // are in place.
    FakeDesktopSession session({});
    ASSERT_TRUE(session.ok()) << session.bus.problem().toStdString();
    FakeExtension shell;
    shell.serve(*session.fake);
    GnomeShellFocusSource source(session.app);
    EXPECT_EQ(source.state(), State::waiting);
    EXPECT_TRUE(source.problem().contains("extension is not installed or not enabled"))
        << source.problem().toStdString();
    EXPECT_FALSE(source.current());

    ASSERT_TRUE(QDBusConnection(QStringLiteral("desktop")).registerService(extension)); // the user enables it
    EVENTUALLY(source.state() == State::working);
    // No Changed was sent, so this window can only come from the source asking Get once the name
    // appeared.
    EXPECT_EQ(source.current(), (FrontmostWindow{"org.gnome.TextEditor", 12}));
}

TEST(GnomeShellFocusSource, FollowsTheExtensionsSignalsAndNoOneElses) {
    FakeDesktopSession session({extension});
    ASSERT_TRUE(session.ok());
    FakeExtension shell;
    shell.serve(*session.fake);
    GnomeShellFocusSource source(session.app);
    ASSERT_EQ(source.state(), State::working) << source.problem().toStdString();
    int changes = 0;
    // Set after construction, so the window learned at the start is not counted.
    source.setChangeHandler([&] { ++changes; });

    QDBusConnection forger = session.bus.connect(QStringLiteral("forger"));
    ASSERT_TRUE(forger.isConnected());
    sendChanged(QStringLiteral("forger"), QStringLiteral("evil.app"), 1);
    // The extension's own connection with other types, one missing and one extra: no change, one line.
    for (const QVariantList& arguments :
         {QVariantList{7, 300u}, QVariantList{"evil.app", "300"}, QVariantList{"evil.app"},
          QVariantList{"evil.app", 300u, "extra"}}) {
        QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(GnomeShellFocusSource::objectPath),
                                                         focusInterface, QStringLiteral("Changed"));
        signal.setArguments(arguments);
        QDBusConnection(QStringLiteral("desktop")).send(signal);
    }
    // Messages from one connection keep their order, so once "firefox" shows up the four malformed
    // signals before it have been dealt with.
    sendChanged(QStringLiteral("desktop"), QStringLiteral("firefox"), 300);
    EVENTUALLY(source.current() && source.current()->appId == "firefox");
    EXPECT_EQ(source.current()->pid, 300);
    EXPECT_EQ(changes, 1) << "a forged or malformed signal was taken";
    EXPECT_EQ(logCount("GNOME Shell extension's Changed: a signal from"), 1);

    // An empty application id clears the current window; it is not reported as a window without a
    // name.
    sendChanged(QStringLiteral("desktop"), QString(), 0); // no window focused
    EVENTUALLY(!source.current());
}

// The windows' applications come from the extension's own connection alone, in exactly the types it
// sends; an extension that lists none leaves the front application alone to be shown.
TEST(GnomeShellFocusSource, FollowsTheExtensionsWindowListAndNoOneElses) {
    // Each round gets its own session, fake and source, so nothing carries over from one kind of
    // extension to the other.
    for (const bool lists : {true, false}) {
        SCOPED_TRACE(lists ? "an extension that lists windows" : "an older extension");
        FakeDesktopSession session({extension});
        ASSERT_TRUE(session.ok());
        FakeExtension shell;
        shell.listsWindows = lists;
        shell.serve(*session.fake);
        GnomeShellFocusSource source(session.app);
        ASSERT_EQ(source.state(), State::working) << source.problem().toStdString();
        // Without the list the source still works; it gives no value instead of an empty list.
        if (!lists) {
            EXPECT_FALSE(source.windowAppIds());
            continue;
        }
        EXPECT_EQ(source.windowAppIds(), (std::vector<QString>{"org.gnome.TextEditor", "firefox"}));
        int changes = 0;
        source.setWindowsHandler([&] { ++changes; });
        QDBusConnection forger = session.bus.connect(QStringLiteral("forger"));
        // Takes raw arguments, so the same lambda can send valid and malformed lists.
        const auto send = [](const QString& connection, const QVariantList& arguments) {
            QDBusMessage signal =
                QDBusMessage::createSignal(QLatin1String(GnomeShellFocusSource::objectPath), focusInterface,
                                           QStringLiteral("WindowsChanged"));
            signal.setArguments(arguments);
            QDBusConnection(connection).send(signal);
        };
        // Three lists to be ignored: one from the wrong sender, one that is a bare string, and one
        // with an extra argument. The valid one after them has to be the single change counted.
        send(QStringLiteral("forger"), {QStringList{"evil.app"}});
        send(QStringLiteral("desktop"), {QStringLiteral("evil.app")});
        send(QStringLiteral("desktop"), {QStringList{"evil.app"}, 1u});
        send(QStringLiteral("desktop"), {QStringList{"firefox"}}); // the editor closed
        EVENTUALLY(source.windowAppIds() == std::vector<QString>{"firefox"});
        EXPECT_EQ(changes, 1) << "a forged or malformed list was taken";
        send(QStringLiteral("desktop"), {QStringList{}});
        // An empty list is a real answer, no windows open, and differs from the missing value
        // expected after the loss below.
        EVENTUALLY(source.windowAppIds() == std::vector<QString>{});

        ASSERT_TRUE(QDBusConnection(QStringLiteral("desktop")).unregisterService(extension));
        EVENTUALLY(source.state() == State::lost);
        EXPECT_FALSE(source.windowAppIds()) << "a lost source still lists windows";
    }
}

TEST(GnomeShellFocusSource, DisablingTheExtensionLosesIt) {
    FakeDesktopSession session({extension});
    ASSERT_TRUE(session.ok());
    FakeExtension shell;
    shell.serve(*session.fake);
    GnomeShellFocusSource source(session.app);
    ASSERT_EQ(source.state(), State::working);
    // Makes sure there was a window to forget; otherwise the check after the loss would pass
    // without proving anything.
    ASSERT_TRUE(source.current());

    // Gives up the name while the connection stays open, so the source has to notice the change of
    // owner. A source that has worked goes to `lost`, whereas one that has not yet found the
    // extension is `waiting`.
    ASSERT_TRUE(QDBusConnection(QStringLiteral("desktop")).unregisterService(extension));
    EVENTUALLY(source.state() == State::lost);
    EXPECT_FALSE(source.current()) << "a lost source still reports the last window";
    EXPECT_FALSE(source.problem().isEmpty());
}

TEST(GnomeShellFocusSource, AServiceAnsweringWithOtherTypesIsNotTaken) {
    FakeDesktopSession session({extension});
    ASSERT_TRUE(session.ok());
    FakeExtension shell;
    // Set before the source exists, so its very first answer has the wrong types. The name is
    // owned here, yet the source must stay in `waiting`.
    shell.wrongTypes = true;
    shell.serve(*session.fake);
    // Created before the source, to catch what is logged during construction.
    LogWatch log;
    GnomeShellFocusSource source(session.app);
    EXPECT_EQ(source.state(), State::waiting);
    EXPECT_FALSE(source.current());
    EXPECT_FALSE(log.lines().isEmpty()) << "the wrong types were not logged";
}

} // namespace
