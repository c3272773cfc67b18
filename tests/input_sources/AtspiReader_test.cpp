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
#include <QMap>
#include <QMutex>

#include <gtest/gtest.h>

#include "support/X11TestClient.h" // waitUntil

using namespace velmora;
using namespace velmora::testing;

namespace {

struct AtspiReference {
    QString service;
    QDBusObjectPath path;
};

} // namespace

Q_DECLARE_METATYPE(AtspiReference)

namespace {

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

// A document's attributes as the browsers give them (recorded with pyatspi from Debian 12's
// firefox-esr 153.9.0esr and chromium 156.0.8078.159): Firefox names the address "DocURL", Chromium
// "URI" (its GetAttributeValue("DocURL") answers "").
using DocumentAttributes = QMap<QString, QString>;
DocumentAttributes firefoxDocument(const QString& url) {
    return {{"MimeType", "text/html"}, {"DocURL", url}};
}
DocumentAttributes chromiumDocument(const QString& url) {
    return {{"Title", "page"}, {"MimeType", "text/html"}, {"DocType", "html"}, {"URI", url}};
}

// An application's accessibility tree: elements by path under /org/a11y/atspi/accessible.
class FakeAccessibleTree : public QDBusVirtualObject {
public:
    struct Node {
        Node(QStringList children = {}, std::optional<DocumentAttributes> document = {}, bool active = false,
             bool showing = true)
            : children(std::move(children)), document(std::move(document)), active(active), showing(showing) {
        }
        QStringList children; // paths below the prefix
        std::optional<DocumentAttributes> document;
        bool active = false;
        bool showing = true;   // Firefox: false for the document of every tab but the shown one
        bool detached = false; // Chromium: a hidden tab's document, out of the tree, still "showing"
    };

    void setService(const QString& service) { service_ = service; }
    QString serviceName() {
        QMutexLocker lock(&mutex_);
        return service_;
    }
    void set(const QString& path, Node node) {
        QMutexLocker lock(&mutex_);
        nodes_[kAccessibleRoot + "/" + path] = std::move(node);
    }
    int calls() {
        QMutexLocker lock(&mutex_);
        return calls_;
    }
    QStringList registeredEvents() {
        QMutexLocker lock(&mutex_);
        return events_;
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QMutexLocker lock(&mutex_);
        ++calls_;
        QDBusMessage reply;
        if (message.member() == "RegisterEvent") {
            events_ << message.arguments().value(0).toString();
            reply = message.createReply();
        } else if (!nodes_.count(message.path())) {
            reply = message.createErrorReply("org.freedesktop.DBus.Error.UnknownObject", "no such element");
        } else {
            const Node& node = nodes_.at(message.path());
            if (message.member() == "GetChildren") {
                QList<AtspiReference> children;
                for (const QString& child : node.children)
                    children.push_back(
                        {child.startsWith(':') ? child.section('@', 0, 0) : service_,
                         QDBusObjectPath(child.startsWith(':') ? child.section('@', 1)
                                                               : kAccessibleRoot + "/" + child)});
                reply = message.createReply(QVariant::fromValue(children));
            } else if (message.member() == "GetState") {
                const uint word = (node.active ? 1u << 1 : 0u) | (node.showing ? 1u << 25 : 0u) | 1u << 30;
                reply = message.createReply(QVariant::fromValue(QList<uint>{word, 0u}));
            } else if (message.member() == "GetIndexInParent") {
                reply = message.createReply(node.detached ? -1 : 0);
            } else if (message.member() == "GetAttributes" && node.document) {
                reply = message.createReply(QVariant::fromValue(*node.document));
            } else if (message.member() == "GetAttributeValue" && node.document) {
                reply = message.createReply(node.document->value(message.arguments().value(0).toString()));
            } else {
                reply =
                    message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod", "not a document");
            }
        }
        connection.send(reply);
        return true;
    }

private:
    QMutex mutex_;
    QString service_;
    std::map<QString, Node> nodes_;
    QStringList events_;
    int calls_ = 0;
};

class AtspiTest : public ::testing::Test {
protected:
    PrivateBus bus;
    std::unique_ptr<ScopedEnv> atspiAddress;
    FakeAccessibleTree* registry = new FakeAccessibleTree;
    FakeAccessibleTree* app = new FakeAccessibleTree;
    std::optional<QDBusConnection> appBus;
    const std::int64_t pid = QCoreApplication::applicationPid();

    void SetUp() override {
        if (!bus.ok()) FAIL() << bus.problem().toStdString();
        qDBusRegisterMetaType<AtspiReference>();
        qDBusRegisterMetaType<QList<AtspiReference>>();
        qDBusRegisterMetaType<DocumentAttributes>();
        atspiAddress = std::make_unique<ScopedEnv>("AT_SPI_BUS_ADDRESS", bus.address().toUtf8());
        appBus = bus.serveTree(app, "browser", kAccessibleRoot);
        app->setService(appBus->baseService());
        QDBusConnection registryBus = bus.serveTree(registry, "registry", "/org/a11y/atspi");
        registryBus.registerService("org.a11y.atspi.Registry");
        registry->set("root", {{appBus->baseService() + "@" + kAccessibleRoot + "/root"}});
        // The browser: a background frame and the active one, whose document sits three levels down.
        app->set("root", {{"frame1", "frame2"}});
        app->set("frame1", {{}, std::nullopt, false});
        app->set("frame2", {{"toolbar", "pane"}, std::nullopt, true});
        app->set("toolbar", {});
        app->set("pane", {{"doc"}});
        app->set("doc", {{}, firefoxDocument("https://www.example.com/page")});
    }
    void TearDown() override {
        if (appBus) appBus->unregisterObject(kAccessibleRoot);
        QDBusConnection(QStringLiteral("registry")).unregisterObject("/org/a11y/atspi");
        delete app;
        delete registry;
    }
};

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

TEST_F(AtspiTest, TheAddressIsReadUnderEitherNameFromTheShownTabsDocument) {
    AtspiBrowserAccessibility accessibility;
    BrowserURLReader reader(BrowserFamily::Firefox);
    const auto far = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const AccessibleElement window{app->serviceName(), kAccessibleRoot + "/frame2"};
    // Firefox keeps each tab's document in the tree, in tab order; only the shown one is showing.
    app->set("pane", {{"tab1", "tab2", "tab3"}});
    app->set("tab1", {{"doc1"}});
    app->set("doc1", {{"link"}, firefoxDocument("https://de.example/"), false, false});
    app->set("link", {{}, firefoxDocument("https://inner.example/"), false, false});
    app->set("tab2", {{"doc2"}});
    app->set("doc2", {{}, firefoxDocument("https://en.example/")});
    app->set("tab3", {{"doc3"}});
    app->set("doc3", {{}, firefoxDocument("https://fr.example/"), false, false});
    EXPECT_EQ(reader.findURLElement(accessibility, window, far)->url, "https://en.example/");
    app->set("doc2", {{}, firefoxDocument("https://en.example/"), false, false});
    app->set("doc3", {{}, firefoxDocument("https://fr.example/")});
    EXPECT_EQ(reader.findURLElement(accessibility, window, far)->url, "https://fr.example/");
    // No tab shown (the window is minimised, say): no address rather than a hidden tab's.
    app->set("doc3", {{}, firefoxDocument("https://fr.example/"), false, false});
    EXPECT_FALSE(reader.findURLElement(accessibility, window, far));

    // Chromium takes the document of a tab switched away from out of the tree, "showing" still: the
    // window's read keeps that element, so it must not count as shown.
    FakeAccessibleTree::Node left({}, chromiumDocument("https://left.example/"));
    left.detached = true;
    app->set("left", left);
    app->set("kept", {{}, chromiumDocument("https://kept.example/")});
    EXPECT_FALSE(accessibility.isShown({app->serviceName(), kAccessibleRoot + "/left"}));
    EXPECT_TRUE(accessibility.isShown({app->serviceName(), kAccessibleRoot + "/kept"}));

    // Chromium: "URI"; an empty "DocURL" beside it is no address; an element that is not a document.
    struct Case {
        DocumentAttributes attributes;
        std::optional<QString> url;
    };
    for (const Case& c : std::vector<Case>{
             {chromiumDocument("https://ko.example/a"), "https://ko.example/a"},
             {{{"DocURL", ""}, {"URI", "https://ko.example/b"}}, "https://ko.example/b"},
             {{{"DocURL", "https://both.example/"}, {"URI", "https://uri.example/"}},
              "https://both.example/"},
             {chromiumDocument(""), std::nullopt},
             {{{"MimeType", "text/html"}}, std::nullopt},
         }) {
        app->set("doc", {{}, c.attributes});
        EXPECT_EQ(accessibility.url({app->serviceName(), kAccessibleRoot + "/doc"}), c.url)
            << c.attributes.value("URI").toStdString();
    }
    EXPECT_EQ(accessibility.url({app->serviceName(), kAccessibleRoot + "/toolbar"}), std::nullopt);
}

TEST_F(AtspiTest, DeliversTheBrowsersEventsByName) {
    AtspiBrowserAccessibility accessibility;
    QStringList received;
    ASSERT_EQ(accessibility.observe(pid, [&](const QString& name) { received << name; }), 0);
    EXPECT_TRUE(registry->registeredEvents().contains("window:activate"));
    const auto emitEvent = [&](const char* interface, const char* member, const QString& detail) {
        QDBusMessage signal = QDBusMessage::createSignal(kAccessibleRoot + "/frame2", interface, member);
        signal << detail << 0 << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
        appBus->send(signal);
    };
    emitEvent("org.a11y.atspi.Event.Object", "StateChanged", "showing"); // not a focus change
    emitEvent("org.a11y.atspi.Event.Window", "Activate", "");
    emitEvent("org.a11y.atspi.Event.Object", "PropertyChange", "accessible-name");
    EXPECT_TRUE(waitUntil([&] { return received.size() >= 2; }));
    EXPECT_EQ(received,
              (QStringList{BrowserAccessibility::focusedWindowChanged, BrowserAccessibility::titleChanged}));
    accessibility.stopObserving();
    emitEvent("org.a11y.atspi.Event.Window", "Activate", "");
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
    const QVariant reference = QVariant::fromValue(AtspiReference{":1.1", QDBusObjectPath(kAccessibleRoot)});
    const auto event = [&](const char* member, const QVariantList& arguments) {
        QDBusMessage signal =
            QDBusMessage::createSignal(kAccessibleRoot + "/frame2", "org.a11y.atspi.Event.Window", member);
        signal.setArguments(arguments);
        return signal;
    };
    const std::vector<QVariantList> malformed = {{7, 0, 0, value, QVariantMap()},
                                                 {"", "0", 0, value, QVariantMap()},
                                                 {"", 0, 0, 7, QVariantMap()},
                                                 {"", 0, 0, value, 7},
                                                 {""},
                                                 {"", 0, 0, value, QVariantMap(), "extra"},
                                                 {QVariantMap(), 0, 0, value, QVariantMap()}};
    for (const QVariantList& arguments : malformed)
        ASSERT_TRUE(appBus->send(event("Activate", arguments)));
    ASSERT_TRUE(stranger.send(event("Activate", {"", 0, 0, value, QVariantMap()})));
    stranger.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus", "GetId"));
    ASSERT_TRUE(appBus->send(event("Activate", {"", 0, 0, value, reference}))); // the older form
    ASSERT_TRUE(appBus->send(event("Create", {"", 0, 0, value, QVariantMap()})));
    EXPECT_TRUE(waitUntil([&] { return received.size() >= 2; }));
    EXPECT_EQ(received,
              (QStringList{BrowserAccessibility::focusedWindowChanged, BrowserAccessibility::windowCreated}));
    EXPECT_EQ(logCount("AT-SPI window:activate event: a signal from"), 1);
}

TEST_F(AtspiTest, AnUnknownProcessCannotBeObserved) {
    AtspiBrowserAccessibility accessibility;
    EXPECT_EQ(accessibility.observe(pid + 1, [](const QString&) {}),
              AtspiBrowserAccessibility::statusNoApplication);
}

} // namespace
