/*
 * Checks how a model chosen by hand is stored for a mouse, resolved against the database and
 * undone again. The manager is called with the id of a connected mouse, while the bindings store
 * is keyed by the logical id. Applying or clearing a binding updates the connected mouse at once,
 * so tests fetch a new copy with current after each step. The calls list, listChanges and the log
 * then show what else the binding set off.
 */
#include "MouseDeviceManagerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace velmora;
using namespace velmora::devicetest;

namespace {

// Builds one database entry. The button list stays empty because these tests look only at which
// profile is chosen, not at its slots.
QJsonObject manualBindingProfile(int vendorID, int productID, const QString& brand, const QString& model) {
    return QJsonObject{{"vendorID", vendorID},   {"productID", productID}, {"vendorIDHex", "x"},
                       {"productIDHex", "y"},    {"brand", brand},         {"model", model},
                       {"buttons", QJsonArray{}}};
}

// One wired mouse connected; the database knows its own product (Acme Desk) and another model.
class MouseManualBindingTest : public MouseDeviceManagerTest {
protected:
    void SetUp() override {
        // The file has to exist before load reads it, and load has to run before any mouse
        // connects, so that resolving finds both models.
        writeFile(dir.path() + "/MouseDatabase.json",
                  QJsonDocument(
                      QJsonObject{{"devices", QJsonArray{manualBindingProfile(1234, 100, "Acme", "Desk"),
                                                         manualBindingProfile(1234, 200, "Acme", "Pro")}}})
                      .toJson());
        database.load();
    }
    // Connects mice of these products and forgets what the connection did, so only the binding's
    // work is left to see.
    void connect(const std::vector<int>& productIDs) {
        // Registry numbers count up from 31, so mice connected together never share one.
        std::uint64_t registry = 31;
        for (int productID : productIDs)
            hid.attach(mouse(1234, productID, "Acme Mouse " + QString::number(productID), registry++));
        EXPECT_TRUE(manager->start());
        drain();
        EXPECT_EQ(manager->connectedDevices().size(), productIDs.size());
        // Connecting records calls and list changes of its own; clearing them here lets the tests
        // compare with exact values afterwards.
        calls.clear();
        listChanges = 0;
    }
    // Returns a copy, so a device fetched before a binding does not show its effect. Without a
    // match the test is marked as failed, and an empty device lets it run to its end.
    MouseDevice current(int productID) const {
        for (const auto& device : manager->connectedDevices())
            if (device.productID == productID) return device;
        ADD_FAILURE() << "no mouse of product " << productID;
        return {};
    }
};

TEST_F(MouseManualBindingTest, BindingAModelResolvesItAtOnceAndTheRuntimeFollows) {
    connect({999}); // a product the database does not know
    const MouseDevice device = current(999);
    EXPECT_FALSE(device.profile);

    markLog("bind");
    // The stored text stays "pro" as typed, while the resolved profile carries the database's own
    // spelling, "Pro".
    manager->applyManualBinding(device.id, "pro"); // model names match without regard to case
    EXPECT_EQ(bindings.model(device.logicalDeviceID), "pro");
    ASSERT_TRUE(current(999).profile);
    EXPECT_EQ(current(999).profile->model, "Pro");
    EXPECT_EQ(current(999).profileSource, "manual");
    EXPECT_EQ(listChanges, 1);
    // The order counts as well: the routing cache is cleared first, then the capabilities are
    // updated, and the divert readers are refreshed last.
    EXPECT_EQ(calls,
              (QStringList{"clearRoutingCache", "updateCapabilities:" + device.id, "refreshDivertReaders"}));
    EXPECT_TRUE(messagesSince("bind").contains("Manual profile binding applied: " + device.logicalDeviceID +
                                               " -> Acme Pro"));

    markLog("clear");
    // Product 999 has no database entry, so once the binding is gone no profile is left and the
    // source becomes generic.
    manager->clearManualBinding(device.id);
    EXPECT_FALSE(bindings.model(device.logicalDeviceID));
    EXPECT_FALSE(current(999).profile);
    EXPECT_EQ(current(999).profileSource, "generic");
    EXPECT_TRUE(messagesSince("clear").contains("Manual profile binding cleared, fallback profile: generic"));
}

// The unknown name is kept in both cases, so it does not need to resolve to be saved. Product 999
// ends without a profile, whereas 100 falls back to its own entry, and the log then names Acme
// Desk, not the stored "Gone".
TEST_F(MouseManualBindingTest, AnUnknownModelIsStoredAndTheMouseKeepsWhatItFallsBackTo) {
    struct Case {
        const char* name;
        int productID;
        QString logged; // with the logical id in front where the line names it
        bool hasProfile;
    };
    const Case cases[] = {
        {"nothing to fall back to", 999, "Manual profile binding saved but profile not resolved: %1 -> Gone",
         false},
        {"its own product's profile", 100, "Manual profile binding applied: %1 -> Acme Desk", true},
    };
    // Both mice stay connected through the loop; each case binds its own, and the logical id in
    // the log line tells them apart.
    connect({999, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MouseDevice device = current(c.productID);
        markLog(c.name);
        manager->applyManualBinding(device.id, "Gone");
        EXPECT_EQ(bindings.model(device.logicalDeviceID), "Gone");
        EXPECT_EQ(current(c.productID).profile.has_value(), c.hasProfile);
        EXPECT_TRUE(messagesSince(c.name).contains(c.logged.arg(device.logicalDeviceID)))
            << messagesSince(c.name).join('\n').toStdString();
    }
}

TEST_F(MouseManualBindingTest, AMouseThatIsNotConnectedChangesNothing) {
    connect({999});
    const MouseDevice device = current(999);
    markLog("absent");
    // An id that matches no connected mouse must stop before anything is stored, triggered or
    // logged, both for applying and for clearing.
    manager->applyManualBinding("nope", "Pro");
    manager->clearManualBinding("nope");
    EXPECT_FALSE(bindings.model(device.logicalDeviceID));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(listChanges, 0);
    EXPECT_TRUE(messagesSince("absent").isEmpty())
        << messagesSince("absent").join(QLatin1Char('\n')).toStdString();
}

} // namespace
