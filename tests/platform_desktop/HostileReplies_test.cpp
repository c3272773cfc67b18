/*
 * Sends the D-Bus clients of the Linux platform layer replies of the wrong types and checks that
 * they report failure instead of acting on them. One table of bad replies is shared by the tests:
 * a test names the methods its clients call, has the fake services answer them with one row after
 * another, and checks the clients after each row. The clients are built before the loop and live
 * through the whole table, so state kept from one bad answer would show up in the next round. Log
 * lines and recorded calls are mostly counted after the loop, over the full run.
 */
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/linux/AtspiAccessibility.h"
#include "platform/linux/AtspiBrowserAccessibility.h"
#include "platform/linux/BluezDeviceDirectory.h"
#include "platform/linux/DesktopColourScheme.h"
#include "platform/linux/DesktopSessionLock.h"
#include "platform/linux/DesktopShellBus.h"
#include "platform/linux/FcitxInputSourceSelector.h"
#include "platform/linux/GnomeInputSourceSelector.h"
#include "platform/linux/IBusInputSourceSelector.h"
#include "platform/linux/KdeInputSourceSelector.h"
#include "platform/linux/PortalScreenshot.h"

#include "platform_desktop/FakeDesktopBus.h"
#include "support/LogWatch.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Replies a service of the right name could send with the wrong D-Bus types.
QVariant marshalled(const std::function<void(QDBusArgument&)>& write) {
    // A default-built QDBusArgument is open for writing, so the callback can compose a signature
    // for which no Qt type has to be registered. The finished argument travels inside a QVariant,
    // as ordinary reply values do.
    QDBusArgument argument;
    write(argument);
    return QVariant::fromValue(argument);
}

// Adds one variant layer, D-Bus type v. Properties.Get answers with a v, so a wrapped value has
// the right outer type and the mismatch is met one level further in.
QVariant wrapped(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

// An IBus engine description of the right shape except for its attachments, a{ii}.
QVariant engineWithIntegerAttachments() {
    // The finished signature is (sa{ii}ssssssss): the type name, the attachments, then eight
    // strings.
    return marshalled([](QDBusArgument& a) {
        a.beginStructure();
        a << QStringLiteral("IBusEngineDesc");
        // Key and value types are given up front because they are part of the signature; int and
        // int make it a{ii}.
        a.beginMap(QMetaType::fromType<int>(), QMetaType::fromType<int>());
        a.beginMapEntry();
        a << 1 << 2;
        a.endMapEntry();
        a.endMap();
        // The strings keep the member count right, so a reader meets the map as the wrong part and
        // not a structure that ends early.
        for (int i = 0; i < 8; ++i)
            a << QStringLiteral("xkb:us::eng");
        a.endStructure();
    });
}

// Signature (ii), a structure where no member is a string.
QVariant integerStructure() {
    return marshalled([](QDBusArgument& a) {
        a.beginStructure();
        a << 7 << 8;
        a.endStructure();
    });
}

// Signature ai. The element type goes to beginArray because an array has to state it even when it
// is empty.
QVariant integerArray() {
    return marshalled([](QDBusArgument& a) {
        a.beginArray(QMetaType::fromType<int>());
        a << 1 << 2 << 3;
        a.endArray();
    });
}

// QtDBus sends a QVariantMap as a{sv}, so the text "b" arrives inside a variant and not as a plain
// string.
QVariant stringMap() {
    return QVariant::fromValue(QVariantMap{{QStringLiteral("a"), QStringLiteral("b")}});
}

// One row of the table. The arguments are the complete argument list of the reply, so an empty
// list makes a valid reply that carries nothing.
struct Hostile {
    const char* name;
    QVariantList arguments;
};

// The same wrong answers for every method: nothing, a scalar of another type, too many values, containers
// of another shape.
std::vector<Hostile> hostileReplies() {
    // The inner braces are argument lists: "an integer" is a reply of signature i, "two strings"
    // one of signature ss. The later rows hide the mismatch deeper. In the last one the reader
    // passes a variant, an array of variants and another variant before it reaches the structure
    // with the a{ii}.
    return {
        {"no arguments", {}},
        {"an integer", {42}},
        {"two strings", {QStringLiteral("x"), QStringLiteral("y")}},
        {"a map", {stringMap()}},
        {"an integer array", {integerArray()}},
        {"an integer structure", {integerStructure()}},
        {"a variant of a string", {wrapped(QStringLiteral("x"))}},
        {"a variant of an integer structure", {wrapped(integerStructure())}},
        {"a variant of a variant of an integer array", {wrapped(wrapped(integerArray()))}},
        {"an engine with a{ii} attachments", {wrapped(engineWithIntegerAttachments())}},
        {"a variant list of bad engines", {wrapped(QVariantList{wrapped(engineWithIntegerAttachments())})}},
    };
}

// Every method of `methods` answers `hostile`.
void answerAll(FakeDesktopBus& fake, const QStringList& methods, const Hostile& hostile) {
    // The handler owns a copy of the arguments, since it runs when a call arrives and must not
    // depend on the row still existing. The tests call this again with the same method names for
    // the next row and rely on the newest handler being the one that answers.
    for (const QString& method : methods)
        fake.on(method, [arguments = hostile.arguments](const QDBusMessage& call, const QDBusConnection&) {
            return call.createReply(arguments);
        });
}

// GoogleTest builds a new fixture for each test, so a test starts with its own bus, its own fake
// services and no recorded calls from the test before.
class HostileReplies : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the bus and
    // the fake without checking them again.
    void SetUp() override {
        ASSERT_TRUE(session.ok()) << session.bus.problem().toStdString(); // dbus-daemon is installed
    }
    // The names the fake side owns on the private bus. A call to a name without an owner would
    // fail before any reply came back, and the tests would then pass without a wrong type having
    // been sent. A client for a further service needs its name added here. org.a11y.fake plays the
    // application whose elements are inspected.
    FakeDesktopSession session{{QString::fromLatin1(IBusInputSourceSelector::service),
                                QString::fromLatin1(FcitxInputSourceSelector::service),
                                QString::fromLatin1(KdeInputSourceSelector::service),
                                QStringLiteral("org.freedesktop.portal.Desktop"),
                                QStringLiteral("org.gnome.Shell"), QStringLiteral("org.kde.kglobalaccel"),
                                QStringLiteral("org.bluez"), QStringLiteral("org.a11y.atspi.Registry"),
                                QStringLiteral("org.a11y.fake"), QStringLiteral("org.freedesktop.login1")}};
};

// Runs four input source selectors side by side against the same rows, on one connection.
TEST_F(HostileReplies, InputSourceServicesAnsweringOtherTypesAreUnavailable) {
    // Property reads are listed with the property's name after Get, so a handler stands for one
    // property and not for the whole Properties interface.
    const QStringList methods{"org.freedesktop.DBus.Properties.Get.GlobalEngine",
                              "org.freedesktop.DBus.Properties.Get.PreloadEngines",
                              "org.freedesktop.DBus.Properties.Get.ActiveEngines",
                              "org.freedesktop.IBus.GetGlobalEngine",
                              "org.freedesktop.IBus.GetEnginesByNames",
                              "org.fcitx.Fcitx.Controller1.AvailableInputMethods",
                              "org.fcitx.Fcitx.Controller1.CurrentInputMethodGroup",
                              "org.fcitx.Fcitx.Controller1.InputMethodGroupInfo",
                              "org.fcitx.Fcitx.Controller1.CurrentInputMethod",
                              "org.kde.KeyboardLayouts.getLayoutsList",
                              "org.kde.KeyboardLayouts.getLayout",
                              "org.freedesktop.portal.Settings.ReadOne",
                              "org.freedesktop.portal.Settings.Read"};
    IBusInputSourceSelector ibus(session.app);
    FcitxInputSourceSelector fcitx(session.app);
    KdeInputSourceSelector kde(session.app);
    GnomeInputSourceSelector gnome(session.app);
    const std::vector<InputSourceSelector*> selectors{&ibus, &fcitx, &kde, &gnome};
    for (const Hostile& hostile : hostileReplies()) {
        SCOPED_TRACE(hostile.name);
        answerAll(*session.fake, methods, hostile);
        EXPECT_FALSE(ibus.isAvailable());
        EXPECT_FALSE(gnome.isAvailable());
        for (InputSourceSelector* selector : selectors) {
            // Nothing may be built from parts of a bad answer: the "x" of the two-string reply,
            // for example, must turn up neither as a listed source nor as the current one.
            EXPECT_TRUE(selector->keyboardInputSources().empty());
            EXPECT_EQ(selector->currentSourceID(), std::nullopt);
        }
        // select reports success as 0, so any other number is the refusal wanted here.
        EXPECT_NE(ibus.select("ibus:anthy"), 0);
        EXPECT_NE(fcitx.select("fcitx:pinyin"), 0);
        EXPECT_NE(kde.select("xkb:us"), 0);
    }
    // Looked at after the loop because the recorded calls add up over the rows: a single write
    // request in any of the eleven rounds would be found here. A selector that could not read the
    // state must not change it.
    EXPECT_TRUE(session.fake->calls("SetGlobalEngine").empty());
    EXPECT_TRUE(session.fake->calls("SetCurrentIM").empty());
    EXPECT_TRUE(session.fake->calls("setLayout").empty());
    // Each wrong answer is said once, however often it comes.
    EXPECT_EQ(logCount("IBus GetGlobalEngine: the service answered with D-Bus types"), 1);
    EXPECT_EQ(logCount("Fcitx CurrentInputMethod: the service answered with D-Bus types"), 1);
}

// Covers the general accessibility client and the browser one, which ask the same fake
// application.
TEST_F(HostileReplies, AccessibilityAnswersOfOtherTypesAreFailuresNotCrashes) {
    // The environment belongs to the whole process, so the old value is kept and put back;
    // otherwise later tests would look for a bus that has gone.
    const QString previous = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    // AtspiAccessibility is built below without a connection, so the private bus is named through
    // the environment, and that has to happen before the object exists.
    qputenv("AT_SPI_BUS_ADDRESS", session.bus.address().toUtf8());
    const QStringList methods{"org.a11y.atspi.Accessible.GetState",
                              "org.a11y.atspi.Accessible.GetRoleName",
                              "org.a11y.atspi.Accessible.GetChildren",
                              "org.a11y.atspi.Text.GetText",
                              "org.a11y.atspi.Text.GetNSelections",
                              "org.a11y.atspi.Text.GetSelection",
                              "org.a11y.atspi.Component.GetAccessibleAtPoint",
                              "org.a11y.atspi.Document.GetAttributeValue",
                              "org.freedesktop.DBus.Properties.Get.Parent",
                              "org.freedesktop.DBus.Properties.Get.CharacterCount"};
    {
        // The inner block ends both clients before the variable is restored, so neither outlives
        // the address it was made with.
        AtspiAccessibility accessibility;
        AtspiBrowserAccessibility browser(session.app);
        // Both addresses name the fake application and differ in the object path: /element is
        // asked for attributes and children, /root is the starting point of the hit test.
        const AccessibilityElement element{1, AtspiAccessibility::address("org.a11y.fake", "/element")};
        const AccessibilityElement application{1, AtspiAccessibility::address("org.a11y.fake", "/root")};
        for (const Hostile& hostile : hostileReplies()) {
            SCOPED_TRACE(hostile.name);
            answerAll(*session.fake, methods, hostile);
            // Which error comes back is left open; the rule is that a bad reply is not reported as
            // success with a made-up value.
            for (const char* name :
                 {"AXRole", "AXHidden", "AXParent", "AXSelectedText", "AXSelectedTextRange", "AXValue",
                  "AXNumberOfCharacters", "AXFocusedWindow"})
                EXPECT_NE(accessibility.attribute(element, QString::fromLatin1(name)).error,
                          AccessibilityError::success)
                    << name;
            // Either outcome is accepted, an error without a value or an empty list. Children read
            // out of a wrong reply are not.
            const auto children = accessibility.children(element, 10);
            EXPECT_TRUE(!children.value || children.value->empty());
            EXPECT_FALSE(accessibility.hit(application, QPointF(1, 1)).value.has_value());
            EXPECT_EQ(browser.url({"org.a11y.fake", "/document"}), std::nullopt);
            EXPECT_TRUE(browser.children({"org.a11y.fake", "/document"}).empty());
        }
    }
    // An unset variable and an empty one both read as empty here, and both end up unset.
    if (previous.isEmpty())
        qunsetenv("AT_SPI_BUS_ADDRESS");
    else
        qputenv("AT_SPI_BUS_ADDRESS", previous.toUtf8());
    EXPECT_EQ(logCount("AT-SPI GetState: the service answered with D-Bus types"), 1);
}

TEST_F(HostileReplies, DesktopShellAndColourSchemeAnswersOfOtherTypesAreUnsupported) {
    const QStringList methods{
        "org.freedesktop.portal.Settings.ReadOne", "org.freedesktop.portal.Settings.Read",
        "org.freedesktop.DBus.Properties.Get.OverviewActive", "org.kde.kglobalaccel.Component.shortcutNames"};
    // The tool runner fails and the tool lookup finds nothing, which leaves the portal's reply as
    // the source of a scheme. A value from prefersDark could then only come from misreading that
    // reply.
    DesktopColourScheme colours(
        session.app, "KDE", [](const QString&, const QStringList&, QString*) { return std::nullopt; },
        [](const QString&) { return QString(); });
    DesktopShellBus shell(session.app);
    for (const Hostile& hostile : hostileReplies()) {
        SCOPED_TRACE(hostile.name);
        answerAll(*session.fake, methods, hostile);
        EXPECT_EQ(colours.prefersDark(), std::nullopt);
        // Unsupported and failed are both acceptable; done would mean the shell acted on a state
        // or a shortcut list it could not read.
        EXPECT_NE(shell.overview().status, DesktopCommandResult::Status::done);
        EXPECT_NE(shell.showDesktop().status, DesktopCommandResult::Status::done);
    }
    // Set is the call that writes a property, invokeShortcut the one that triggers a KDE shortcut.
    // Neither may have been sent in any round.
    EXPECT_TRUE(session.fake->calls("Set").empty()) << "the overview is never switched on a guess";
    EXPECT_TRUE(session.fake->calls("invokeShortcut").empty());
}

TEST_F(HostileReplies, LogindAndTheScreenshotPortalAnsweringOtherTypesAreNotTrusted) {
    // Lock gets a proper empty reply and is left out of the bad answers, so locking can succeed
    // even though the session lookup before it returns nonsense.
    session.fake->on("org.freedesktop.login1.Session.Lock",
                     [](const QDBusMessage& call, const QDBusConnection&) { return call.createReply(); });
    // No clipboard is needed because the requests below do not ask for the picture to be put
    // there.
    PortalScreenshot screenshots(session.app, nullptr);
    for (const Hostile& hostile : hostileReplies()) {
        SCOPED_TRACE(hostile.name);
        answerAll(*session.fake,
                  {"org.freedesktop.login1.Manager.GetSessionByPID",
                   "org.freedesktop.portal.Screenshot.Screenshot"},
                  hostile);
        // The handler does not look at the process ID, so the number has no influence on the
        // answer.
        const DesktopCommandResult locked = lockLogindSession(session.app, 4242);
        EXPECT_TRUE(locked.ok()) << locked.reason.toStdString();
        // Checked first because back() on an empty list is undefined. Lock calls add up over the
        // rows, and the last one is this row's.
        ASSERT_FALSE(session.fake->calls("Lock").empty());
        EXPECT_EQ(session.fake->calls("Lock").back().path, "/org/freedesktop/login1/session/auto")
            << "the caller's own session, not a path made of the wrong answer";
        // Failed and not unsupported: the portal is there and did answer, but without a usable
        // request handle.
        EXPECT_EQ(screenshots.take(false, false).status, DesktopCommandResult::Status::failed);
    }
}

TEST_F(HostileReplies, BluezAnsweringOtherTypesKnowsNoDevices) {
    // The scheduler uses the clock and the directory uses the scheduler, so they are declared in
    // this order and destroyed in reverse. The test does not advance the clock; the results come
    // from calling refresh directly.
    ManualClock clock;
    ManualScheduler scheduler(clock);
    BluezDeviceDirectory directory(session.app, &scheduler);
    for (const Hostile& hostile : hostileReplies()) {
        SCOPED_TRACE(hostile.name);
        answerAll(*session.fake, {"org.freedesktop.DBus.ObjectManager.GetManagedObjects"}, hostile);
        // A failed refresh must also leave the directory empty: no device and no powered adapter
        // taken from a half-read reply.
        EXPECT_FALSE(directory.refresh());
        EXPECT_TRUE(directory.devices().empty());
        EXPECT_FALSE(directory.adapterPowered());
    }
    // Eleven failed refreshes on one directory leave a single line.
    EXPECT_EQ(logCount("BlueZ GetManagedObjects: the service answered with D-Bus types"), 1);
}

} // namespace
