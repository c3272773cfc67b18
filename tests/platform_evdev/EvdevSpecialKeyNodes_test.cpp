#include "platform/linux/EvdevSpecialKeyNodes.h"
#include "platform/linux/EvdevSpecialKeys.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <initializer_list>
#include <string>

using namespace velmora;

namespace {

// A node's capability table as the kernel reports it.
EvdevCapabilities node(std::initializer_list<int> types, std::initializer_list<int> keys,
                       std::initializer_list<int> axes = {}) {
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
    EXPECT_EQ(consumerUsageForKeyCode(KEY_POWER), std::nullopt);
}

TEST(EvdevSpecialKeyNodes, SysfsBitmapsReadWordsFromTheMostSignificantDown) {
    // A consumer-control node as sysfs lists it: the media keys in the third word, mute to volume up in
    // the second, a launcher key (0x240) in the leading tenth.
    const auto keys = sysfsBitmap<0x300>("1 0 0 0 0 0 0 3800001000 e000000000000 0");
    for (int key :
         {KEY_MUTE, KEY_VOLUMEDOWN, KEY_VOLUMEUP, KEY_CALC, KEY_NEXTSONG, KEY_PLAYPAUSE, KEY_PREVIOUSSONG})
        EXPECT_TRUE(keys.test(std::size_t(key))) << key;
    EXPECT_EQ(keys.count(), 8u);
    EXPECT_TRUE(keys.test(9 * 64)); // the leading word
    EXPECT_EQ(sysfsBitmap<0x20>("120013"), std::bitset<0x20>(0x120013));
    EXPECT_TRUE(sysfsBitmap<0x20>("12 zz").none()); // damaged text: nothing
    EXPECT_TRUE(sysfsBitmap<0x40>("").none());
}

TEST(EvdevSpecialKeyNodes, OnlyTheSpecialKeyNodesOfAFakeSysfsAreFound) {
    QTemporaryDir sysfs;
    const auto addNode = [&](const QString& event, const QString& name, const QString& ev,
                             const QString& key) {
        const QString device = sysfs.path() + "/class/input/" + event + "/device";
        ASSERT_TRUE(QDir().mkpath(device + "/capabilities"));
        ASSERT_TRUE(QDir().mkpath(device + "/id"));
        const auto write = [](const QString& path, const QString& text) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8() + "\n");
        };
        write(device + "/name", name);
        write(device + "/capabilities/ev", ev);
        write(device + "/capabilities/key", key);
        write(device + "/capabilities/abs", "0");
        write(device + "/id/vendor", "046d");
        write(device + "/id/product", "c52b");
    };
    addNode("event3", "Logitech USB Receiver Consumer Control", "13",
            "1 0 0 0 0 0 0 3800001000 e000000000000 0");
    addNode("event4", "Logitech USB Receiver Keyboard", "120013", "1 0 0 0 fffffffffffffffe");
    addNode("event9", "Velmora virtual keyboard", "13", "3800001000 e000000000000 0");
    const auto nodes = findSpecialKeyNodes(sysfs.path());
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].devnode, "/dev/input/event3");
    EXPECT_EQ(nodes[0].name, "Logitech USB Receiver Consumer Control");
    EXPECT_EQ(nodes[0].vendorID, 0x046d);
}
