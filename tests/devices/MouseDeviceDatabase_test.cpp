/*
 * Tests how the database reads its file, indexes the entries by id and by name, and picks one
 * profile for a mouse. Small files of invented profiles are written to a temporary directory and
 * loaded, and one test loads the shipped file instead. Resolving asks the binding store first,
 * then the receiver store, then the mouse's own ids, and reports which of them decided as the
 * source. Both stores keep their entries in the same defaults, and the tests fill them after
 * loading, since they are consulted at each resolution.
 */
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

// The hex texts fit no id and futureKey is unknown to the reader, yet such entries must load. So
// every test built on them also shows that neither is a reason to reject a file.
QJsonObject profileJson(int vendorID, int productID, const QString& model) {
    return QJsonObject{{"vendorID", vendorID},    {"productID", productID}, {"vendorIDHex", "x"},
                       {"productIDHex", "y"},     {"brand", "Brand"},       {"model", model},
                       {"buttons", QJsonArray{}}, {"futureKey", true}};
}

class MouseDeviceDatabaseTest : public ::testing::Test {
protected:
    // The path and both stores depend on the directory or the defaults above them, so the order of
    // these members matters.
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    MouseProfileBindingStore bindings{defaults};
    ReceiverIdentityStore receivers{defaults};
    QString path = dir.path() + "/MouseDatabase.json";

    // Each call overwrites the same file and returns a new database. It works on the fixture's
    // stores, so bindings set after loading still take effect, and it must not outlive the test.
    std::unique_ptr<MouseDeviceDatabase> load(const QByteArray& bytes) {
        writeFile(path, bytes);
        auto database = std::make_unique<MouseDeviceDatabase>(path, bindings, receivers);
        database->load();
        return database;
    }
    // Wraps the list in the root object that the reader expects, under "devices".
    std::unique_ptr<MouseDeviceDatabase> loadProfiles(const QJsonArray& devices) {
        return load(QJsonDocument(QJsonObject{{"devices", devices}}).toJson());
    }
};

// One bad entry is enough to reject the whole file: the last case pairs a good profile with an
// entry that has only a vendor id, and nothing may remain of either.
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
        // Removes what the previous case wrote, so the missing-file case stays valid wherever it
        // stands in the table.
        QFile::remove(path);
        markLog(c.name);
        MouseDeviceDatabase database(path, bindings, receivers);
        // The file appears only after the database object exists, which shows that load() does the
        // reading and not the constructor.
        if (c.bytes) writeFile(path, *c.bytes);
        database.load();
        EXPECT_EQ(database.profileCount(), 0) << c.name;
        EXPECT_FALSE(database.databaseRoot().has_value()) << c.name;
        // 1 and 2 are the ids of the good entry in the last case, so a partly kept file would show
        // up here as a found profile.
        const auto resolution = database.resolveProfile(1, 2, "mouse:1:2:a");
        EXPECT_EQ(resolution.profile, std::nullopt) << c.name;
        EXPECT_EQ(resolution.source, "generic") << c.name;
        const QStringList logged = messagesSince(c.name);
        ASSERT_FALSE(logged.isEmpty()) << c.name;
        // Only the beginning is compared, because some of the messages go on with a reason that is
        // not fixed here.
        EXPECT_TRUE(logged.first().startsWith(c.logged)) << c.name << " " << logged.first().toStdString();
    }
}

TEST_F(MouseDeviceDatabaseTest, TheShippedDatabaseLoadsAndCountsItsIds) {
    MouseDeviceDatabase shipped(MouseDeviceDatabase::resourcePath, bindings, receivers);
    markLog("shipped");
    shipped.load();
    ASSERT_TRUE(shipped.databaseRoot().has_value());
    EXPECT_GT(shipped.profileCount(), 0);
    // The entire list is compared, so a successful load logs this one line, and its number is the
    // count of distinct ids rather than of entries.
    EXPECT_EQ(messagesSince("shipped"),
              QStringList{QString("Loaded %1 mouse profiles from database").arg(shipped.profileCount())});
}

// Absent, null and filled alias lists all load, the first two as an empty list. A value of the
// wrong kind is not skipped but fails the load.
TEST_F(MouseDeviceDatabaseTest, AliasesAreOptionalAndMustBeAListOfNames) {
    QJsonObject withAliases = profileJson(1133, 1, "Alpha");
    withAliases.insert("aliases", QJsonArray{"Alpha Wireless", "A1"});
    QJsonObject nullAliases = profileJson(1133, 2, "Beta");
    nullAliases.insert("aliases", QJsonValue::Null);
    const auto database = loadProfiles({withAliases, nullAliases, profileJson(1133, 3, "Gamma")});
    ASSERT_EQ(database->profileCount(), 3);
    const auto alpha = database->profile(1133, 1);
    EXPECT_EQ(alpha->aliases, (std::vector<QString>{"Alpha Wireless", "A1"}));
    EXPECT_EQ(alpha->toJson().value("aliases").toArray(), (QJsonArray{"Alpha Wireless", "A1"}));
    EXPECT_TRUE(database->profile(1133, 2)->aliases.empty());
    EXPECT_FALSE(database->profile(1133, 3)->toJson().contains("aliases")) << "left out when empty";
    // Aliases stand in this set beside the models, so the identity probe can recognise a mouse by
    // either.
    EXPECT_EQ(database->models(1133), (QSet<QString>{"Alpha", "Alpha Wireless", "A1", "Beta", "Gamma"}));

    // A bare text is not a list, and in the second value a single number among the names is enough
    // to spoil it.
    for (const QJsonValue& bad : {QJsonValue("A1"), QJsonValue(QJsonArray{"A1", 2})}) {
        QJsonObject broken = profileJson(1133, 4, "Delta");
        broken.insert("aliases", bad);
        EXPECT_FALSE(loadProfiles({broken})->databaseRoot().has_value());
    }
}

// The order of the passes keeps close names apart. "Wireless Alpha 3S" contains the letters of
// "Alpha 3", which sorts first, but "3" is not one of its words, so the whole-word pass gets to
// "Alpha 3S" before mere parts are considered.
TEST_F(MouseDeviceDatabaseTest, AModelHintMatchesEqualThenWholeWordsThenAnyPart) {
    QJsonObject pebble = profileJson(1133, 5, "Pebble 350");
    pebble.insert("aliases", QJsonArray{"P350"});
    // The file lists 3S ahead of 2S and 3, so the sorted order checked at the end cannot come from
    // the file.
    const auto database = loadProfiles({profileJson(1133, 1, "Alpha 3S"), profileJson(1133, 2, "Alpha 2S"),
                                        profileJson(1133, 3, "Z502"), profileJson(1133, 4, "Alpha 3"), pebble,
                                        profileJson(2000, 6, "Omega")});
    struct Case {
        const char* hint;
        QString model; // empty = none
    };
    const Case cases[] = {
        {"alpha 3s", "Alpha 3S"},          // equal after normalising
        {"  Alpha-3S_ ", "Alpha 3S"},      // punctuation splits words
        {"Alpha", "Alpha 2S"},             // whole word, candidates in model order
        {"Wireless Alpha 3S", "Alpha 3S"}, // the model is a whole word of the hint
        {"Z50", "Z502"},                   // no whole word, but a part
        {"alpha3", ""},                    // no pass joins words
        {"P350 Mouse", "Pebble 350"},      // an alias counts like the model
        {"Omega", ""},                     // another vendor's model
        {"", ""},
        {"--", ""},
    };
    for (const Case& c : cases) {
        const auto found = database->matchProfile(1133, c.hint);
        EXPECT_EQ(found ? found->model : QString(), c.model) << c.hint;
    }
    // Id 6 belongs to vendor 2000 and must be missing here, just as its model is from the list
    // below.
    EXPECT_EQ(database->productIDs(1133), (std::set<int>{1, 2, 3, 4, 5}));
    QStringList order;
    for (const auto& profile : database->profiles(1133))
        order << profile.model;
    EXPECT_EQ(order, (QStringList{"Alpha 2S", "Alpha 3", "Alpha 3S", "Pebble 350", "Z502"}));
}

// The four entries carry three distinct ids, and each case stores only the hints it names, so an
// unset one is simply passed over.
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
    // The logical id is made from the case name, so what one case stores cannot reach the next.
    for (const auto& c : cases) {
        const QString logicalID = QString("mouse:case:") + c.name;
        if (c.binding) bindings.setModel(*c.binding, logicalID);
        if (c.resolvedProductID) receivers.setProductID(*c.resolvedProductID, logicalID);
        // With the binding "Nope" and the receiver id 200, no model matches the first, so 200
        // gives Gamma with source "hidpp". With 9999 the receiver id fails as well, and the
        // mouse's own 100 gives Beta.
        const auto resolution = database->resolveProfile(1133, c.productID, logicalID);
        EXPECT_EQ(resolution.profile ? resolution.profile->model : QString(), c.model) << c.name;
        EXPECT_EQ(resolution.source, c.source) << c.name;
        if (c.binding) {
            // Resolving only reads the binding: "Nope" stays stored though it names no profile,
            // and "gamma" keeps its spelling.
            EXPECT_EQ(bindings.model(logicalID), c.binding) << "binding stays stored: " << c.name;
        }
    }
}

TEST_F(MouseDeviceDatabaseTest, StoresIgnoreAMistypedEntryAloneAndLogTheProductIdInHex) {
    // A text stands where a number is expected, next to a valid entry that must survive it.
    defaults.set(ReceiverIdentityStore::key, QJsonObject{{"a", "text"}, {"c", 0xC0}});
    EXPECT_EQ(receivers.productID("a"), std::nullopt);
    EXPECT_EQ(receivers.productID("c"), 0xC0) << "the other entries are still read";
    markLog("pid");
    // 0x2B is 43 and is logged padded to four digits, as 0x002B.
    receivers.setProductID(0x2B, "b");
    EXPECT_TRUE(messagesSince("pid").contains("Saved receiver resolved PID logicalDeviceID=b pid=0x002B"));
    // Writing puts back only the entries that could be read, so the mistyped "a" disappears while
    // "c" stays.
    EXPECT_EQ(defaults.dictionaryValue(ReceiverIdentityStore::key), (QJsonObject{{"b", 0x2B}, {"c", 0xC0}}))
        << "a write keeps every valid entry";

    // The same check the other way round: this store expects names, so the number is the mistyped
    // entry.
    defaults.set(MouseProfileBindingStore::key, QJsonObject{{"a", 3}, {"c", "MX Master 3"}});
    EXPECT_EQ(bindings.model("a"), std::nullopt);
    bindings.setModel("MX Anywhere 3", "b");
    EXPECT_EQ(bindings.model("c"), QStringLiteral("MX Master 3"));
    EXPECT_EQ(bindings.model("b"), QStringLiteral("MX Anywhere 3"));
}

} // namespace

TEST_F(MouseDeviceDatabaseTest, ALaterEntryWinsItsKeysAndALoadReplacesTheWholeIndex) {
    // Ids 1, 2, 1 and 3 make three keys. The first and last models differ only in case, so they
    // also compete for one name.
    auto database = loadProfiles({profileJson(1133, 1, "Alpha"), profileJson(1133, 2, "Beta"),
                                  profileJson(1133, 1, "Alpha Plus"), profileJson(1133, 3, "alpha")});
    ASSERT_EQ(database->profileCount(), 3);
    EXPECT_EQ(database->profile(1133, 1)->model, "Alpha Plus") << "the later of two entries with one id";
    EXPECT_EQ(database->databaseRoot()->devices.size(), 4u) << "the file's list stays as read";
    bindings.setModel("ALPHA", "mouse:1133:9:a");
    // Id 9 has no profile, so only the binding can decide here, and the last entry, id 3, must be
    // the one it finds.
    EXPECT_EQ(database->resolveProfile(1133, 9, "mouse:1133:9:a").profile->productID, 3)
        << "the later of two models alike but for case";

    // The same database reads a shorter file: nothing of the first remains to be found.
    writeFile(path,
              QJsonDocument(QJsonObject{{"devices", QJsonArray{profileJson(1133, 2, "Beta 2")}}}).toJson());
    // The binding "ALPHA" is still stored at this point, but the new file has no such model, so
    // the same mouse now resolves as generic.
    database->load();
    EXPECT_EQ(database->profileCount(), 1);
    EXPECT_EQ(database->profile(1133, 1), std::nullopt);
    EXPECT_EQ(database->profile(1133, 2)->model, "Beta 2");
    EXPECT_EQ(database->resolveProfile(1133, 9, "mouse:1133:9:a").source, "generic");
    EXPECT_EQ(database->profiles(1133).size(), 1u);
}
