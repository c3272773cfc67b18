/*
 * Checks how nodes with only special keys are told from nodes that can type or point, and how a
 * session reads them as they come and go. The first tests take single steps: a capability table
 * decides whether a node is read, a key code maps to a HID usage, sysfs text becomes a bitmap, and
 * a scan of a fake sysfs tree joins these. The hot plug tests run a session over such a tree and a
 * fake kernel. A node's listing lives in the tree and its events in the kernel, so a test has to
 * change both to plug or unplug it fully.
 */
#include "platform/linux/EvdevSpecialKeyNodes.h"
#include "platform/linux/EvdevSpecialKeys.h"

#include "EvdevSupport.h"
#include "support/LogWatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <initializer_list>
#include <string>

using namespace velmora;
using namespace velmora::testing;

namespace {

// A node's capability table as the kernel reports it.
EvdevCapabilities node(std::initializer_list<int> types, std::initializer_list<int> keys,
                       std::initializer_list<int> axes = {}) {
    // Event types and keys are separate tables, so a case can list keys without EV_KEY, or EV_KEY
    // without a key.
    EvdevCapabilities caps;
    for (int type : types)
        caps.eventTypes.set(std::size_t(type));
    for (int key : keys)
        caps.keys.set(std::size_t(key));
    for (int axis : axes)
        caps.absoluteAxes.set(std::size_t(axis));
    return caps;
}

struct NodeCase {
    std::string name;
    EvdevCapabilities caps;
    bool readable;
};

} // namespace

TEST(EvdevSpecialKeyNodes, OnlyNodesWhoseEveryKeyIsASpecialKeyAreRead) {
    // A single key outside the special set rejects the whole node, however many media keys stand
    // beside it. EV_REL rejects it even when its keys are all media keys, and of the absolute axes
    // ABS_VOLUME is accepted while ABS_X is not. EV_KEY and at least one known special key are
    // both needed.
    const NodeCase cases[] = {
        // What keyboards and receivers expose beside their typing node.
        {"consumer control of a keyboard",
         node({EV_SYN, EV_KEY, EV_MSC}, {KEY_MUTE, KEY_VOLUMEDOWN, KEY_VOLUMEUP, KEY_NEXTSONG, KEY_PLAYPAUSE,
                                         KEY_PREVIOUSSONG, KEY_CALC, KEY_MAIL, KEY_BACK, KEY_FORWARD,
                                         KEY_HOMEPAGE, KEY_BRIGHTNESSDOWN, KEY_BRIGHTNESSUP}),
         true},
        {"receiver consumer control with a volume axis",
         node({EV_SYN, EV_KEY, EV_ABS, EV_MSC}, {KEY_PLAYPAUSE, KEY_CALC}, {ABS_VOLUME}), true},
        {"system control", node({EV_SYN, EV_KEY}, {KEY_POWER, KEY_SLEEP, KEY_WAKEUP}), true},
        {"launcher and brightness keys of the high range",
         node({EV_SYN, EV_KEY}, {KEY_CONTROLPANEL, KEY_APPSELECT, KEY_BRIGHTNESS_MIN, KEY_ZOOMIN}), true},
        // Never: anything that can type, point or press a button.
        {"a full keyboard",
         node({EV_SYN, EV_KEY, EV_MSC, EV_LED, EV_REP}, {KEY_A, KEY_Z, KEY_MUTE, KEY_VOLUMEUP}), false},
        {"consumer keys plus one letter", node({EV_SYN, EV_KEY}, {KEY_PLAYPAUSE, KEY_Q}), false},
        {"consumer keys plus a digit", node({EV_SYN, EV_KEY}, {KEY_MUTE, KEY_1}), false},
        {"consumer keys plus a modifier", node({EV_SYN, EV_KEY}, {KEY_MUTE, KEY_LEFTCTRL}), false},
        {"consumer keys plus Enter", node({EV_SYN, EV_KEY}, {KEY_MUTE, KEY_ENTER}), false},
        {"consumer keys plus a keypad key", node({EV_SYN, EV_KEY}, {KEY_MUTE, KEY_KP5}), false},
        {"keypad parentheses type", node({EV_SYN, EV_KEY}, {KEY_CALC, KEY_KPLEFTPAREN}), false},
        {"keypad closing parenthesis", node({EV_SYN, EV_KEY}, {KEY_CALC, KEY_KPRIGHTPAREN}), false},
        {"a D-pad's buttons", node({EV_SYN, EV_KEY}, {KEY_MUTE, BTN_DPAD_UP, BTN_DPAD_DOWN}), false},
        {"a D-pad's last button", node({EV_SYN, EV_KEY}, {KEY_MUTE, BTN_DPAD_RIGHT}), false},
        {"consumer keys plus F13", node({EV_SYN, EV_KEY}, {KEY_MUTE, KEY_F13}), false},
        {"Pause is a keyboard key", node({EV_SYN, EV_KEY}, {KEY_PAUSE}), false},
        {"remote control digits type", node({EV_SYN, EV_KEY}, {KEY_OK, KEY_NUMERIC_5}), false},
        {"braille dots type", node({EV_SYN, EV_KEY}, {KEY_BRL_DOT1}), false},
        {"Fn combinations", node({EV_SYN, EV_KEY}, {KEY_FN_F1}), false},
        {"a mouse", node({EV_SYN, EV_KEY, EV_REL}, {BTN_LEFT, BTN_RIGHT}), false},
        {"a mouse with media keys", node({EV_SYN, EV_KEY, EV_REL}, {KEY_PLAYPAUSE}), false},
        {"a button", node({EV_SYN, EV_KEY}, {KEY_MUTE, BTN_LEFT}), false},
        {"a gamepad", node({EV_SYN, EV_KEY, EV_ABS}, {BTN_SOUTH}, {ABS_X, ABS_Y}), false},
        {"media keys with a pointing axis", node({EV_SYN, EV_KEY, EV_ABS}, {KEY_MUTE}, {ABS_X}), false},
        {"no keys at all", node({EV_SYN, EV_KEY}, {}), false},
        {"keys without the key event type", node({EV_SYN}, {KEY_MUTE}), false},
        {"KEY_UNKNOWN alone", node({EV_SYN, EV_KEY}, {KEY_UNKNOWN}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSpecialKeyNode(c.caps), c.readable) << c.name;
}

TEST(EvdevSpecialKeyNodes, TheCatalogueKeysReachTheConsumerPageUsagesKeyboardsReport) {
    const std::pair<int, std::uint16_t> cases[] = {
        {KEY_CALC, 0x0192},      {KEY_BACK, 0x0224},       {KEY_FORWARD, 0x0225},
        {KEY_PLAYPAUSE, 0x00CD}, {KEY_NEXTSONG, 0x00B5},   {KEY_PREVIOUSSONG, 0x00B6},
        {KEY_VOLUMEUP, 0x00E9},  {KEY_VOLUMEDOWN, 0x00EA}, {KEY_MUTE, 0x00E2},
    };
    for (const auto& [key, usage] : cases) {
        EXPECT_TRUE(isSpecialKeyCode(std::uint16_t(key))) << key;
        EXPECT_EQ(consumerUsageForKeyCode(std::uint16_t(key)), usage) << key;
    }
    EXPECT_EQ(consumerUsageForKeyCode(KEY_A), std::nullopt);
    // Being read and having a consumer usage are two things: a node with KEY_POWER is accepted
    // above, yet that key maps to no usage here.
    EXPECT_EQ(consumerUsageForKeyCode(KEY_POWER), std::nullopt);
}

TEST(EvdevSpecialKeyNodes, SysfsBitmapsReadWordsFromTheMostSignificantDown) {
    // A consumer-control node as sysfs lists it: the media keys in the third word, mute to volume up in
    // the second, a launcher key (0x240) in the leading tenth.
    const auto keys = sysfsBitmap<0x300>("1 0 0 0 0 0 0 3800001000 e000000000000 0");
    // The text has ten words, so the rightmost is word 0 and the leading one word 9. Word 1,
    // e000000000000, has bits 49 to 51 set, and 64 + 49 = 113 to 115 are mute, volume down and
    // volume up. Word 2, 3800001000, has bits 12 and 35 to 37 set: 128 + 12 = 140 is the
    // calculator, and 163 to 165 are next, play and previous.
    for (int key :
         {KEY_MUTE, KEY_VOLUMEDOWN, KEY_VOLUMEUP, KEY_CALC, KEY_NEXTSONG, KEY_PLAYPAUSE, KEY_PREVIOUSSONG})
        EXPECT_TRUE(keys.test(std::size_t(key))) << key;
    // Three keys from word 1, four from word 2 and the launcher key: the count shows that no stray
    // bit was set.
    EXPECT_EQ(keys.count(), 8u);
    // Word 9, bit 0 is 9 x 64 + 0 = 576, which is 0x240.
    EXPECT_TRUE(keys.test(9 * 64)); // the leading word
    // One word, with bits 0, 1, 4, 17 and 20 set: EV_SYN, EV_KEY, EV_MSC, EV_LED and EV_REP, the
    // event types of a typing keyboard.
    EXPECT_EQ(sysfsBitmap<0x20>("120013"), std::bitset<0x20>(0x120013));
    // The readable word 12 is dropped along with the damaged one. A bitmap read in part could lack
    // the very keys that rule a node out.
    EXPECT_TRUE(sysfsBitmap<0x20>("12 zz").none()); // damaged text: nothing
    EXPECT_TRUE(sysfsBitmap<0x40>("").none());
}

TEST(EvdevSpecialKeyNodes, OnlyTheSpecialKeyNodesOfAFakeSysfsAreFound) {
    QTemporaryDir sysfs;
    // Writes the files a scan reads for one entry: its name, three capability bitmaps and the ids.
    // An ASSERT that fails in here leaves only the lambda, not the test.
    const auto addNode = [&](const QString& event, const QString& name, const QString& ev,
                             const QString& key) {
        const QString device = sysfs.path() + "/class/input/" + event + "/device";
        ASSERT_TRUE(QDir().mkpath(device + "/capabilities"));
        ASSERT_TRUE(QDir().mkpath(device + "/id"));
        const auto write = [](const QString& path, const QString& text) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Sysfs attributes end in a newline, so the reader has to cope with it: the name
            // compared at the end of the test has none.
            file.write(text.toUtf8() + "\n");
        };
        write(device + "/name", name);
        write(device + "/capabilities/ev", ev);
        write(device + "/capabilities/key", key);
        write(device + "/capabilities/abs", "0");
        write(device + "/id/vendor", "046d");
        write(device + "/id/product", "c52b");
    };
    // The types 13 are hexadecimal with bits 0, 1 and 4 set: EV_SYN, EV_KEY and EV_MSC. The keys
    // are the words worked through in the bitmap test.
    addNode("event3", "Logitech USB Receiver Consumer Control", "13",
            "1 0 0 0 0 0 0 3800001000 e000000000000 0");
    // Word 0 has bits 1 to 63 set, where the letters, digits and Enter lie, so this node must be
    // left out.
    addNode("event4", "Logitech USB Receiver Keyboard", "120013", "1 0 0 0 fffffffffffffffe");
    // Its keys are all special ones and would pass, so it is the name that keeps this node off the
    // list.
    addNode("event9", "Velmora virtual keyboard", "13", "3800001000 e000000000000 0");
    // The class also lists the input device itself and its other handlers: only event nodes can be read.
    addNode("input3", "Logitech USB Receiver Consumer Control", "13",
            "1 0 0 0 0 0 0 3800001000 e000000000000 0");
    const auto nodes = findSpecialKeyNodes(sysfs.path());
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].devnode, "/dev/input/event3");
    EXPECT_EQ(nodes[0].name, "Logitech USB Receiver Consumer Control");
    // The id files hold hexadecimal digits without a prefix, so "046d" has to be read in base 16.
    EXPECT_EQ(nodes[0].vendorID, 0x046d);
}

namespace {

// A sysfs tree the test adds event nodes to and takes them from, as the kernel does on hot plug.
class FakeSysfs {
public:
    QString path() const { return dir_.path(); }
    void add(const QString& event, const QString& name, const QString& ev, const QString& key) {
        const QString device = dir_.path() + "/class/input/" + event + "/device";
        ASSERT_TRUE(QDir().mkpath(device + "/capabilities"));
        ASSERT_TRUE(QDir().mkpath(device + "/id"));
        write(device + "/name", name);
        write(device + "/capabilities/ev", ev);
        write(device + "/capabilities/key", key);
        write(device + "/capabilities/abs", "0");
        write(device + "/id/vendor", "046d");
        write(device + "/id/product", "c52b");
    }
    // The whole event directory goes, so a later add() under the same name starts from nothing.
    void remove(const QString& event) { QDir(dir_.path() + "/class/input/" + event).removeRecursively(); }

private:
    static void write(const QString& path, const QString& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8() + "\n");
    }
    QTemporaryDir dir_;
};

const QString consumerKeys = "1 0 0 0 0 0 0 3800001000 e000000000000 0"; // calculator, media, volume
const QString typingKeys = "1 0 0 0 fffffffffffffffe";                   // letters, and the calculator

// The special-key session over the fake kernel, reading every device it matches as the raw HID monitor
// does: a queue per matched device, dropped when it is removed.
class SpecialKeyHotPlug : public ::testing::Test {
protected:
    // Nodes already in the tree are reported through the same callbacks as later ones, so a test
    // may plug before or after this call.
    void open() {
        HIDManager::Callbacks callbacks;
        callbacks.matched = [this](const HIDDevicePtr& device) {
            // The vectors hold on to their devices for the whole test. A device's address, which
            // is the key in queues, therefore cannot pass to a later device, and a removed device
            // can still be compared.
            matched.push_back(device);
            queues[device.get()] = device->openQueue(*device->copyElements(), [this](const HIDValue& value) {
                // A press of the calculator key is kept as the pair (0x0192, 1) and its release as
                // (0x0192, 0).
                values.emplace_back(value.element.usage, value.integerValue);
            });
        };
        callbacks.removed = [this](const HIDDevicePtr& device) {
            removed.push_back(device);
            queues.erase(device.get());
        };
        int code = -1;
        // Two matchings are asked for, yet the tests expect each key node to be reported once.
        session = manager.open({kMouseMatching, kConsumerControlMatching}, callbacks, &code);
        ASSERT_TRUE(session);
    }
    void plug(const QString& event, const QString& name, const QString& keys) {
        // The sysfs entry comes first, so that a scan set off by the kernel's hot plug finds it.
        // The types are the same for each node plugged here, which leaves the keys to decide.
        sysfs.add(event, name, "13", keys);
        kernel.plugKeyNode("/dev/input/" + event.toStdString());
    }
    void unplug(const QString& event) {
        // The entry goes before the kernel ends the node, so a scan that follows no longer lists
        // it and the device counts as removed.
        sysfs.remove(event);
        kernel.unplugMouse("/dev/input/" + event.toStdString());
    }

    FakeSysfs sysfs;
    FakeInputKernel kernel;
    // Members are built in the order they are declared, so sysfs and kernel have to stand above
    // the manager, whose initialiser uses both.
    SpecialKeyHIDManager manager{nullptr, kernel, &kernel, sysfs.path()};
    std::unique_ptr<HIDManagerSession> session;
    std::vector<HIDDevicePtr> matched, removed;
    std::map<const HIDDevice*, std::unique_ptr<HIDInputQueue>> queues;
    std::vector<std::pair<std::uint32_t, std::int64_t>> values;
};

} // namespace

TEST_F(SpecialKeyHotPlug, ANodePluggedInAfterTheSessionOpenedIsReadAndAnUnpluggedOneClosesQuietly) {
    plug("event3", "Acme Receiver Consumer Control", consumerKeys);
    open();
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return matched.size() == 1; }));
    EXPECT_TRUE(kernel.isOpen("/dev/input/event3"));
    // Started once event3 is matched, so the log checks below cover the hot plug that follows.
    const LogWatch log;

    // A keyboard plugged in later: its consumer-control node is read, its typing node never opened.
    plug("event5", "Acme Keyboard Consumer Control", consumerKeys);
    plug("event6", "Acme Keyboard", typingKeys);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return matched.size() == 2; }));
    EXPECT_TRUE(kernel.isOpen("/dev/input/event5"));
    EXPECT_EQ(matched[1]->property("Product").toString(), "Acme Keyboard Consumer Control");
    EXPECT_EQ(session->devices().size(), 2u);
    // The press and the release go in as separate frames, and each has to come out as a value of
    // its own, in this order.
    kernel.sendFrame("/dev/input/event5", {fakeEvent(EV_KEY, KEY_CALC, 1)});
    kernel.sendFrame("/dev/input/event5", {fakeEvent(EV_KEY, KEY_CALC, 0)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return values.size() == 2; }));
    EXPECT_EQ(values[0], std::make_pair(std::uint32_t(0x0192), std::int64_t(1)));
    EXPECT_EQ(values[1], std::make_pair(std::uint32_t(0x0192), std::int64_t(0)));

    // Unplugged: reported removed and closed, without a warning; the other nodes go on.
    unplug("event5");
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return removed.size() == 1; }));
    // The removal names the very object that was matched, which is what lets the callback find its
    // queue by address.
    EXPECT_EQ(removed[0], matched[1]);
    // The node may close after the removal is reported, so this is waited for on its own.
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !kernel.isOpen("/dev/input/event5"); }));
    // Erasing the queue of event5 must leave that of event3 running: its mute key still arrives,
    // as usage 0x00E2.
    kernel.sendFrame("/dev/input/event3", {fakeEvent(EV_KEY, KEY_MUTE, 1)});
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return values.size() == 3; }));
    EXPECT_EQ(values[2].first, 0x00E2u);
    EXPECT_EQ(session->devices().size(), 1u);
    // This counts opens over the whole test, so even a node opened briefly and closed again would
    // show, which isOpen() would miss.
    EXPECT_EQ(kernel.openCount("/dev/input/event6"), 0) << "a typing keyboard was opened";
    EXPECT_TRUE(log.matching("[WARN]").isEmpty() && log.matching("[ERROR]").isEmpty())
        << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.contains("special_key_node_read node=/dev/input/event5"));

    // Plugged in again under the same node: a new device, read anew.
    plug("event5", "Acme Keyboard Consumer Control", consumerKeys);
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return matched.size() == 3; }));
    // The path and the name are the same as before, so the registry ID is what tells the new
    // device from the old one.
    EXPECT_NE(matched[2]->registryID(), matched[1]->registryID());
    EXPECT_TRUE(kernel.isOpen("/dev/input/event5"));
}

TEST_F(SpecialKeyHotPlug, ANodeThatEndsBeforeUdevSaysSoIsClosedAtOnceAndAClosedSessionHearsNoMore) {
    plug("event3", "Acme Receiver Consumer Control", consumerKeys);
    open();
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return matched.size() == 1; }));
    const LogWatch log;
    // The node ends (the read says so) while sysfs still lists it: closed, still listed, no warning.
    kernel.unplugMouse("/dev/input/event3");
    ASSERT_TRUE(FakeInputKernel::waitFor([&] { return !kernel.isOpen("/dev/input/event3"); }));
    // unplug() was not used because it also deletes the sysfs entry. The end of the node closes
    // it, but the device counts as removed only when its entry is gone.
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(log.contains("special_key_node_closed node=/dev/input/event3"));
    EXPECT_TRUE(log.matching("[WARN]").isEmpty()) << log.lines().join('\n').toStdString();

    // From here on neither a session nor a queue is left to hear of event4.
    session.reset();
    queues.clear();
    plug("event4", "Acme Keyboard Consumer Control", consumerKeys);
    // When nothing should happen there is no condition to wait for, so the event loop is run by
    // hand before the checks. The second round delivers what the first one may have posted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(matched.size(), 1u);
    EXPECT_EQ(kernel.openCount("/dev/input/event4"), 0);
}
