/*
 * Checks which diverted control ids DivertedControlRelease hands to its release callback, and
 * when. ReleaseLog takes the place of the real sender and records each set of ids. One path
 * compares an old and a new target and releases what was dropped; the other two act once per
 * device and then remember it by id, until readerTargeted or forgetAttempts lets the device be
 * tried again.
 */
#include "devices/DivertedControlRelease.h"
#include "devices/MouseDevice.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

const LogitechUSBEndpoint releaseEndpoint{77, QStringLiteral("DevSrvsID:4101"), 1};

// Differs from releaseEndpoint in the last field alone, so it stands for another slot on the same
// receiver; otherReceiver keeps slot 1 and changes the rest.
const LogitechUSBEndpoint otherSlot{77, QStringLiteral("DevSrvsID:4101"), 2};
const LogitechUSBEndpoint otherReceiver{78, QStringLiteral("DevSrvsID:4102"), 1};

ModeRefreshTarget releaseTarget(std::optional<std::uint16_t> thumb, std::optional<std::uint16_t> sm,
                                const LogitechUSBEndpoint& endpoint = releaseEndpoint) {
    ModeRefreshTarget target;
    target.deviceID = QStringLiteral("dev");
    target.thumbCID = thumb;
    target.smCID = sm;
    target.endpoint = endpoint;
    return target;
}

// The profile holds a thumb button and no mode-shift button, so a 0xC4 in a release does not come
// from the profile's buttons.
MouseDevice releaseDevice(std::optional<std::int64_t> thumbCID, bool configurable) {
    MouseDevice device;
    device.id = QStringLiteral("dev");
    MouseProfile profile;
    MouseProfile::MouseButton thumb;
    thumb.slot = QStringLiteral("T");
    thumb.cid = thumbCID;
    thumb.configurable = configurable;
    profile.buttons.push_back(thumb);
    device.profile = profile;
    return device;
}

// The callback captures this, so the log has to outlive the DivertedControlRelease built from it;
// the tests declare the log first.
struct ReleaseLog {
    std::vector<std::set<std::uint16_t>> sent;
    DivertedControlRelease::Release release() {
        return
            [this](const QString&, const LogitechUSBEndpoint& endpoint, const std::set<std::uint16_t>& cids) {
                // When the target moves to another slot or receiver, the release must still go to
                // the old endpoint, where the controls were diverted.
                EXPECT_EQ(endpoint, releaseEndpoint);
                sent.push_back(cids);
            };
    }
};

} // namespace

// On the same endpoint the released set is the previous ids minus the current ones: {0xC3, 0xC4}
// against {0xC4} leaves {0xC3}. On a different endpoint nothing carries over, so the previous ids
// are released in full even when the new ones are equal.
TEST(DivertedControlRelease, OnlyTheControlsTheNewTargetDropsAreReleased) {
    struct Case {
        const char* name;
        ModeRefreshTarget previous;
        ModeRefreshTarget current;
        std::set<std::uint16_t> released;
    };
    for (const Case& c : {
             Case{"thumb dropped", releaseTarget(0xC3, 0xC4), releaseTarget(std::nullopt, 0xC4), {0xC3}},
             Case{"same controls", releaseTarget(0xC3, 0xC4), releaseTarget(0xC3, 0xC4), {}},
             Case{"both dropped",
                  releaseTarget(0xC3, 0xC4),
                  releaseTarget(std::nullopt, std::nullopt),
                  {0xC3, 0xC4}},
             Case{"thumb changed", releaseTarget(0x53, 0xC4), releaseTarget(0x56, 0xC4), {0x53}},
             Case{"gained only", releaseTarget(std::nullopt, std::nullopt), releaseTarget(0x53, 0xC4), {}},
             Case{"same controls, other slot",
                  releaseTarget(0xC3, 0xC4),
                  releaseTarget(0xC3, 0xC4, otherSlot),
                  {0xC3, 0xC4}},
             Case{"same controls, other receiver",
                  releaseTarget(0xC3, std::nullopt),
                  releaseTarget(0xC3, std::nullopt, otherReceiver),
                  {0xC3}},
         }) {
        ReleaseLog log;
        DivertedControlRelease release(log.release());
        release.releaseDroppedDiversions(c.previous, c.current);
        // The dropped ids arrive in one call as one set, not in a call for each id.
        EXPECT_EQ(log.sent, c.released.empty() ? std::vector<std::set<std::uint16_t>>{}
                                               : std::vector<std::set<std::uint16_t>>{c.released})
            << c.name << ": nothing is queued when nothing is dropped";
    }
}

// The release consists of the thumb's id from the profile, if it is configurable, and 0xC4. The
// device is then marked as tried.
TEST(DivertedControlRelease, StaleDiversionIsClearedOncePerLoss) {
    ReleaseLog log;
    DivertedControlRelease release(log.release());
    release.clearStaleReceiverModeDiversion(releaseDevice(0x53, true), releaseEndpoint);
    release.clearStaleReceiverModeDiversion(releaseDevice(0x53, true), releaseEndpoint);
    EXPECT_EQ(log.sent, (std::vector<std::set<std::uint16_t>>{{0x53, 0xC4}}))
        << "the second call does nothing";

    // A reader took up the device again, so a later loss is a new one and may be cleared once
    // more.
    release.readerTargeted(QStringLiteral("dev"));
    release.clearStaleReceiverModeDiversion(releaseDevice(0x53, false), releaseEndpoint);
    EXPECT_EQ(log.sent.back(), (std::set<std::uint16_t>{0xC4}))
        << "a thumb that is not configurable adds nothing";

    release.forgetAttempts();
    // The size stays at 2 from the two earlier releases, while the attempt is still recorded.
    release.clearStaleReceiverModeDiversion(releaseDevice(std::nullopt, true), std::nullopt);
    EXPECT_EQ(log.sent.size(), 2u) << "without an endpoint nothing is released";
    EXPECT_TRUE(release.clearAttemptedDeviceIDs().count(QStringLiteral("dev")))
        << "but the device counts as tried";
}

// The reader's own controls go back, not the profile's guess at them: a mode switch at another id
// than 0xC4 is released, and 0xC4 is left alone.
TEST(DivertedControlRelease, ARunningReaderReleasesWhatItDivertedOnce) {
    ReleaseLog log;
    DivertedControlRelease release(log.release());
    release.releaseReaderDiversions(releaseTarget(0x53, 0xD7));
    release.releaseReaderDiversions(releaseTarget(0x53, 0xD7));
    // Would send {0x53, 0xC4} on its own, but the reader's release already counts as this device's
    // attempt.
    release.clearStaleReceiverModeDiversion(releaseDevice(0x53, true), releaseEndpoint);
    EXPECT_EQ(log.sent, (std::vector<std::set<std::uint16_t>>{{0x53, 0xD7}}));
}
