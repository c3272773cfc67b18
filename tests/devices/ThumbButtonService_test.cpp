/*
 * Checks how the thumb button gets its number and is published, and how binding a wired device is
 * decided, routed and tracked. ThumbButtonService gets two callbacks, one that looks up stored
 * button slots and one that receives events, so the tests supply the first and record the second.
 * The bind tests cover two free functions, one choosing the next step and one choosing a path, and
 * a registry that holds one task per device and uses generations to tell a replaced task from the
 * current one.
 */
#include "devices/ThumbButtonService.h"
#include "devices/WiredGSeriesBindTaskRegistry.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

MouseProfile::MouseButton thumbProfileButton(std::optional<std::int64_t> id, const QString& slot,
                                             bool configurable = true) {
    MouseProfile::MouseButton button;
    button.id = id;
    button.slot = slot;
    button.configurable = configurable;
    return button;
}

// Without a profile the device is one whose buttons are unknown, which differs from a profile with
// an empty button list; the tests rely on that difference.
MouseDevice thumbDevice(std::vector<MouseProfile::MouseButton> buttons, bool withProfile = true) {
    MouseDevice device;
    device.id = QStringLiteral("dev");
    device.logicalDeviceID = QStringLiteral("logical");
    if (withProfile) {
        device.profile = MouseProfile{};
        device.profile->buttons = std::move(buttons);
    }
    return device;
}

} // namespace

TEST(ThumbButtonService, ButtonNumberRules) {
    struct Case {
        const char* name;
        MouseDevice device;
        std::map<std::int64_t, QString> stored;
        std::optional<std::int16_t> expected;
    };
    // The profile's first T entry decides: with an id, that id is used, and without one the stored
    // entries are asked, then 5 is the default. The 7 on the second T is never picked up. Among
    // stored entries only those for T count, so 12, 3 (SM) and 8 give 8. A number that does not
    // fit in 16 bits, such as 70000 or -40000, gives no button at all and does not fall back to 5.
    const Case cases[] = {
        {"profile T with id", thumbDevice({thumbProfileButton(9, QStringLiteral("T"))}), {}, 9},
        {"first T without id: stored",
         thumbDevice({thumbProfileButton(std::nullopt, QStringLiteral("T")),
                      thumbProfileButton(7, QStringLiteral("T"))}),
         {{6, QStringLiteral("T")}},
         6},
        {"first T without id, nothing stored",
         thumbDevice({thumbProfileButton(std::nullopt, QStringLiteral("T")),
                      thumbProfileButton(7, QStringLiteral("T"))}),
         {},
         5},
        {"several stored entries: the lowest",
         thumbDevice({}, false),
         {{12, QStringLiteral("T")}, {3, QStringLiteral("SM")}, {8, QStringLiteral("T")}},
         8},
        {"profile id outside 16 bits is refused",
         thumbDevice({thumbProfileButton(70000, QStringLiteral("T"))}),
         {},
         std::nullopt},
        {"stored number outside 16 bits is refused",
         thumbDevice({}, false),
         {{-40000, QStringLiteral("T")}},
         std::nullopt},
        {"edge of the range", thumbDevice({thumbProfileButton(32767, QStringLiteral("T"))}), {}, 32767},
    };
    for (const Case& c : cases) {
        ThumbButtonService service([&](const QString&) { return c.stored; }, {});
        EXPECT_EQ(service.thumbButtonID(c.device), c.expected) << c.name;
    }
}

TEST(ThumbButtonService, PublishingAndSourceKinds) {
    std::vector<std::tuple<QString, std::int16_t, bool, ThumbSourceKind>> events;
    ThumbButtonService service([](const QString&) { return std::map<std::int64_t, QString>{}; },
                               [&](const QString& id, std::int16_t button, bool down, ThumbSourceKind kind) {
                                   events.emplace_back(id, button, down, kind);
                               });
    EXPECT_TRUE(service.publish(thumbDevice({thumbProfileButton(9, QStringLiteral("T"))}), true,
                                QStringLiteral("hidpp-diverted")));
    // 1 << 20 is 1048576, too large for a 16-bit button number, so publish() returns false and
    // sends no event; the single recorded event below is from the first call.
    EXPECT_FALSE(service.publish(thumbDevice({thumbProfileButton(1 << 20, QStringLiteral("T"))}), true,
                                 QStringLiteral("hidpp-diverted")));
    ASSERT_EQ(events.size(), 1u);
    // The event carries the logical id, not the device's own id "dev".
    EXPECT_EQ(events[0], std::make_tuple(QStringLiteral("logical"), std::int16_t(9), true,
                                         ThumbSourceKind::hidppStream));

    EXPECT_EQ(ThumbButtonService::sourceKind(QStringLiteral("hidpp-stream")), ThumbSourceKind::hidppStream);
    EXPECT_EQ(ThumbButtonService::sourceKind(QStringLiteral("report")), ThumbSourceKind::report);
    EXPECT_EQ(ThumbButtonService::sourceKind(QStringLiteral("keyboard")), ThumbSourceKind::unknown);

    // A device without a profile counts as enabled, while a profile must have a T button that is
    // configurable.
    EXPECT_TRUE(ThumbButtonService::isThumbEnabled(thumbDevice({}, false)));
    EXPECT_TRUE(
        ThumbButtonService::isThumbEnabled(thumbDevice({thumbProfileButton(9, QStringLiteral("T"))})));
    EXPECT_FALSE(
        ThumbButtonService::isThumbEnabled(thumbDevice({thumbProfileButton(9, QStringLiteral("T"), false)})));
    EXPECT_FALSE(
        ThumbButtonService::isThumbEnabled(thumbDevice({thumbProfileButton(1, QStringLiteral("L"))})));
}

TEST(WiredGSeriesBind, DecisionTable) {
    using D = WiredBindDecision;
    struct Case {
        std::optional<std::uint64_t> bound, pending;
        std::uint64_t current;
        D expected;
    };
    // A current id of 0 matches whatever is bound or pending, so 42 against 0 is still
    // alreadyBound. A different id that is not 0 means the transport changed, and with nothing
    // bound or pending the bind starts.
    const Case cases[] = {
        {42, std::nullopt, 42, D::alreadyBound},       {42, std::nullopt, 43, D::transportChanged},
        {std::nullopt, 43, 43, D::bindPending},        {std::nullopt, 42, 43, D::transportChanged},
        {std::nullopt, std::nullopt, 0, D::startBind}, {42, std::nullopt, 0, D::alreadyBound},
        {std::nullopt, 7, 0, D::bindPending},          {std::nullopt, std::nullopt, 5, D::startBind},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wiredBindDecision(c.bound, c.pending, c.current), c.expected);
}

TEST(WiredGSeriesBind, PathChoice) {
    using P = LogitechHIDPPPathCandidate;
    const P mouse{42, QStringLiteral("m"), 2};
    const P keyboard{42, QStringLiteral("k"), 1};
    const P vendor{42, QStringLiteral("v"), 6};
    // Of two paths with the same id, the one whose third number is 2 wins. Two of those on id 42
    // are ambiguous and give no path, and a lone candidate is taken whatever its number.
    // Candidates of another id are ignored, which is why "x" on 43 does not compete with "v".
    EXPECT_EQ(preferredWiredPath({mouse, keyboard}, 42), QStringLiteral("m"));
    EXPECT_EQ(preferredWiredPath({mouse, P{42, QStringLiteral("m2"), 2}}, 42), std::nullopt);
    EXPECT_EQ(preferredWiredPath({vendor, P{43, QStringLiteral("x"), 2}}, 42), QStringLiteral("v"));
    EXPECT_EQ(preferredWiredPath({mouse}, 0), std::nullopt);
    EXPECT_EQ(preferredWiredPath({}, 42), std::nullopt);
}

TEST(WiredGSeriesBind, TasksAndGenerations) {
    WiredGSeriesBindTaskRegistry registry;
    // The callbacks add 1, 10 and 100, so the total tells which of them ran and how often.
    int cancelled = 0;
    const auto first = registry.start(QStringLiteral("d"), 42, [&] { ++cancelled; });
    const auto second = registry.start(QStringLiteral("d"), 43, [&] { cancelled += 10; });
    EXPECT_EQ(cancelled, 1) << "the replaced task is cancelled";
    EXPECT_EQ(registry.transportRegistryID(QStringLiteral("d")), 43u);
    // The generation from start() is the proof of ownership: a late finish from the first task
    // must not remove the entry that now belongs to the second.
    EXPECT_FALSE(registry.finish(QStringLiteral("d"), first)) << "a replaced task removes nothing";
    EXPECT_TRUE(registry.transportRegistryID(QStringLiteral("d")));
    EXPECT_TRUE(registry.finish(QStringLiteral("d"), second));
    EXPECT_EQ(cancelled, 1) << "finishing does not cancel";
    EXPECT_FALSE(registry.transportRegistryID(QStringLiteral("d")));
    registry.start(QStringLiteral("d"), 44, [&] { cancelled += 100; });
    registry.cancel(QStringLiteral("d"));
    registry.cancel(QStringLiteral("d"));
    // 1 from the replaced first task plus 100 from the third. A second run of the last callback
    // would give 201, so cancelling again has no effect.
    EXPECT_EQ(cancelled, 101);
    // Three starts give generation 3; neither finishing nor cancelling sets the count back, so an
    // old generation cannot match a later task.
    EXPECT_EQ(registry.generation(QStringLiteral("d")), 3u);
}
