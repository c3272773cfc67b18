#include "DeviceTestSupport.h"

#include "core/UserDefaults.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseProfileBindingStore.h"
#include "devices/ReceiverIdentityStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::devicetest;

namespace {

QJsonObject profileJson(int vendorID, int productID, const QString& model) {
    return QJsonObject{{"vendorID", vendorID},    {"productID", productID}, {"vendorIDHex", "x"},
                       {"productIDHex", "y"},     {"brand", "Brand"},       {"model", model},
                       {"buttons", QJsonArray{}}, {"futureKey", true}};
}

class MouseDeviceDatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    MouseProfileBindingStore bindings{defaults};
    ReceiverIdentityStore receivers{defaults};
    QString path = dir.path() + "/MouseDatabase.json";

    std::unique_ptr<MouseDeviceDatabase> load(const QByteArray& bytes) {
        writeFile(path, bytes);
        auto database = std::make_unique<MouseDeviceDatabase>(path, bindings, receivers);
        database->load();
        return database;
    }
    std::unique_ptr<MouseDeviceDatabase> loadProfiles(const QJsonArray& devices) {
        return load(QJsonDocument(QJsonObject{{"devices", devices}}).toJson());
    }
};

TEST_F(MouseDeviceDatabaseTest, MissingOrBrokenFilesLeaveAnEmptyDatabaseAndALoggedError) {
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes; // nothing = no file
        QString logged;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, "MouseDatabase.json not found in bundle"},
        {"not json", QByteArray("{\"devices\": ["), "Failed to load mouse database: "},
        {"wrong root", QByteArray("[]"), "Failed to load mouse database: "},
        {"one malformed entry",
         QJsonDocument(
             QJsonObject{{"devices", QJsonArray{profileJson(1, 2, "A"), QJsonObject{{"vendorID", 1}}}}})
             .toJson(),
         "Failed to load mouse database: "},
    };
    for (const auto& c : cases) {
        QFile::remove(path);
        markLog(c.name);
        MouseDeviceDatabase database(path, bindings, receivers);
        if (c.bytes) writeFile(path, *c.bytes);
        database.load();
        EXPECT_EQ(database.profileCount(), 0) << c.name;
        EXPECT_FALSE(database.databaseRoot().has_value()) << c.name;
        const auto resolution = database.resolveProfile(1, 2, "mouse:1:2:a");
        EXPECT_EQ(resolution.profile, std::nullopt) << c.name;
        EXPECT_EQ(resolution.source, "generic") << c.name;
        const QStringList logged = messagesSince(c.name);
        ASSERT_FALSE(logged.isEmpty()) << c.name;
        EXPECT_TRUE(logged.first().startsWith(c.logged)) << c.name << " " << logged.first().toStdString();
    }
}

TEST_F(MouseDeviceDatabaseTest, TheShippedDatabaseHoldsNoProfiles) {
    MouseDeviceDatabase shipped(MouseDeviceDatabase::resourcePath, bindings, receivers);
    markLog("shipped");
    shipped.load();
    EXPECT_TRUE(shipped.databaseRoot().has_value());
    EXPECT_EQ(shipped.profileCount(), 0);
    EXPECT_EQ(messagesSince("shipped"), QStringList{"Loaded 0 mouse profiles from database"});
}

TEST_F(MouseDeviceDatabaseTest, ResolutionPrefersManualThenReceiverThenOwnIds) {
    const auto database =
        loadProfiles({profileJson(1133, 4660, "Alpha 3S"), profileJson(1133, 100, "Beta"),
                      profileJson(1133, 200, "Gamma"), profileJson(1133, 4660, "Alpha 3S v2")});
    EXPECT_EQ(database->profileCount(), 3); // duplicate id keys count once
    EXPECT_EQ(database->profile(1133, 4660)->model, "Alpha 3S v2");

    struct Case {
        const char* name;
        std::optional<QString> binding;
        std::optional<std::int64_t> resolvedProductID;
        std::int64_t productID;
        QString model; // empty = no profile
        QString source;
    };
    const Case cases[] = {
        {"own ids", std::nullopt, std::nullopt, 100, "Beta", "auto"},
        {"unknown ids", std::nullopt, std::nullopt, 7, "", "generic"},
        {"manual binding wins, any case", "gamma", 100, 100, "Gamma", "manual"},
        {"unknown binding falls through to the receiver id", "Nope", 200, 100, "Gamma", "hidpp"},
        {"receiver id without a profile falls through to own ids", std::nullopt, 9999, 100, "Beta", "auto"},
    };
    for (const auto& c : cases) {
        const QString logicalID = QString("mouse:case:") + c.name;
        if (c.binding) bindings.setModel(*c.binding, logicalID);
        if (c.resolvedProductID) receivers.setProductID(*c.resolvedProductID, logicalID);
        const auto resolution = database->resolveProfile(1133, c.productID, logicalID);
        EXPECT_EQ(resolution.profile ? resolution.profile->model : QString(), c.model) << c.name;
        EXPECT_EQ(resolution.source, c.source) << c.name;
        if (c.binding) {
            EXPECT_EQ(bindings.model(logicalID), c.binding) << "binding stays stored: " << c.name;
        }
    }
}

TEST_F(MouseDeviceDatabaseTest, StoresIgnoreAMistypedEntryAloneAndLogTheProductIdInHex) {
    defaults.set(ReceiverIdentityStore::key, QJsonObject{{"a", "text"}, {"c", 0xC0}});
    EXPECT_EQ(receivers.productID("a"), std::nullopt);
    EXPECT_EQ(receivers.productID("c"), 0xC0) << "the other entries are still read";
    markLog("pid");
    receivers.setProductID(0x2B, "b");
    EXPECT_TRUE(messagesSince("pid").contains("Saved receiver resolved PID logicalDeviceID=b pid=0x002B"));
    EXPECT_EQ(defaults.dictionaryValue(ReceiverIdentityStore::key), (QJsonObject{{"b", 0x2B}, {"c", 0xC0}}))
        << "a write keeps every valid entry";

    defaults.set(MouseProfileBindingStore::key, QJsonObject{{"a", 3}, {"c", "MX Master 3"}});
    EXPECT_EQ(bindings.model("a"), std::nullopt);
    bindings.setModel("MX Anywhere 3", "b");
    EXPECT_EQ(bindings.model("c"), QStringLiteral("MX Master 3"));
    EXPECT_EQ(bindings.model("b"), QStringLiteral("MX Anywhere 3"));
}

} // namespace
