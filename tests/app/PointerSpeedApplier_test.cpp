/*
 * Runs PointerSpeedApplier against a simulated list of pointer services and checks what it writes,
 * logs and returns. The first test takes mice, stored speeds and services from a table and
 * compares the writes as pairs of service index and fixed-point value. The later ones pin down the
 * conversion itself, the paths where the event system gives nothing, and the separate pass that
 * writes resolutions. Each applier gets a fresh simulation, so its writes and client counts start
 * from nothing.
 */
#include "support/LogWatch.h"

#include "app/PointerSpeedApplier.h"
#include "platform/sim/SimHIDPointerServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace velmora;
using velmora::testing::LogWatch;
using Write = SimHIDPointerServices::Write;

namespace {

// The usage page is fixed to 1, so a case that needs another page, or none, builds the struct by
// hand. The defaults describe a pointer (usage 2) that gives no ids, which leaves only its product
// name to match by.
HIDPointerServiceInfo pointer(std::optional<QString> product, std::optional<int> vendor = std::nullopt,
                              std::optional<int> productID = std::nullopt, int usage = 2) {
    return {1, usage, std::move(product), vendor, productID};
}

// Both ids get the same text, so a stored speed is found under one string whichever of the two the
// lookup is given.
MouseDevice mouse(const char* logicalID, std::int64_t vendorID, std::int64_t productID, const char* name) {
    MouseDevice device;
    device.id = device.logicalDeviceID = QString::fromLatin1(logicalID);
    device.vendorID = vendorID;
    device.productID = productID;
    device.deviceName = QString::fromLatin1(name);
    return device;
}

// One scene for the applier and the outcome it must have. A write names its service by the
// position in `services`, and its value is the speed times 65536, so a stored 1.5 is expected as
// 98304.
struct SpeedCase {
    const char* name;
    std::vector<MouseDevice> mice;
    std::map<QString, double> stored; // by logical id; absent = no record
    std::vector<HIDPointerServiceInfo> services;
    std::vector<Write> writes;
    // May be just a part of the logged line: some cases leave out the prefix.
    const char* logLine;
};

TEST(PointerSpeedApplier, MatchesServicesToConnectedMice) {
    const MouseDevice mx = mouse("mx", 1133, 45108, "MX Master 3");
    // Same vendor and product as `mx`, so the ids cannot tell the two apart. The first case
    // expects both services to get this one's 2.0, which is 131072, and neither to get 0.5.
    const MouseDevice mx2 = mouse("mx-2", 1133, 45108, "MX Master 3");
    const MouseDevice nameless = mouse("nameless", 9999, 1, "");
    const std::vector<SpeedCase> cases = {
        {"two mice of one model: the later one's speed",
         {mx, mx2},
         {{"mx", 0.5}, {"mx-2", 2.0}},
         {pointer("USB Receiver", 1133, 45108), pointer("MX Master 3", 1133, 45108)},
         {{0, 131072}, {1, 131072}},
         "[PointerSpeed] Applied per-device speed to 2 service(s)"},
        {"a mouse without a record gets the normal speed",
         {mx},
         {},
         {pointer("x", 1133, 45108)},
         {{0, 65536}},
         "Applied per-device speed to 1 service(s)"},
        {"Bluetooth service without ids, name contains the mouse's",
         {mx},
         {{"mx", 1.5}},
         {pointer("Logitech MX Master 3 Mouse")},
         {{0, 98304}},
         "Applied per-device speed to 1 service(s)"},
        {"service name contained in the mouse's name",
         {mx},
         {{"mx", 0.25}},
         {pointer("mx master")},
         {{0, 16384}},
         "Applied per-device speed to 1 service(s)"},
        {"keyboard usage without a matching name is skipped",
         {mx},
         {{"mx", 2.0}},
         {pointer("Some Keyboard", 1133, 45108, 6)},
         {},
         "[PointerSpeed] No mouse services found in 1 total services"},
        {"a non-pointer service with a matching name is taken, speed by its ids",
         {mx, mouse("g", 1133, 1, "Receiver")},
         {{"mx", 2.0}, {"g", 3.0}},
         {pointer("Receiver", 1133, 45108, 6)},
         {{0, 131072}},
         "Applied per-device speed to 1 service(s)"},
        {"other usage pages and missing pages are skipped",
         {mx},
         {{"mx", 2.0}},
         {{12, 1, QString("MX Master 3"), 1133, 45108},
          {std::nullopt, 2, QString("MX Master 3"), 1133, 45108}},
         {},
         "No mouse services found in 2 total services"},
        {"no services at all", {mx}, {{"mx", 2.0}}, {}, {}, "No mouse services found in 0 total services"},
        // A nameless mouse would otherwise be "contained" in every product name.
        {"a mouse with an empty name matches nothing by name",
         {nameless},
         {{"nameless", 3.0}},
         {pointer("Trackball"), pointer("", 1, 2), pointer("Keys", std::nullopt, std::nullopt, 6)},
         {},
         "No mouse services found in 3 total services"},
        {"a pointer that belongs to no connected mouse is left alone",
         {mx},
         {{"mx", 2.0}},
         {pointer("Touchpad", 1267, 12), pointer(std::nullopt), pointer("MX Master 3", 1133, 45108)},
         {{2, 131072}},
         "Applied per-device speed to 1 service(s)"},
        {"a speed that cannot be converted is refused, others still written",
         {mx, mouse("bad", 7, 8, "Broken")},
         {{"mx", 2.0}, {"bad", std::numeric_limits<double>::quiet_NaN()}},
         {pointer("Broken", 7, 8), pointer("MX", 1133, 45108)},
         {{1, 131072}},
         "[PointerSpeed] Refused pointer speed nan for \"Broken\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, before the applier runs, so the count below covers this case's
        // lines alone.
        LogWatch log;
        SimHIDPointerServices hid;
        hid.serviceList = c.services;
        PointerSpeedApplier applier(
            hid, [&] { return c.mice; },
            [&](const QString& id) -> std::optional<double> {
                // A missing record must reach the applier as nullopt and not as 0: it then writes
                // the normal speed, 65536, whereas 0 is a speed of its own and converts to 0.
                const auto it = c.stored.find(id);
                return it == c.stored.end() ? std::nullopt : std::optional(it->second);
            });
        applier.apply();
        // The whole list is compared in order, so a write to a service that should be left alone
        // fails just as a missing one does.
        EXPECT_EQ(hid.writes, c.writes);
        EXPECT_EQ(log.matching(c.logLine).size(), 1) << log.lines().join('\n').toStdString();
        EXPECT_EQ(hid.clientsAlive, 0); // the client lives for one run
    }
}

TEST(PointerSpeedApplier, ConvertsToFixedPointAndRefusesWhatDoesNotFit) {
    const double inf = std::numeric_limits<double>::infinity();
    // The value is the speed times 65536 with the fraction cut off: 1.23456 gives about 80908.1
    // and so 80908. NaN, infinities and results outside the signed 64-bit range must come back as
    // nullopt, because C++ leaves converting such a double to an integer undefined. The range is
    // lopsided: -2^47 lands exactly on the smallest value and is accepted, while 2^47 is refused.
    const struct {
        double speed;
        std::optional<std::int64_t> value;
    } cases[] = {
        {1.0, 65536},
        {0.5, 32768},
        {1.23456, 80908}, // truncated
        {-0.5, -32768},
        {0.0, 0},
        {std::nan(""), std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {140737488355328.0, std::nullopt}, // 2^47 * 65536 = 2^63: one past the largest
        {140737488355327.0, std::int64_t(140737488355327) * 65536},
        {-140737488355328.0, std::numeric_limits<std::int64_t>::min()},
        {1e300, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(PointerSpeedApplier::accelerationFor(c.speed), c.value);
    }
}

TEST(PointerSpeedApplier, FailuresOfTheEventSystemAreLoggedAndNothingIsWritten) {
    const struct {
        const char* name;
        bool supported, failCreate, failServices;
        const char* logLine;
    } cases[] = {
        {"no client", true, true, false, "[PointerSpeed] IOHIDEventSystemClientCreate failed"},
        {"no service list", true, false, true, "[PointerSpeed] IOHIDEventSystemClientCopyServices failed"},
        {"unsupported system", false, false, false,
         "[PointerSpeed] Per-device pointer speed is not supported on this system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogWatch log;
        SimHIDPointerServices hid;
        hid.supported = c.supported;
        hid.failCreate = c.failCreate;
        hid.failServices = c.failServices;
        // This service matches the mouse by ids and by name, so if a failure were passed over, a
        // write of 131072 would show up in `writes`.
        hid.serviceList = {pointer("MX", 1133, 45108)};
        PointerSpeedApplier applier(
            hid, [] { return std::vector<MouseDevice>{mouse("mx", 1133, 45108, "MX")}; },
            [](const QString&) { return 2.0; });
        EXPECT_EQ(applier.apply(), 0);
        EXPECT_TRUE(hid.writes.empty());
        EXPECT_EQ(log.matching(c.logLine).size(), 1);
    }
}

} // namespace

TEST(PointerSpeedApplier, ResolutionsGoToTheServicesOfMiceThatReportOne) {
    MouseDevice fast = mouse("fast", 1133, 45108, "MX Master 3");
    fast.currentDPI = 4000;
    MouseDevice plain = mouse("plain", 1133, 1, "Plain Mouse"); // no DPI known: left alone
    MouseDevice broken = mouse("broken", 1133, 2, "Broken Mouse");
    // A DPI that is present but negative must be dropped, which is a different path from the mouse
    // that has none.
    broken.currentDPI = -5;
    SimHIDPointerServices services;
    services.serviceList = {pointer("Plain Mouse", 1133, 1), pointer("MX Master 3", 1133, 45108),
                            pointer("Broken Mouse", 1133, 2)};
    PointerSpeedApplier applier(
        services,
        [&] {
            return std::vector<MouseDevice>{fast, plain, broken};
        },
        [](const QString&) { return std::optional<double>(); });
    // The count covers the services written to, one of the three here. The speed lookup finds no
    // record for any mouse, and that must not hold back a resolution.
    EXPECT_EQ(applier.applyResolutions(), 1);
    // Index 1 is where the MX Master 3 stands in the service list. The DPI is expected as it is,
    // not multiplied by 65536 as a speed would be.
    EXPECT_EQ(services.resolutionWrites, (std::vector<Write>{{1, 4000}}));
    EXPECT_TRUE(services.writes.empty()) << "a resolution pass wrote a speed";

    // Where the system offers no pointer services nothing is asked.
    SimHIDPointerServices none;
    none.supported = false;
    PointerSpeedApplier nowhere(none, [&] { return std::vector<MouseDevice>{fast}; }, {});
    // Support has to be checked before a client is created, or the creation count below would not
    // stay at zero.
    EXPECT_EQ(nowhere.applyResolutions(), 0);
    EXPECT_EQ(none.clientsCreated, 0);
}
