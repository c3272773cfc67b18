/*
 * Runs the AT-SPI side of browser accessibility against a private D-Bus bus served by two fake
 * object trees, one as the accessibility registry and one as the browser. Both are served from the
 * test process, so the browser's pid is the test's own. SetUp points the accessibility address at
 * this bus before a test creates its AtspiBrowserAccessibility. Lookups then go from the
 * registry's root to the application, its frames and the document, while events travel the other
 * way, as signals sent on the browser's connection.
 */
#include "PrivateBus.h"

#include "support/LogWatch.h"

#include "input_sources/BrowserURLReader.h"
#include "platform/HelperProcesses.h"
#include "platform/linux/AtspiBrowserAccessibility.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMutex>

#include <gtest/gtest.h>

#include "support/X11TestClient.h" // waitUntil

using namespace velmora;
using namespace velmora::testing;

namespace {

// Travels as the D-Bus structure (so): the bus name of the owning connection, then the object's
// path there.
struct AtspiReference {
    QString service;
    QDBusObjectPath path;
};

} // namespace

// The macro specialises a template of Qt's and has to stand at global scope, which is why the
// unnamed namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(AtspiReference)

namespace {

// Field order is the wire order, so this and the reading operator must change together.
// qDBusRegisterMetaType needs both.
QDBusArgument& operator<<(QDBusArgument& a, const AtspiReference& r) {
    a.beginStructure();
    a << r.service << r.path;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, AtspiReference& r) {
    a.beginStructure();
    a >> r.service >> r.path;
    a.endStructure();
    return a;
}

const QString kAccessibleRoot = "/org/a11y/atspi/accessible";

// An application's accessibility tree: elements by path under /org/a11y/atspi/accessible.
class FakeAccessibleTree : public QDBusVirtualObject {
public:
    // One element. A child written as a plain name belongs to this tree's own service; one
    // starting with ':' is a "service@path" pair that leads into another connection's tree. Only a
    // node with a docURL answers GetAttributeValue.
    struct Node {
        // The defaults let a leaf be written as {} and a plain container as {{"doc"}}.
        Node(QStringList children = {}, std::optional<QString> docURL = {}, bool active = false)
            : children(std::move(children)), docURL(std::move(docURL)), active(active) {}
        QStringList children; // paths below the prefix
        std::optional<QString> docURL;
        bool active = false;
    };

    // The name that plain children are answered with. It is the connection's unique name, known
    // only once the connection exists, so SetUp calls this after serving the tree.
    void setService(const QString& service) { service_ = service; }
    void set(const QString& path, Node node) {
        QMutexLocker lock(&mutex_);
        // Keyed by the full object path, so handleMessage can look a message's path up unchanged.
        nodes_[kAccessibleRoot + "/" + path] = std::move(node);
    }
    int calls() {
        QMutexLocker lock(&mutex_);
        return calls_;
    }
    // Hands out a copy taken under the lock, so a caller can search it while handleMessage
    // appends.
    QStringList registeredEvents() {
        QMutexLocker lock(&mutex_);
        return events_;
    }

    QString introspect(const QString&) const override { return {}; }
    // Sends one reply for every message, an error where nothing fits, and returns true so that
    // QtDBus adds no error reply of its own. The lock is held throughout, so a node cannot be
    // replaced while it is being read.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QMutexLocker lock(&mutex_);
        ++calls_;
        QDBusMessage reply;
        // Checked before the path lookup, so a registration succeeds even on a path that has no
        // node.
        if (message.member() == "RegisterEvent") {
            events_ << message.arguments().value(0).toString();
            reply = message.createReply();
        } else if (!nodes_.count(message.path())) {
            reply = message.createErrorReply("org.freedesktop.DBus.Error.UnknownObject", "no such element");
        } else {
            const Node& node = nodes_.at(message.path());
            if (message.member() == "GetChildren") {
                QList<AtspiReference> children;
                // ":1.5@/org/a11y/atspi/accessible/root" becomes the service ":1.5" with the path
                // after the '@', while "doc" becomes service_ with
                // "/org/a11y/atspi/accessible/doc".
                for (const QString& child : node.children)
                    children.push_back(
                        {child.startsWith(':') ? child.section('@', 0, 0) : service_,
                         QDBusObjectPath(child.startsWith(':') ? child.section('@', 1)
                                                               : kAccessibleRoot + "/" + child)});
                reply = message.createReply(QVariant::fromValue(children));
            } else if (message.member() == "GetState") {
                // The state set is two 32-bit words. Active is bit 1 of the first word, hence the
                // value 2.
                reply = message.createReply(QVariant::fromValue(QList<uint>{node.active ? 2u : 0u, 0u}));
            } else if (message.member() == "GetAttributeValue" && node.docURL) {
                reply = message.createReply(*node.docURL);
            } else {
                // Reached by members the fake does not know and by GetAttributeValue on a node
                // without an address.
                reply =
                    message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod", "not a document");
            }
        }
        connection.send(reply);
        return true;
    }

private:
    // Guards nodes_, events_ and calls_.
    QMutex mutex_;
    QString service_;
    std::map<QString, Node> nodes_;
    QStringList events_;
    int calls_ = 0;
};

class AtspiTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the environment override and the browser's
    // connection that depend on it.
    PrivateBus bus;
    std::unique_ptr<ScopedEnv> atspiAddress;
    // Both trees are owned by the fixture and deleted in TearDown, once the connections no longer
    // refer to them.
    FakeAccessibleTree* registry = new FakeAccessibleTree;
    FakeAccessibleTree* app = new FakeAccessibleTree;
    std::optional<QDBusConnection> appBus;
    const std::int64_t pid = QCoreApplication::applicationPid();

    void SetUp() override {
        // FAIL returns from SetUp, but googletest still runs TearDown, which is why appBus is
        // optional and checked there.
        if (!bus.ok()) FAIL() << bus.problem().toStdString();
        // The structure and its list are separate types to QtDBus; both must be registered before
        // GetChildren can marshal its answer.
        qDBusRegisterMetaType<AtspiReference>();
        qDBusRegisterMetaType<QList<AtspiReference>>();
        atspiAddress = std::make_unique<ScopedEnv>("AT_SPI_BUS_ADDRESS", bus.address().toUtf8());
        // The browser comes before the registry, because the registry's root has to name the
        // browser's unique bus name.
        appBus = bus.serveTree(app, "browser", kAccessibleRoot);
        app->setService(appBus->baseService());
        QDBusConnection registryBus = bus.serveTree(registry, "registry", "/org/a11y/atspi");
        registryBus.registerService("org.a11y.atspi.Registry");
        // A unique name starts with ':', so this single child takes the form that leads into the
        // other tree.
        registry->set("root", {{appBus->baseService() + "@" + kAccessibleRoot + "/root"}});
        // The browser: a background frame and the active one, whose document sits three levels down.
        app->set("root", {{"frame1", "frame2"}});
        // Listed first but inactive: taking the first frame would not satisfy the expectation of
        // frame2.
        app->set("frame1", {{}, std::nullopt, false});
        app->set("frame2", {{"toolbar", "pane"}, std::nullopt, true});
        // An empty branch ahead of the pane, so the search has to carry on past a dead end.
        app->set("toolbar", {});
        app->set("pane", {{"doc"}});
        app->set("doc", {{}, "https://www.example.com/page"});
    }
    void TearDown() override {
        if (appBus) appBus->unregisterObject(kAccessibleRoot);
        // SetUp kept no handle to this connection, so it is fetched again by its name.
        QDBusConnection(QStringLiteral("registry")).unregisterObject("/org/a11y/atspi");
        delete app;
        delete registry;
    }
};

// Covers both halves of a read: the window is chosen by its active state, then the document is
// found by walking root, frame2, pane, doc.
TEST_F(AtspiTest, FindsTheActiveFrameAndItsDocumentAddress) {
    AtspiBrowserAccessibility accessibility;
    const auto window = accessibility.focusedWindow(pid);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->path, kAccessibleRoot + "/frame2");
    BrowserURLReader reader(BrowserFamily::Firefox);
    const auto found = reader.findURLElement(accessibility, *window,
                                             std::chrono::steady_clock::now() + std::chrono::seconds(5));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->url, "https://www.example.com/page");
    EXPECT_EQ(found->element.path, kAccessibleRoot + "/doc");
    EXPECT_EQ(accessibility.focusedWindow(pid + 1), std::nullopt) << "another process has no tree here";
}

TEST_F(AtspiTest, DeliversTheBrowsersEventsByName) {
    AtspiBrowserAccessibility accessibility;
    QStringList received;
    ASSERT_EQ(accessibility.observe(pid, [&](const QString& name) { received << name; }), 0);
    // Listening for signals is not enough; the event also has to be registered with the registry.
    EXPECT_TRUE(registry->registeredEvents().contains("window:activate"));
    // Sends the five arguments of the current event form: detail, two integers, a variant and a
    // map.
    const auto emitEvent = [&](const char* interface, const char* member, const QString& detail) {
        QDBusMessage signal = QDBusMessage::createSignal(kAccessibleRoot + "/frame2", interface, member);
        signal << detail << 0 << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
        appBus->send(signal);
    };
    // Sent first, so if it were delivered it would stand at the head of the list and break the
    // comparison below.
    emitEvent("org.a11y.atspi.Event.Object", "StateChanged", "showing"); // not a focus change
    emitEvent("org.a11y.atspi.Event.Window", "Activate", "");
    emitEvent("org.a11y.atspi.Event.Object", "PropertyChange", "accessible-name");
    EXPECT_TRUE(waitUntil([&] { return received.size() >= 2; }));
    EXPECT_EQ(received,
              (QStringList{BrowserAccessibility::focusedWindowChanged, BrowserAccessibility::titleChanged}));
    accessibility.stopObserving();
    emitEvent("org.a11y.atspi.Event.Window", "Activate", "");
    // A condition that is never true keeps the wait going for the full 200 ms, giving a stray
    // event time to show up.
    waitUntil([] { return false; }, std::chrono::milliseconds(200)); // an event that must not arrive
    EXPECT_EQ(received.size(), 2);
}

// Events of other types from the application, and well-formed ones another client sends on its paths,
// name nothing; the older form, with the sender's reference last, still counts. Each kind is logged once.
TEST_F(AtspiTest, MalformedOrForeignEventsAreDropped) {
    AtspiBrowserAccessibility accessibility;
    QStringList received;
    ASSERT_EQ(accessibility.observe(pid, [&](const QString& name) { received << name; }), 0);
    QDBusConnection stranger = bus.connect("atspi-stranger");
    const QVariant value = QVariant::fromValue(QDBusVariant(0));
    // The last argument of the older event form, where the current one has a map.
    const QVariant reference = QVariant::fromValue(AtspiReference{":1.1", QDBusObjectPath(kAccessibleRoot)});
    const auto event = [&](const char* member, const QVariantList& arguments) {
        QDBusMessage signal =
            QDBusMessage::createSignal(kAccessibleRoot + "/frame2", "org.a11y.atspi.Event.Window", member);
        signal.setArguments(arguments);
        return signal;
    };
    // Each row departs from the valid form in one respect: a number or a map as the detail, a
    // string as the first integer, a bare number for the variant or for the map, too few
    // arguments, too many.
    const std::vector<QVariantList> malformed = {{7, 0, 0, value, QVariantMap()},
                                                 {"", "0", 0, value, QVariantMap()},
                                                 {"", 0, 0, 7, QVariantMap()},
                                                 {"", 0, 0, value, 7},
                                                 {""},
                                                 {"", 0, 0, value, QVariantMap(), "extra"},
                                                 {QVariantMap(), 0, 0, value, QVariantMap()}};
    for (const QVariantList& arguments : malformed)
        ASSERT_TRUE(appBus->send(event("Activate", arguments)));
    // Arguments and path are valid here; only the sending connection is wrong.
    ASSERT_TRUE(stranger.send(event("Activate", {"", 0, 0, value, QVariantMap()})));
    // Messages from different connections have no order between them. Once the bus has answered
    // this call it has also handled the stranger's signal before it, so that signal is ahead of
    // the two valid ones.
    stranger.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus", "GetId"));
    ASSERT_TRUE(appBus->send(event("Activate", {"", 0, 0, value, reference}))); // the older form
    // Sent last as an end marker: once it has arrived, the dropped signals before it have had
    // their turn too.
    ASSERT_TRUE(appBus->send(event("Create", {"", 0, 0, value, QVariantMap()})));
    EXPECT_TRUE(waitUntil([&] { return received.size() >= 2; }));
    EXPECT_EQ(received,
              (QStringList{BrowserAccessibility::focusedWindowChanged, BrowserAccessibility::windowCreated}));
    // Eight Activate signals were dropped, yet this text appears once.
    EXPECT_EQ(logCount("AT-SPI window:activate event: a signal from"), 1);
}

// No connection on the bus belongs to that pid, so observing reports a status of its own instead
// of 0.
TEST_F(AtspiTest, AnUnknownProcessCannotBeObserved) {
    AtspiBrowserAccessibility accessibility;
    EXPECT_EQ(accessibility.observe(pid + 1, [](const QString&) {}),
              AtspiBrowserAccessibility::statusNoApplication);
}

} // namespace
