/*
 * Checks how ensureDevice creates a record, leaves an existing one untouched and folds records
 * stored under other ids into the logical one. The store is a real SQLite file, and results are
 * read back through the same context that wrote them.
 */
#include "core/PersistenceController.h"
#include "devices/MouseDeviceRepository.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

class MouseDeviceRepositoryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    StoreContext& context = persistence.viewContext();
    MouseDeviceRepository repository{context};

    // Buttons are numbered from 0 with slots S0, S1 and so on, so two devices stored this way
    // overlap from button 0 up.
    ObjectID storeDevice(const QString& id, int buttons) {
        MouseDeviceModel row;
        row.id = id;
        context.insert(row);
        for (int button = 0; button < buttons; ++button) {
            ButtonMapping mapping;
            mapping.buttonID = button;
            mapping.slot = "S" + QString::number(button);
            mapping.device = row.objectID;
            context.insert(mapping);
        }
        context.save();
        return row.objectID;
    }
};

TEST_F(MouseDeviceRepositoryTest, CreatesANewRecordNotConnectedWithCountZero) {
    repository.ensureDevice("mouse:1:2:a", {"mouse:1:2:a"}, 1, 2, "SN", "Name");
    const auto row = repository.fetchDevice("mouse:1:2:a");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->vendorID, 1);
    EXPECT_EQ(row->productID, 2);
    EXPECT_EQ(row->serialNumber, "SN");
    EXPECT_EQ(row->deviceName, "Name");
    EXPECT_FALSE(row->isConnected);
    EXPECT_EQ(row->connectionCount, 0);
    // Both times are set from the same moment on creation, even though the record does not count
    // as connected yet.
    EXPECT_TRUE(row->firstConnectedAt && row->firstConnectedAt == row->lastConnectedAt);
    EXPECT_FALSE(context.hasChanges()); // saved
}

TEST_F(MouseDeviceRepositoryTest, AnExistingRecordKeepsItsValues) {
    repository.ensureDevice("mouse:1:2:a", {"mouse:1:2:a"}, 1, 2, "SN", "Name");
    // The second call passes different values throughout; none may overwrite the first ones or add
    // a second row.
    repository.ensureDevice("mouse:1:2:a", {"mouse:1:2:a"}, 7, 8, "Other", "Renamed");
    const auto row = repository.fetchDevice("mouse:1:2:a");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->vendorID, 1);
    EXPECT_EQ(row->deviceName, "Name");
    EXPECT_EQ(context.fetch<MouseDeviceModel>().size(), 1u);
}

TEST_F(MouseDeviceRepositoryTest, TheRuntimeIdRecordFoldsIntoTheLogicalOne) {
    const ObjectID keeper = storeDevice("mouse:1:2:a", 1);
    storeDevice("1:2:a", 2);
    // The runtime id is listed twice, which must not fold its record twice. The keeper's button 0
    // and the other record's 0 and 1 make three mappings, so button 0 is there twice, unlike after
    // mergeDuplicateDevices.
    repository.ensureDevice("mouse:1:2:a", {"mouse:1:2:a", "1:2:a", "1:2:a"}, 1, 2, "a", "n");
    EXPECT_FALSE(repository.fetchDevice("1:2:a"));
    EXPECT_EQ(context.buttonMappings(keeper).size(), 3u); // moved without a check against its own
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(MouseDeviceRepositoryTest, IdsOutsideTheStoredRangeDoNotStopTheProgram) {
    // 2^40 does not fit the stored field and becomes 0, while -1 fits and is kept as it is.
    repository.ensureDevice("big", {"big"}, std::int64_t{1} << 40, -1, "", "");
    const auto row = repository.fetchDevice("big");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->vendorID, 0);
    EXPECT_EQ(row->productID, -1);
}

} // namespace
