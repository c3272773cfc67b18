/*
 * Follows mice as they connect, are announced again and disconnect, and checks what the device
 * manager asks of its surroundings and in which order. The simulated HID manager supplies the
 * mice, and the outward calls collect in one list that the tests clear before a step and compare
 * after it. Attaching or detaching once the manager runs works through posted callbacks, so
 * drain() must come before the checks; a direct deviceConnected() call can be checked at once.
 */
#include "MouseDeviceManagerFixture.h"

using namespace velmora;
using namespace velmora::devicetest;

namespace {

using MouseDeviceConnectionTest = MouseDeviceManagerTest;

TEST_F(MouseDeviceConnectionTest, AReceiverMouseIsPublishedOnceStoredBoundAndAnnounced) {
    auto receiver = mouse(1133, 50475, "Office Mouse", 21);
    receiver->usbHost = 700;
    hid.attach(receiver);
    markLog("connect");
    ASSERT_TRUE(manager->start());
    // No serial is given, so the runtime id ends in an empty part after the last colon, and the
    // logical id falls back on the product name in lower case.
    const QString id = "1133:50475:";
    const QString logicalID = "receiver:1133:50475:office mouse";
    // The whole list is compared, so a call that is missing, repeated or moved fails.
    // refreshDivertReaders belongs in it twice, and the topology notification comes last, after
    // the mouse has been set up.
    EXPECT_EQ(calls,
              (QStringList{"clearRoutingCache", "updateCapabilities:" + id, "refreshBluetoothBatteries",
                           "loadMappings:" + id, "refreshDivertReaders", "seedReceiverReadiness:" + id,
                           "refreshDivertReaders", "refreshReceiverReadiness", "topology"}));
    // The first message after the marker is skipped and its text left unchecked; the rest must
    // match line by line.
    EXPECT_EQ(
        messagesSince("connect").mid(1),
        (QStringList{"Mouse connected: Office Mouse [VID:0x46d PID:0xc52b]", "   🔌 Transport: usbReceiver",
                     "   🧩 Logical ID: " + logicalID, "   🔘 Detected buttons: [0, 1, 2]",
                     "   Profile matched [source=generic] model=Office Mouse",
                     "UNMATCHED_MOUSE logicalID=" + logicalID +
                         " vid=0x046D pid=0xC52B productName=Office Mouse transport=usbReceiver"}));
    EXPECT_TRUE(repository.fetchDevice(logicalID).has_value());
    EXPECT_EQ(manager->logicalDeviceID(id), logicalID);
    EXPECT_EQ(manager->logicalDeviceID("nope"), std::nullopt);
    EXPECT_EQ(manager->runtimeConnections().runtimeIDByServiceRegistryID.at(21), id);
    EXPECT_EQ(manager->receiverTransportRegistryIDByDeviceID().at(id), 700u);

    // Re-announcements: same ids do nothing; a new service id only refreshes readiness; a new
    // receiver above it resets the readiness first.
    struct Case {
        const char* name;
        std::uint64_t registry;
        std::uint64_t host;
        QStringList expected;
    };
    const Case cases[] = {
        {"same ids", 21, 700, {}},
        {"new service id, same receiver", 22, 700, {"refreshReceiverReadiness"}},
        {"new receiver", 23, 701, {"resetReceiverReadiness:" + id, "refreshReceiverReadiness"}},
    };
    // The cases build on each other, since each announcement is judged against the ids the one
    // before it left behind: 21 and 700, then 22 and 700, then 23 and 701. Reordering them changes
    // what is expected.
    for (const auto& c : cases) {
        receiver->registry = c.registry;
        receiver->usbHost = c.host;
        calls.clear();
        manager->deviceConnected(receiver);
        EXPECT_EQ(calls, c.expected) << c.name;
        // The runtime id contains neither the service id nor the host id, so the mouse is
        // recognised and not listed a second time.
        EXPECT_EQ(connectedIDs(), QStringList{id}) << c.name;
    }
}

TEST_F(MouseDeviceConnectionTest, StoringFoldsTheRuntimeIdRecordOnlyWhenTheIdsDiffer) {
    StoreContext& context = persistence.viewContext();
    // Prepares a record filed under the runtime id, with one mapping attached, as the state that
    // the connection has to move over to the logical id.
    MouseDeviceModel runtimeRecord;
    runtimeRecord.id = "1452:1:SN";
    context.insert(runtimeRecord);
    ButtonMapping mapping;
    mapping.buttonID = 3;
    // The mapping refers to the record by its object id, so it is lost to the mouse unless folding
    // points it at the new record.
    mapping.device = runtimeRecord.objectID;
    context.insert(mapping);
    context.save();

    hid.attach(mouse(1452, 1, "Other", 5, "SN"));
    ASSERT_TRUE(manager->start());
    const auto stored = repository.fetchDevice("mouse:1452:1:SN");
    ASSERT_TRUE(stored);
    EXPECT_FALSE(repository.fetchDevice("1452:1:SN")); // the legacy record was folded in
    // One mapping under the new record shows that it was carried over rather than dropped with the
    // old one.
    EXPECT_EQ(context.buttonMappings(stored->objectID).size(), 1u);

    // A mouse whose logical id equals its device id is stored under that one id.
    defaults.set(DeviceIdentityService::key, QJsonObject{{"usbWired:1452:2:same", "1452:2:SAME"}});
    hid.attach(mouse(1452, 2, "Same", 6, "SAME"));
    drain();
    // With equal ids the old and the new record are the same one, so folding it away would remove
    // the only copy.
    EXPECT_TRUE(repository.fetchDevice("1452:2:SAME"));
    EXPECT_EQ(manager->logicalDeviceID("1452:2:SAME"), "1452:2:SAME");
    EXPECT_EQ(calls.count("loadMappings:1452:2:SAME"), 1);
}

// Calls deviceConnected() directly without starting the manager. Each branch is judged by calls
// that must or must not occur, not by the full sequence.
TEST_F(MouseDeviceConnectionTest, TransportBranchesReachTheirHooks) {
    struct Case {
        const char* name;
        std::shared_ptr<SimHIDDevice> device;
        QStringList present;
        QStringList absent;
    };
    const Case cases[] = {
        {"logitech bluetooth",
         mouse(1133, 45082, "Travel", 1, "", "Bluetooth"),
         {"registerBLEStableID:1133:45082:", "logitechBLEDeviceConnected:1133:45082:",
          "refreshDivertReaders"},
         {"seedReceiverReadiness:1133:45082:"}},
        {"other bluetooth",
         mouse(1452, 7, "Apple", 2, "", "Bluetooth"),
         {"registerBLEStableID:1452:7:"},
         {"logitechBLEDeviceConnected:1452:7:", "refreshDivertReaders"}},
        {"logitech wired",
         mouse(1133, 49291, "Wired", 3, "SN"),
         {"refreshWiredGSeriesBinding:1133:49291:SN", "refreshDivertReaders"},
         {"registerBLEStableID:1133:49291:SN"}},
        {"other wired gets no divert refresh nor readiness",
         mouse(1452, 8, "Other", 4, "SN"),
         {"refreshReceiverReadiness", "topology"},
         {"refreshDivertReaders", "seedReceiverReadiness:1452:8:SN"}},
    };
    for (const auto& c : cases) {
        // Mice from earlier cases stay connected, so without clearing, their calls would break the
        // checks for absent ones.
        calls.clear();
        manager->deviceConnected(c.device);
        for (const auto& call : c.present)
            EXPECT_TRUE(calls.contains(call)) << c.name << " " << call.toStdString();
        for (const auto& call : c.absent)
            EXPECT_FALSE(calls.contains(call)) << c.name << " " << call.toStdString();
    }
    // A wired Logitech mouse is handed to the gaming-mouse binding on every re-announcement too.
    calls.clear();
    // The ids are unchanged, so this is the only call expected, whereas the receiver mouse in the
    // first test caused none at all.
    manager->deviceConnected(cases[2].device);
    EXPECT_EQ(calls, QStringList{"refreshWiredGSeriesBinding:1133:49291:SN"});
}

// The twins have the same vendor, product and name and no serial. Their runtime ids differ only by
// the host id, 77 or 78, while both share one logical id and one stored record.
TEST_F(MouseDeviceConnectionTest, DisconnectionCleansUpInOrderAndKeepsSharedLogicalState) {
    auto first = mouse(1452, 1, "Twin", 11);
    first->usbHost = 77;
    auto second = mouse(1452, 1, "Twin", 12);
    second->usbHost = 78;
    hid.attach(first);
    hid.attach(second);
    ASSERT_TRUE(manager->start());
    drain();
    ASSERT_EQ(connectedIDs(), (QStringList{"1452:1:usb:77", "1452:1:usb:78"}));
    const QString logicalID = "mouse:1452:1:twin";

    // Builds the expected sequence for one departure. Most device calls carry the runtime id,
    // while virtual buttons and composed sessions go by the logical id and are ended even if the
    // twin remains.
    const auto cleanup = [&](const QString& id, bool shared) {
        QStringList expected{"invalidateUSBSessionsOnDeviceChange",
                             "cancelDeviceWork:" + id,
                             "clearRoutingCache",
                             "forgetReceiverState:" + id,
                             "releaseVirtualButtons:" + logicalID,
                             "releaseGamingDevice:" + id,
                             "releaseBluetoothDevice:" + id,
                             "unregisterBLEStableID:" + id,
                             "cancelComposedSessions:" + logicalID,
                             "resetSessions",
                             "forceReleaseModifierHolds:device_disconnected"};
        // Mappings belong to the logical id, so they may go only with the last mouse that uses it;
        // dropped earlier, the remaining twin would lose its own.
        if (!shared) expected << "unregisterDeviceMappings:" + logicalID;
        return expected + QStringList{"topology", "refreshReceiverBatteries", "refreshReceiverReadiness"};
    };

    calls.clear();
    markLog("first");
    hid.detach(first);
    drain();
    EXPECT_EQ(calls, cleanup("1452:1:usb:77", true));
    EXPECT_EQ(connectedIDs(), QStringList{"1452:1:usb:78"});
    EXPECT_EQ(messagesSince("first"), QStringList{"Mouse disconnected: Twin"});
    // The service id must be forgotten too, or a later lookup of 11 would lead to a mouse that is
    // gone.
    EXPECT_FALSE(manager->runtimeConnections().runtimeIDByServiceRegistryID.contains(11));

    calls.clear();
    hid.detach(second);
    drain();
    EXPECT_EQ(calls, cleanup("1452:1:usb:78", false));
    EXPECT_TRUE(connectedIDs().isEmpty());

    // Gone already: nothing happens.
    calls.clear();
    manager->deviceDisconnected("1452:1:usb:78");
    manager->deviceRemoved(second);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(repository.fetchDevice(logicalID).has_value()); // the stored record outlives the connection
}

TEST_F(MouseDeviceConnectionTest, ARemovalWithoutARecordedServiceIdRebuildsTheDeviceId) {
    auto device = mouse(1452, 3, "NoRegistry", 0, "S");
    // Without a service id there is no recorded link to the runtime id, so the removal has to form
    // "1452:3:S" again from vendor, product and serial.
    device->registry.reset();
    hid.attach(device);
    ASSERT_TRUE(manager->start());
    drain();
    ASSERT_EQ(connectedIDs(), QStringList{"1452:3:S"});
    hid.detach(device);
    drain();
    EXPECT_TRUE(connectedIDs().isEmpty());
}

} // namespace
