/*
 * Runs the repository's duplicate merge, mapping replacement and field updates against a real
 * SQLite file in a temporary directory. Tests seed rows through storeDevice, call the repository,
 * then read the outcome back through the repository or the shared context. For the failure cases,
 * sabotage installs a trigger over a second connection to the same file, so the seed rows have to
 * be saved before it. The log texts are part of what is checked, because they tell a finished
 * merge from one that was rolled back.
 */
#include "support/LogWatch.h"

#include "core/PersistenceController.h"
#include "devices/MouseDeviceRepository.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

class MouseDeviceRecordsTest : public ::testing::Test {
protected:
    // Declaration order matters: persistence needs the directory's path, context comes from
    // persistence, and repository works on context. Destruction runs backwards, so the directory
    // goes last, after the store has let go of its file.
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    StoreContext& context = persistence.viewContext();
    MouseDeviceRepository repository{context};

    // Writes the device and its mappings with one save. The mappings point at row.objectID, not at
    // the id string, so several records can share an id and still own separate buttons. The
    // first-connected time is what the merge tests use to decide which duplicate survives.
    ObjectID storeDevice(const QString& id, const QDateTime& first, std::map<int, QString> slotMap,
                         std::optional<QString> brand = std::nullopt) {
        MouseDeviceModel row;
        row.id = id;
        row.firstConnectedAt = first;
        row.profileBrand = brand;
        context.insert(row);
        for (const auto& [button, slot] : slotMap) {
            ButtonMapping mapping;
            mapping.buttonID = button;
            mapping.slot = slot;
            mapping.device = row.objectID;
            context.insert(mapping);
        }
        context.save();
        return row.objectID;
    }
    std::vector<MouseDeviceModel> devicesWithID(const QString& id) {
        return context.fetch<MouseDeviceModel>(StoreQuery().where("id", id));
    }
    // Makes every later write of `statement`'s kind on the table fail, as a damaged store would.
    void sabotage(const QString& trigger) {
        {
            // A named connection leaves the default one alone. The inner block destroys query and
            // db before removeDatabase runs, since Qt warns about a connection still in use if any
            // handle to it is alive.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "records_saboteur");
            db.setDatabaseName(persistence.storePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(trigger));
        }
        QSqlDatabase::removeDatabase("records_saboteur");
    }
    // Fixed noon UTC, so the order of two records depends on the day alone and not on the
    // machine's time zone.
    static QDateTime at(int day) { return QDateTime(QDate(2026, 1, day), QTime(12, 0), Qt::UTC); }
};

// Day 2 beats day 1. The keeper already holds button 3 as T, so S1 is dropped, while button 4 is
// missing there and moves over as S2. The return value counts the records removed, here 1.
TEST_F(MouseDeviceRecordsTest, MergeKeepsTheLaterRecordAndMovesOnlyTheButtonsItLacks) {
    storeDevice("m", at(1), {{3, "S1"}, {4, "S2"}}, QString("Brand"));
    const ObjectID keeper = storeDevice("m", at(2), {{3, "T"}});
    velmora::testing::LogWatch watch;
    EXPECT_EQ(repository.mergeDuplicateDevices(), 1);
    const auto rows = devicesWithID("m");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].objectID, keeper);
    EXPECT_EQ(rows[0].profileBrand, "Brand"); // taken from the duplicate, the keeper had none
    EXPECT_EQ(repository.loadMappings("m"), (std::map<std::int32_t, QString>{{3, "T"}, {4, "S2"}}));
    // The duplicate's mapping of button 3 is deleted with it, never left without a device.
    EXPECT_EQ(context.fetch<ButtonMapping>().size(), 2u);
    EXPECT_TRUE(watch.contains("合并同 id 重复设备实体 1 条"));
}

// The day 3 record wins without any button. Once X1 has moved to it, button 5 is taken, so X2 is
// deleted with its record: two records removed, one mapping left.
TEST_F(MouseDeviceRecordsTest, MergeKeepsOneRowPerButtonWhenTwoDuplicatesOfferTheSameButton) {
    storeDevice("m", at(1), {{5, "X1"}});
    storeDevice("m", at(2), {{5, "X2"}});
    storeDevice("m", at(3), {});
    EXPECT_EQ(repository.mergeDuplicateDevices(), 2);
    const auto rows = context.fetch<ButtonMapping>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].slot, "X1"); // the first duplicate in order offers it
}

// With equal dates the number of mappings decides, 1 against 0. The two records with an empty id
// match each other too, but they must not be treated as the same device.
TEST_F(MouseDeviceRecordsTest, MergeTieBreaksByMappingCountAndLeavesRecordsWithoutIdAlone) {
    storeDevice("m", at(1), {});
    const ObjectID richer = storeDevice("m", at(1), {{1, "R"}});
    storeDevice("", at(1), {});
    storeDevice("", at(1), {});
    EXPECT_EQ(repository.mergeDuplicateDevices(), 1);
    EXPECT_EQ(devicesWithID("m").front().objectID, richer);
    EXPECT_EQ(devicesWithID("").size(), 2u);
    EXPECT_EQ(repository.mergeDuplicateDevices(), 0); // nothing left to merge, nothing logged
}

TEST_F(MouseDeviceRecordsTest, AFailedMergeRollsBackAndLogsNoSummary) {
    storeDevice("m", at(1), {{4, "S2"}});
    storeDevice("m", at(2), {});
    // RAISE(ABORT) makes the DELETE of the duplicate fail, so the merge cannot be saved and has to
    // report 0 merged records.
    sabotage(
        R"(CREATE TRIGGER fail_delete BEFORE DELETE ON "MouseDeviceModel" BEGIN SELECT RAISE(ABORT, 'read-only'); END)");
    velmora::testing::LogWatch watch;
    EXPECT_EQ(repository.mergeDuplicateDevices(), 0);
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(devicesWithID("m").size(), 2u);
    // The mapping belongs to its first owner again, which shows that the move to the keeper was
    // undone along with the delete.
    EXPECT_EQ(context.fetch<ButtonMapping>().front().device, devicesWithID("m").front().objectID);
    EXPECT_TRUE(watch.contains("合并重复设备实体保存失败"));
    // The failure text does not contain this summary text, so the two checks cannot satisfy each
    // other by accident.
    EXPECT_FALSE(watch.contains("合并同 id 重复设备实体"));
}

TEST_F(MouseDeviceRecordsTest, ARemoteChangeMergesAgainOnceObserved) {
    repository.startObservingRemoteChanges();
    repository.startObservingRemoteChanges(); // registers once
    storeDevice("m", at(1), {});
    storeDevice("m", at(2), {});
    // Saving the two duplicates does not merge them; the notification does. No event loop runs
    // before the check, so the merge has to finish within this call.
    context.notifyRemoteChange();
    EXPECT_EQ(devicesWithID("m").size(), 1u);
}

// The new map replaces the old one instead of being added to it: button 3 changes from X1 to S1, 4
// is new and 7 disappears. Counting the rows shows that no stale mapping stays behind. An empty
// map is a valid assignment that removes every button and still returns true.
TEST_F(MouseDeviceRecordsTest, SavingMappingsReplacesTheWholeAssignment) {
    storeDevice("m", at(1), {{3, "X1"}, {7, "B7"}});
    EXPECT_TRUE(repository.saveMappings({{3, "S1"}, {4, "S2"}}, "m"));
    EXPECT_EQ(repository.loadMappings("m"), (std::map<std::int32_t, QString>{{3, "S1"}, {4, "S2"}}));
    EXPECT_EQ(context.fetch<ButtonMapping>().size(), 2u);
    EXPECT_TRUE(repository.saveMappings({}, "m"));
    EXPECT_TRUE(repository.loadMappings("m").empty());
}

// Writers return false for an id without a record and must not create one on the way; reading such
// an id gives an empty map.
TEST_F(MouseDeviceRecordsTest, WithoutARecordNothingIsWrittenOrCreated) {
    velmora::testing::LogWatch watch;
    EXPECT_FALSE(repository.saveMappings({{3, "S1"}}, "unknown"));
    EXPECT_FALSE(repository.setPointerSpeed(2.0, "unknown"));
    EXPECT_FALSE(repository.clearMappings("unknown"));
    EXPECT_TRUE(context.fetch<MouseDeviceModel>().empty());
    EXPECT_TRUE(repository.loadMappings("unknown").empty());
    EXPECT_TRUE(watch.contains("Device not found in CoreData: unknown"));
}

TEST_F(MouseDeviceRecordsTest, ARowWithoutSlotRemovesItsButtonFromTheAssignment) {
    const ObjectID device = storeDevice("m", at(1), {{3, "S1"}});
    // Button 3 now has two rows, S1 and a later one whose slot is unset. The unset slot wins and
    // takes the button out of the loaded map, although the S1 row is still stored.
    ButtonMapping blank;
    blank.buttonID = 3;
    blank.device = device;
    context.insert(blank);
    context.save();
    EXPECT_TRUE(repository.loadMappings("m").empty());
}

TEST_F(MouseDeviceRecordsTest, AFailedSaveRollsBackAndTellsTheCaller) {
    storeDevice("m", at(1), {{3, "X1"}});
    // Installed after seeding, because the trigger would reject the seed mapping as well. The
    // replacement fails as a whole, so X1 must still be readable afterwards.
    sabotage(
        R"(CREATE TRIGGER fail_insert BEFORE INSERT ON "ButtonMapping" BEGIN SELECT RAISE(ABORT, 'read-only'); END)");
    EXPECT_FALSE(repository.saveMappings({{3, "S1"}}, "m"));
    EXPECT_FALSE(context.hasChanges()); // nothing left pending for the next save of someone else
    EXPECT_EQ(repository.loadMappings("m"), (std::map<std::int32_t, QString>{{3, "X1"}}));
}

TEST_F(MouseDeviceRecordsTest, PointerSpeedAndDPIAreStoredOnTheRecord) {
    storeDevice("m", at(1), {});
    EXPECT_TRUE(repository.setPointerSpeed(1.5, "m"));
    EXPECT_TRUE(repository.setUserDPI(1600, "m"));
    const auto row = repository.fetchDevice("m");
    EXPECT_EQ(row->pointerSpeed, 1.5);
    EXPECT_EQ(row->userDPI, 1600);
    // Success depends on the record being there, not on rows being deleted: this device never had
    // a mapping.
    EXPECT_TRUE(repository.clearMappings("m"));
}

} // namespace
