#include "AssistantTestSupport.h"
#include "assistant/QyroAXReadBudget.h"
#include "assistant/QyroSelectionService.h"
#include "core_kit/Async.h"
#include "platform/linux/AtspiAccessibility.h"
#include "support/LogWatch.h"
#include "support/PrivateSessionBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <limits>

namespace {

// An AT-SPI object reference, "(so)".
struct AtspiRef {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const AtspiRef& ref) {
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, AtspiRef& ref) {
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(AtspiRef)
Q_DECLARE_METATYPE(QList<AtspiRef>)

using namespace velmora;

namespace {

const QString prefix = QStringLiteral("/org/a11y/atspi/accessible");

// A fake application tree served on a private bus the way AT-SPI toolkits serve theirs: a window
// holding an editor (multi-line text with a selection) and a password field (also with a selection).
// The editor's viewport, a child without text, answers Text calls "unknown object" as Qt does.
class FakeAtspiTree final : public QDBusVirtualObject {
public:
    struct Node {
        QString role;
        QString parent; // path
        QStringList children;
        quint32 states = 0;
        QString text;
        int selectionStart = 0, selectionEnd = 0;
        QRect extents;
        bool hasText = true;
    };
    QHash<QString, Node> nodes;
    QString uniqueName;
    // What a hostile application answers besides: one more child of every element, the element at
    // every point and the parent of every element.
    std::optional<AtspiRef> hostileReference;
    bool alwaysSelected = false; // GetNSelections says 1 whatever the range
    int replyDelayMs = 0;        // how late every answer is sent
    int registryDelayMs = 0;     // how late the registry lists its applications, besides

    QString introspect(const QString&) const override { return {}; }

    bool answer(const QDBusConnection& connection, const QDBusMessage& reply, int extraDelayMs = 0) const {
        const int delay = replyDelayMs + extraDelayMs;
        if (delay <= 0) return connection.send(reply);
        QTimer::singleShot(delay, [connection, reply] { QDBusConnection(connection).send(reply); });
        return true;
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString path = message.path();
        const QString member = message.member();
        const QVariantList args = message.arguments();
        QVariantList out;
        if (path == prefix + "/root" && member == QLatin1String("GetChildren")) {
            out << QVariant::fromValue(QList<AtspiRef>{{uniqueName, QDBusObjectPath(prefix + "/app")}});
            return answer(connection, message.createReply(out), registryDelayMs);
        } else if (!nodes.contains(path)) {
            return answer(connection, message.createErrorReply(
                                          QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"), path));
        } else if (!nodes[path].hasText && message.interface() == QLatin1String("org.a11y.atspi.Text")) {
            return answer(connection, message.createErrorReply(
                                          QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"), path));
        } else {
            const Node& node = nodes[path];
            if (member == QLatin1String("GetChildren")) {
                QList<AtspiRef> children;
                if (hostileReference) children << *hostileReference;
                for (const QString& child : node.children)
                    children << AtspiRef{uniqueName, QDBusObjectPath(child)};
                out << QVariant::fromValue(children);
            } else if (member == QLatin1String("GetRoleName")) {
                out << node.role;
            } else if (member == QLatin1String("GetState")) {
                out << QVariant::fromValue(QList<uint>{node.states, 0u});
            } else if (member == QLatin1String("Get") &&
                       args.value(1).toString() == QLatin1String("Parent")) {
                const QString parent =
                    node.parent.isEmpty() ? QStringLiteral("/org/a11y/atspi/null") : node.parent;
                const AtspiRef reference =
                    hostileReference.value_or(AtspiRef{uniqueName, QDBusObjectPath(parent)});
                out << QVariant::fromValue(QDBusVariant(QVariant::fromValue(reference)));
            } else if (member == QLatin1String("Get") &&
                       args.value(1).toString() == QLatin1String("CharacterCount")) {
                out << QVariant::fromValue(QDBusVariant(static_cast<int>(node.text.size())));
            } else if (member == QLatin1String("GetNSelections")) {
                out << (node.selectionEnd > node.selectionStart || alwaysSelected ? 1 : 0);
            } else if (member == QLatin1String("GetSelection")) {
                out << node.selectionStart << node.selectionEnd;
            } else if (member == QLatin1String("GetText")) {
                const int start = args.value(0).toInt();
                const int end =
                    args.value(1).toInt() < 0 ? static_cast<int>(node.text.size()) : args.value(1).toInt();
                out << node.text.mid(start, end - start);
            } else if (member == QLatin1String("GetAccessibleAtPoint")) {
                const QPoint point(args.value(0).toInt(), args.value(1).toInt());
                QString found = QStringLiteral("/org/a11y/atspi/null");
                for (const QString& child : node.children)
                    if (nodes[child].extents.contains(point)) found = child;
                out << QVariant::fromValue(
                    hostileReference.value_or(AtspiRef{uniqueName, QDBusObjectPath(found)}));
            } else {
                return answer(connection,
                              message.createErrorReply(
                                  QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), member));
            }
        }
        return answer(connection, message.createReply(out));
    }
};

// The capture asks for 40 ms per call; a loaded test machine (sanitizers, parallel tests) can take longer
// to serve the fake on the test's own thread. The real client with every time-out made generous.
class GenerousTimeouts final : public AccessibilityMessaging {
public:
    explicit GenerousTimeouts(AccessibilityMessaging& real) : real_(real) {}
    bool isTrusted() override { return real_.isTrusted(); }
    AccessibilityAnswer<AccessibilityElement> findApplication(qint32 processID) override {
        return real_.findApplication(processID);
    }
    AccessibilityError setTimeout(const AccessibilityElement& element, float) override {
        return real_.setTimeout(element, generous);
    }
    AccessibilityAnswer<AccessibilityValue> attribute(const AccessibilityElement& element,
                                                      const QString& name) override {
        return real_.attribute(element, name);
    }
    AccessibilityAnswer<AccessibilityValue> parameter(const AccessibilityElement& element,
                                                      const QString& name,
                                                      const AccessibilityValue& parameter) override {
        return real_.parameter(element, name, parameter);
    }
    AccessibilityAnswer<std::vector<AccessibilityValue>> children(const AccessibilityElement& element,
                                                                  int maximum) override {
        return real_.children(element, maximum);
    }
    AccessibilityAnswer<AccessibilityValue> hit(const AccessibilityElement& application,
                                                QPointF point) override {
        return real_.hit(application, point);
    }
    AccessibilityError enableAccessibility(const AccessibilityElement& application,
                                           const QString& name) override {
        return real_.enableAccessibility(application, name);
    }
    // Further questions of one answer are still charged to the budget, each with a generous time-out.
    void setFurtherCalls(std::function<std::optional<float>()> nextCall) override {
        if (!nextCall) return real_.setFurtherCalls({});
        real_.setFurtherCalls([nextCall] { return nextCall() ? std::optional(generous) : std::nullopt; });
    }
    static constexpr float generous = 10.0f;

private:
    AccessibilityMessaging& real_;
};

constexpr quint32 visible = (1u << 30) | (1u << 25); // and showing
constexpr quint32 focused = 1u << 12;
constexpr quint32 active = 1u << 1;
constexpr quint32 multiLine = 1u << 17;

struct AtspiFixture : ::testing::Test {
    std::unique_ptr<QProcess> daemon;
    QString address;
    FakeAtspiTree tree;
    std::unique_ptr<AtspiAccessibility> atspi;
    SerialQueue queue{QStringLiteral("test-atspi")};
    const QString connectionName = QStringLiteral("fake-atspi-app");

    void SetUp() override {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) FAIL() << "dbus-daemon is not installed";
        qDBusRegisterMetaType<AtspiRef>();
        qDBusRegisterMetaType<QList<AtspiRef>>();
        daemon = std::make_unique<QProcess>();
        daemon->start("dbus-daemon", velmora::testing::privateSessionBusArguments());
        ASSERT_TRUE(daemon->waitForReadyRead(10'000));
        address = QString::fromUtf8(daemon->readLine().trimmed());
        QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName);
        ASSERT_TRUE(bus.isConnected());
        ASSERT_TRUE(bus.registerService("org.a11y.atspi.Registry"));
        tree.uniqueName = bus.baseService();
        tree.nodes[prefix + "/app"] = {"application", "", {prefix + "/window"}, visible, {}, 0, 0, {}};
        tree.nodes[prefix + "/window"] = {"frame",
                                          prefix + "/app",
                                          {prefix + "/editor", prefix + "/password"},
                                          visible | active,
                                          {},
                                          0,
                                          0,
                                          QRect(0, 0, 800, 600)};
        tree.nodes[prefix + "/editor"] = {
            "text", prefix + "/window",   {prefix + "/viewport"}, visible | multiLine, "Hello world", 6,
            11,     QRect(0, 0, 800, 300)};
        tree.nodes[prefix + "/viewport"] = {
            "filler", prefix + "/editor", {}, visible, {}, 0, 0, QRect(0, 0, 800, 200), /*hasText=*/false};
        tree.nodes[prefix + "/password"] = {
            "password text", prefix + "/window", {}, visible, "hunter2", 0, 7, QRect(0, 300, 800, 300)};
        ASSERT_TRUE(bus.registerVirtualObject(prefix, &tree, QDBusConnection::SubPath));
        qputenv("AT_SPI_BUS_ADDRESS", address.toUtf8());
        atspi = std::make_unique<AtspiAccessibility>();
        atspi->setTimeout({}, GenerousTimeouts::generous);
    }
    void TearDown() override {
        atspi.reset();
        qunsetenv("AT_SPI_BUS_ADDRESS");
        QDBusConnection::disconnectFromBus(connectionName);
        if (daemon) {
            daemon->kill();
            daemon->waitForFinished();
        }
    }
    // The reads block, so they run on a queue while this thread serves the fake tree.
    template <typename Work> auto off(Work work) {
        return *velmora::test::await(runOn(queue, std::move(work))).value;
    }
};

TEST_F(AtspiFixture, RolesStatesTextAndParentsInTheCapturesVocabulary) {
    const qint32 pid = static_cast<qint32>(QCoreApplication::applicationPid());
    const AccessibilityElement app = off([&] { return atspi->applicationElement(pid); });
    ASSERT_FALSE(app.address.isEmpty()) << "the application is found by its process";
    const AccessibilityElement editor{pid, AtspiAccessibility::address(tree.uniqueName, prefix + "/editor")};
    const AccessibilityElement password{pid,
                                        AtspiAccessibility::address(tree.uniqueName, prefix + "/password")};
    auto value = [&](const AccessibilityElement& element, const char* name) {
        return off([&] { return atspi->attribute(element, QString::fromLatin1(name)); });
    };
    EXPECT_EQ(value(editor, "AXRole").value, AccessibilityValue(QStringLiteral("AXTextArea")));
    EXPECT_EQ(value(editor, "AXSelectedText").value, AccessibilityValue(QStringLiteral("world")));
    EXPECT_EQ(value(editor, "AXSelectedTextRange").value, AccessibilityValue(AccessibilityRange{6, 5}));
    EXPECT_EQ(value(editor, "AXHidden").value, AccessibilityValue(false));
    EXPECT_EQ(value(editor, "AXNumberOfCharacters").value, AccessibilityValue(qint64(11)));
    const auto parent = value(editor, "AXParent").value;
    ASSERT_TRUE(parent);
    EXPECT_EQ(std::get<AccessibilityElement>(*parent).address,
              AtspiAccessibility::address(tree.uniqueName, prefix + "/window"));
    EXPECT_EQ(value(password, "AXSubrole").value, AccessibilityValue(QStringLiteral("AXSecureTextField")));
    EXPECT_EQ(value(app, "AXFocusedWindow").value,
              AccessibilityValue(AccessibilityElement{
                  pid, AtspiAccessibility::address(tree.uniqueName, prefix + "/window")}));
    EXPECT_EQ(value(app, "AXFocusedUIElement").error, AccessibilityError::noValue) << "nothing focused";
    tree.nodes[prefix + "/editor"].states |= focused;
    EXPECT_EQ(value(app, "AXFocusedUIElement").value, AccessibilityValue(editor));
    const AccessibilityElement viewport{pid,
                                        AtspiAccessibility::address(tree.uniqueName, prefix + "/viewport")};
    EXPECT_EQ(value(viewport, "AXSelectedText").error, AccessibilityError::attributeUnsupported)
        << "an element without text is not a gone element";
    const AccessibilityElement gone{pid, AtspiAccessibility::address(tree.uniqueName, prefix + "/gone")};
    EXPECT_EQ(value(gone, "AXRole").error, AccessibilityError::invalidElement);
}

TEST_F(AtspiFixture, CaptureOfTheTextUnderThePointer) {
    GenerousTimeouts messaging(*atspi);
    QyroSelectionService service(
        messaging, [] { return 0.0; }, /*ownProcessID=*/1);
    const QyroSelectionApplication application{static_cast<qint32>(QCoreApplication::applicationPid()),
                                               std::nullopt, std::nullopt};
    // The budget's clock stands still here, so only the call count and per-call time-out bound it.
    const auto editor = velmora::test::await(service.capture(application, QPointF(100, 100), {}));
    ASSERT_TRUE(editor.value);
    const auto* snapshot = std::get_if<QyroSelectionSnapshot>(&*editor.value);
    ASSERT_TRUE(snapshot) << toString(std::get<QyroSelectionFailure>(*editor.value)).toStdString();
    EXPECT_EQ(snapshot->text, "world");
    EXPECT_EQ(snapshot->source, QyroSelectionSource::selectedText);

    const auto password = velmora::test::await(service.capture(application, QPointF(100, 400), {}));
    EXPECT_EQ(std::get<QyroSelectionFailure>(*password.value), QyroSelectionFailure::secureInput)
        << "a password field is never read";
}

// Which application a process is, the registry says, and it may be late too: that question has the
// capture's own time-out. Under the one the last call of an earlier capture set (a few milliseconds
// where that capture's time ran out) the look found no application at once; and one the registry names
// too late for the look is a look out of time, made again patiently, not one that found nothing.
TEST_F(AtspiFixture, TheApplicationIsLookedUpWithinTheCapturesOwnTime) {
    const QyroSelectionApplication application{static_cast<qint32>(QCoreApplication::applicationPid()),
                                               std::nullopt, std::nullopt};
    tree.nodes[prefix + "/editor"].states |= focused;
    tree.registryDelayMs = 100;
    atspi->setTimeout({}, 0.001f); // as a capture whose time ran out leaves it
    GenerousTimeouts messaging(*atspi);
    QyroSelectionService service(
        messaging, [] { return 0.0; }, /*ownProcessID=*/1);
    const auto found = velmora::test::await(service.capture(application, QPointF(900, 900), {}));
    ASSERT_TRUE(found.value);
    const auto* snapshot = std::get_if<QyroSelectionSnapshot>(&*found.value);
    ASSERT_TRUE(snapshot) << toString(std::get<QyroSelectionFailure>(*found.value)).toStdString();
    EXPECT_EQ(snapshot->text, "world");

    // The capture's own 40 ms, which a registry a second late outlasts.
    tree.registryDelayMs = 1000;
    QyroSelectionService strict(
        *atspi, [] { return 0.0; }, /*ownProcessID=*/1);
    const auto late = velmora::test::await(strict.capture(application, QPointF(900, 900), {}));
    ASSERT_TRUE(late.value);
    ASSERT_TRUE(std::holds_alternative<QyroSelectionFailure>(*late.value)) << "found through a late registry";
    EXPECT_EQ(std::get<QyroSelectionFailure>(*late.value), QyroSelectionFailure::timedOut);
}

// Where the pointer rests outside any text, the focused element is read; where it rests on a child
// without text (an editor's viewport), its parent is.
TEST_F(AtspiFixture, CaptureThroughTheFocusAndThroughTheParentOfATextlessElement) {
    GenerousTimeouts messaging(*atspi);
    QyroSelectionService service(
        messaging, [] { return 0.0; }, /*ownProcessID=*/1);
    const QyroSelectionApplication application{static_cast<qint32>(QCoreApplication::applicationPid()),
                                               std::nullopt, std::nullopt};
    struct Case {
        const char* name;
        const char* focusedNode; // none: nothing focused
        QPointF pointer;
        std::variant<QString, QyroSelectionFailure> expected;
    };
    const Case cases[] = {
        {"pointer on the viewport, nothing focused", nullptr, {100, 100}, QStringLiteral("world")},
        {"focused editor, pointer outside the window", "/editor", {900, 900}, QStringLiteral("world")},
        {"focused password field, pointer outside",
         "/password",
         {900, 900},
         QyroSelectionFailure::secureInput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& node : tree.nodes)
            node.states &= ~focused;
        if (c.focusedNode) tree.nodes[prefix + c.focusedNode].states |= focused;
        const auto result = velmora::test::await(service.capture(application, c.pointer, {}));
        ASSERT_TRUE(result.value);
        if (const auto* text = std::get_if<QString>(&c.expected)) {
            const auto* snapshot = std::get_if<QyroSelectionSnapshot>(&*result.value);
            ASSERT_TRUE(snapshot) << toString(std::get<QyroSelectionFailure>(*result.value)).toStdString();
            EXPECT_EQ(snapshot->text, *text);
        } else {
            ASSERT_TRUE(std::holds_alternative<QyroSelectionFailure>(*result.value));
            EXPECT_EQ(std::get<QyroSelectionFailure>(*result.value),
                      std::get<QyroSelectionFailure>(c.expected));
        }
    }
}

// Any application on the accessibility bus can hand over a reference whose bus name libdbus refuses
// (it aborts the process when a call is addressed to one): such a reference is left out and logged
// once, and the capture reads the rest of the tree as before.
TEST_F(AtspiFixture, ReferencesWithInvalidBusNamesAreLeftOutNeverCalled) {
    const qint32 pid = static_cast<qint32>(QCoreApplication::applicationPid());
    GenerousTimeouts messaging(*atspi);
    QyroSelectionService service(
        messaging, [] { return 0.0; }, /*ownProcessID=*/1);
    const QyroSelectionApplication application{pid, std::nullopt, std::nullopt};
    const AccessibilityElement app{pid, AtspiAccessibility::address(tree.uniqueName, prefix + "/app")};
    const AccessibilityElement window{pid, AtspiAccessibility::address(tree.uniqueName, prefix + "/window")};
    const AccessibilityElement editor{pid, AtspiAccessibility::address(tree.uniqueName, prefix + "/editor")};
    tree.nodes[prefix + "/editor"].states |= focused;
    const QString names[] = {"anthy",     ":1",         "org..a11y",  "org.1a11y",
                             "org.a11y.", "org.a11y|x", "org.a11y/x", QString(256, u'a') + ".b"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.left(20).toStdString());
        tree.hostileReference = AtspiRef{name, QDBusObjectPath("/w")};
        EXPECT_EQ(off([&] { return atspi->attribute(app, "AXFocusedWindow"); }).value,
                  AccessibilityValue(window));
        EXPECT_EQ(off([&] { return atspi->attribute(app, "AXFocusedUIElement"); }).value,
                  AccessibilityValue(editor));
        EXPECT_EQ(off([&] { return atspi->children(window, 10); }).value->size(), 2u);
        EXPECT_EQ(off([&] { return atspi->attribute(editor, "AXParent"); }).error,
                  AccessibilityError::noValue);
        // The capture asks for the focused window, the element under the pointer and its parents.
        const auto captured = velmora::test::await(service.capture(application, QPointF(900, 900), {}));
        ASSERT_TRUE(captured.value);
        const auto* snapshot = std::get_if<QyroSelectionSnapshot>(&*captured.value);
        ASSERT_TRUE(snapshot) << toString(std::get<QyroSelectionFailure>(*captured.value)).toStdString();
        EXPECT_EQ(snapshot->text, "world");
    }
    // An element named with an invalid bus name or path by anyone is no element; nothing is sent.
    for (const QString& address :
         {AtspiAccessibility::address("anthy", "/w"), AtspiAccessibility::address(tree.uniqueName, "w"),
          AtspiAccessibility::address(tree.uniqueName, prefix + "//editor")})
        EXPECT_EQ(off([&] {
                      return atspi->attribute({pid, address}, "AXRole");
                  }).error,
                  AccessibilityError::invalidElement)
            << address.toStdString();
    EXPECT_EQ(
        velmora::testing::logCount("AT-SPI GetChildren: an application gave the invalid D-Bus reference"), 1);
}

// A selection another application reports is only numbers: one that starts before the text or ends
// before it starts is no selection (and its length is never worked out past the integer range).
TEST_F(AtspiFixture, SelectionRangesOutsideTheTextAreNoSelection) {
    const qint32 pid = static_cast<qint32>(QCoreApplication::applicationPid());
    const AccessibilityElement editor{pid, AtspiAccessibility::address(tree.uniqueName, prefix + "/editor")};
    struct Case {
        int start, end;
        std::optional<AccessibilityRange> range;
    };
    const Case cases[] = {
        {std::numeric_limits<int>::min(), 1, std::nullopt},
        {-1, 3, std::nullopt},
        {5, 2, std::nullopt},
        {0, std::numeric_limits<int>::max(), AccessibilityRange{0, std::numeric_limits<int>::max()}},
        {6, 11, AccessibilityRange{6, 5}},
    };
    tree.alwaysSelected = true; // it reports whatever range it holds
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        tree.nodes[prefix + "/editor"].selectionStart = c.start;
        tree.nodes[prefix + "/editor"].selectionEnd = c.end;
        const auto range = off([&] { return atspi->attribute(editor, "AXSelectedTextRange"); });
        if (c.range) {
            EXPECT_EQ(range.value, AccessibilityValue(*c.range));
        } else {
            EXPECT_EQ(range.error, AccessibilityError::noValue);
            EXPECT_EQ(off([&] { return atspi->attribute(editor, "AXSelectedText"); }).error,
                      AccessibilityError::noValue);
        }
    }
}

// An application of 10,000 windows, none of them active, answering each question 30 ms late: a
// capture asks it only within its budget (its time and one call past it) and reads no more children
// of one answer than it can use, so the next capture finds the service free again. Cancelled, a
// capture stops before its next question.
TEST_F(AtspiFixture, ACaptureOfAHugeSlowApplicationEndsWithinItsBudget) {
    const qint32 pid = static_cast<qint32>(QCoreApplication::applicationPid());
    QStringList windows;
    for (int i = 0; i < 10'000; ++i) {
        const QString path = prefix + QStringLiteral("/w%1").arg(i);
        windows << path;
        tree.nodes[path] = {"frame", prefix + "/app", {}, visible, {}, 0, 0, QRect(0, 0, 10, 10)};
    }
    tree.nodes[prefix + "/app"].children = windows;
    tree.replyDelayMs = 30;
    const QyroSelectionApplication application{pid, std::nullopt, std::nullopt};
    QElapsedTimer uptime;
    uptime.start();
    // Time-outs made generous: only the budget ends these captures, never a late answer.
    GenerousTimeouts messaging(*atspi);
    QyroSelectionService service(
        messaging, [&] { return static_cast<double>(uptime.nsecsElapsed()) / 1e9; }, /*ownProcessID=*/1);
    // Scheduling on a loaded machine besides the budget's own bound.
    constexpr double slack = 0.1;
    for (int capture = 0; capture < 2; ++capture) {
        SCOPED_TRACE(capture);
        QElapsedTimer took;
        took.start();
        const auto result = velmora::test::await(service.capture(application, QPointF(900, 900), {}));
        const double seconds = static_cast<double>(took.nsecsElapsed()) / 1e9;
        ASSERT_TRUE(result.value);
        const auto* failure = std::get_if<QyroSelectionFailure>(&*result.value);
        ASSERT_TRUE(failure) << "there is no selection to find";
        EXPECT_EQ(*failure, QyroSelectionFailure::timedOut) << "the budget ended it";
        EXPECT_LT(seconds, QyroAXReadBudget::allowance + QyroAXReadBudget::perCallLimit + slack);
    }

    // With the budget's clock standing still only its 96 calls would bound a capture (near 3 s here).
    QyroSelectionService stillService(
        messaging, [] { return 0.0; }, /*ownProcessID=*/1);
    const QyroCancellation cancellation;
    QTimer::singleShot(50, [&] { cancellation.cancel(); });
    QElapsedTimer took;
    took.start();
    const auto cancelled =
        velmora::test::await(stillService.capture(application, QPointF(900, 900), cancellation));
    const double seconds = static_cast<double>(took.nsecsElapsed()) / 1e9;
    ASSERT_TRUE(cancelled.value);
    EXPECT_EQ(std::get<QyroSelectionFailure>(*cancelled.value), QyroSelectionFailure::unavailable);
    EXPECT_LT(seconds, 0.05 + QyroAXReadBudget::perCallLimit + slack);
}

} // namespace

namespace {

// The session bus's org.a11y.Bus: answers GetAddress with the bus it was given.
class FakeA11yBusLauncher final : public QDBusVirtualObject {
public:
    QString address;
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("GetAddress")) return false;
        return connection.send(message.createReply(QVariantList{address}));
    }
};

} // namespace

// The accessibility bus is often started after the program: its launcher taking the name on the
// session bus has it looked for again, and told to whoever follows the grant.
TEST(AtspiBusWatch, TheBusIsLookedForAgainWhenItsLauncherComesOrGoes) {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) FAIL() << "dbus-daemon is not installed";
    auto startDaemon = [](QProcess& daemon) {
        daemon.start("dbus-daemon", velmora::testing::privateSessionBusArguments());
        EXPECT_TRUE(daemon.waitForReadyRead(10'000));
        return QString::fromUtf8(daemon.readLine().trimmed());
    };
    QProcess sessionDaemon, a11yDaemon;
    const QString sessionAddress = startDaemon(sessionDaemon), a11yAddress = startDaemon(a11yDaemon);
    ASSERT_FALSE(sessionAddress.isEmpty());
    ASSERT_FALSE(a11yAddress.isEmpty());
    const QByteArray savedAddress = qgetenv("AT_SPI_BUS_ADDRESS");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    {
        QDBusConnection session =
            QDBusConnection::connectToBus(sessionAddress, QStringLiteral("watch-session"));
        QDBusConnection launcherBus =
            QDBusConnection::connectToBus(sessionAddress, QStringLiteral("watch-launcher"));
        ASSERT_TRUE(session.isConnected() && launcherBus.isConnected());
        AtspiAccessibility atspi(session);
        int told = 0;
        atspi.observeTrustChanges([&] { ++told; });
        // A call after the watcher's match rule on the same connection: the rule is in place.
        ASSERT_TRUE(session.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")).value());
        EXPECT_FALSE(atspi.isTrusted()) << "no accessibility bus yet";

        auto waitForTold = [&](int count) { return QTest::qWaitFor([&] { return told >= count; }, 10'000); };
        auto serve = [&](const QString& address) {
            auto launcher = std::make_unique<FakeA11yBusLauncher>();
            launcher->address = address;
            EXPECT_TRUE(launcherBus.registerVirtualObject(QStringLiteral("/org/a11y/bus"), launcher.get()));
            EXPECT_TRUE(launcherBus.registerService(QStringLiteral("org.a11y.Bus")));
            return launcher;
        };
        auto launcher = serve(a11yAddress);
        ASSERT_TRUE(waitForTold(1));
        // The reply is served on this thread's event loop: the look runs on another.
        SerialQueue queue{QStringLiteral("test-atspi-watch")};
        auto trustedOff = [&] {
            return *velmora::test::await(runOn(queue, [&] { return atspi.isTrusted(); })).value;
        };
        EXPECT_TRUE(trustedOff()) << "the bus that came after start is used";

        // The launcher goes, another comes with a bus that is not there.
        ASSERT_TRUE(launcherBus.unregisterService(QStringLiteral("org.a11y.Bus")));
        launcherBus.unregisterObject(QStringLiteral("/org/a11y/bus"));
        ASSERT_TRUE(waitForTold(2));
        launcher = serve(QStringLiteral("unix:path=/nonexistent/velmora-a11y-bus"));
        ASSERT_TRUE(waitForTold(3)) << told;
        EXPECT_FALSE(trustedOff()) << "the old bus's connection was kept";
        launcherBus.unregisterObject(QStringLiteral("/org/a11y/bus"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("watch-session"));
    QDBusConnection::disconnectFromBus(QStringLiteral("watch-launcher"));
    if (!savedAddress.isEmpty()) qputenv("AT_SPI_BUS_ADDRESS", savedAddress);
    for (QProcess* daemon : {&sessionDaemon, &a11yDaemon}) {
        daemon->kill();
        daemon->waitForFinished();
    }
}
