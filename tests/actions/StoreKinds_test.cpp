/*
 * Starts the persistence controller and the action dispatcher over store files in different
 * states, then checks the logged outcome, which mappings become active and what shutdown logs. For
 * each table row a fresh folder gets a healthy store with two mappings, the row's make function
 * alters it, and a new controller and dispatcher open it. The order matters: the seeding
 * controller closes before the file is altered, the dispatcher goes before the store, and
 * permissions are restored before the folder is deleted.
 */
#include "DispatcherFixture.h"
#include "support/ActAsNobody.h"

#include <QDir>
#include <QFile>

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

struct StoreKind {
    // Also picks the extra checks at the end of the loop by exact text, so renaming a row means
    // changing those comparisons as well.
    const char* name;
    // Turns a healthy store with the case's mappings into the kind under test.
    std::function<bool(const QString& dataFolder, const QString& storeFolder, const QString& storePath)> make;
    // Matched as a substring by QStringList::filter, so a row may leave out a varying end, as the
    // one for the missing folder does after "reason=".
    const char* outcomeLine;
    // Expected for both seeded mappings at once: registered and counted as 1, or unregistered and
    // counted as 0.
    bool mappingsActive;
};

bool storeKindChmod(const QString& path, QFile::Permissions permissions) {
    return QFile::setPermissions(path, permissions);
}
// Without the write bit no entry can be created in a folder, while the execute bit still lets
// existing files in it be reached.
constexpr QFile::Permissions storeKindReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser;

const StoreKind storeKinds[] = {
    {"healthy", [](const QString&, const QString&, const QString&) { return true; },
     "CoreData store load outcome=loaded", true},
    {"read-only file",
     [](const QString&, const QString&, const QString& store) {
         return storeKindChmod(store, QFile::ReadOwner | QFile::ReadUser);
     },
     "CoreData store load outcome=degraded reason=the store file is read-only", true},
    {"read-only folder",
     [](const QString&, const QString& folder, const QString&) {
         return storeKindChmod(folder, storeKindReadOnly);
     },
     "CoreData store load outcome=degraded reason=PRAGMA quick_check: attempt to write a readonly database",
     true},
    {"missing folder that cannot be made",
     [](const QString& data, const QString& folder, const QString&) {
         // The removal comes first because it needs write permission on the data folder; locking
         // that folder afterwards keeps the store folder from being created again.
         return QDir(folder).removeRecursively() && storeKindChmod(data, storeKindReadOnly);
     },
     "CoreData store load outcome=degraded reason=", false},
    {"damaged",
     [](const QString&, const QString&, const QString& store) {
         QFile file(store);
         // Replaces the whole content with 8192 bytes of 'x', which leaves no SQLite header. The
         // file is closed, and so flushed, when the lambda returns.
         return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(QByteArray(8192, 'x')) == 8192;
     },
     "CoreData store load outcome=recovered", false},
};

// One connected mouse, no frontmost application.
struct StoreKindsDispatcherHost final : ActionDispatcherHost {
    explicit StoreKindsDispatcherHost(std::vector<MouseDevice> mice) : mice(std::move(mice)) {}
    std::optional<QString> frontmostBundleID() const override { return std::nullopt; }
    std::vector<MouseDevice> connectedDevices() const override { return mice; }
    bool toggleScrollWheelMode(const QString&, std::function<void(bool)>) override { return false; }
    std::vector<MouseDevice> mice;
};

class StoreKinds : public DispatcherFixture {};

// Start-up over each kind of store file: the outcome line, and whether the stored keyboard and mouse
// mappings are active (the mouse's rows sit under its physical id, so loading them wants to write).
TEST_F(StoreKinds, StartUpOverEachKindOfStoreFile) {
    // The ids differ so that the checks can tell them apart: the mapping is stored under the
    // physical id, but the load line names the logical one.
    const QString physicalID = QStringLiteral("P9"), logicalID = QStringLiteral("L9");
    for (const auto& kind : storeKinds) {
        SCOPED_TRACE(kind.name);
        const QString marker =
            QStringLiteral("store kind %1 %2").arg(kind.name, QUuid::createUuid().toString());
        // The new UUID makes the marker unique to this row, so lines written for an earlier row
        // cannot satisfy its checks.
        logInfo(marker);
        const auto caseLogged = [&](const QString& text) {
            return !velmora::testing::logLinesSince(marker).filter(text).isEmpty();
        };
        QTemporaryDir base;
        // QTemporaryDir creates its folder for the owner alone, so other users are given access
        // before ActAsNobody is constructed.
        QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
        // Declared after base, so it is destroyed before base deletes the folder.
        velmora::testing::ActAsNobody nobody;
        const QString data = base.filePath("data");
        const QString folder = data + "/velmora";
        const QString path = folder + "/Velmora.sqlite";
        ActionMapping mouse = mouseMapping(clickJson(3), physicalID);
        ActionMapping keys = mapping(QStringLiteral("keyboardSpecial"),
                                     QStringLiteral(R"({"keyID":"logi.consumer.back","phase":"down"})"),
                                     QStringLiteral("mediaControl"), playPause);
        {
            // The test has created neither data nor velmora, so reaching Loaded means that the
            // controller made both. The inner block destroys this controller before the row alters
            // its file.
            PersistenceController seed(path);
            ASSERT_EQ(seed.loadOutcome(), StoreLoadOutcome::Loaded)
                << velmora::testing::logLinesSince(marker).join("\n").toStdString();
            seed.viewContext().insert(mouse);
            seed.viewContext().insert(keys);
            seed.viewContext().save();
        }
        ASSERT_TRUE(kind.make(data, folder, path));

        std::vector<double> pauses;
        PersistenceDependencies deps;
        // Waits are recorded instead of slept, which lets the read-only file row check that none
        // was requested.
        deps.sleep = [&](double seconds) { pauses.push_back(seconds); };
        auto store = std::make_unique<PersistenceController>(path, deps);
        AppGestureOverrideStore caseOverrides{store->viewContext()};
        ActionDispatcher::Environment env;
        env.context = &store->viewContext();
        env.overrideStore = &caseOverrides;
        env.monitor = monitor.get();
        env.scrollHandlers = &scrollHandlers;
        env.modifierHolds = &holds;
        env.masterSwitch = &master;
        env.notifications = &notifications;
        StoreKindsDispatcherHost host{{connectedMouse(physicalID, logicalID)}};
        auto caseDispatcher = std::make_unique<ActionDispatcher>(env, host);
        caseDispatcher->reloadAllMappings();

        EXPECT_TRUE(caseLogged(QString::fromLatin1(kind.outcomeLine)))
            << velmora::testing::logLinesSince(marker).join('\n').toStdString();
        EXPECT_EQ(caseDispatcher->isRegistered(*mouse.id), kind.mappingsActive);
        EXPECT_EQ(caseDispatcher->isRegistered(*keys.id), kind.mappingsActive);
        // One keyboard and one mouse mapping were seeded, so each load reports 1 when the store is
        // readable. A load that finds 0 must not be logged as a failure either.
        const QString loaded = kind.mappingsActive ? "1" : "0";
        EXPECT_TRUE(caseLogged("Loaded " + loaded + " keyboard mappings"));
        EXPECT_TRUE(caseLogged("Loaded " + loaded + " mappings for device: " + logicalID));
        EXPECT_FALSE(caseLogged(QStringLiteral("Failed to load")));

        // The dispatcher goes first because its environment points at the store's view context.
        // Both are reset by hand so that what they log on destruction can be checked below.
        caseDispatcher.reset();
        store.reset(); // as at quit
        EXPECT_FALSE(caseLogged(QStringLiteral("rollback failed")));
        EXPECT_FALSE(caseLogged(QStringLiteral("save failed")));
        if (std::string(kind.name) == "read-only file") {
            EXPECT_TRUE(pauses.empty()) << "a read-only file is not retried as a locked one";
        }
        // That row removed the folder and blocked its creation, so it has no file to look for. The
        // damaged row is included here: a file must exist at the path after recovery too.
        if (std::string(kind.name) != "missing folder that cannot be made") {
            EXPECT_TRUE(QFile::exists(path)) << "the store file must be kept";
        }
        // Gives write permission back so that base can delete the tree. For the row without a
        // store folder the first call fails, and its result is ignored.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace
