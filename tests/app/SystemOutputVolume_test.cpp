/*
 * Checks reading and writing of the default output device's volume against simulated audio
 * hardware. A call first finds the default device, then uses its main volume, and falls back to
 * the channel volumes when the main one is absent or refuses a write. The fixture holds hardware
 * with a default device but no volume properties, so a test adds just those it needs and then
 * looks at the returned value, the recorded writes or the log.
 */
#include "support/LogWatch.h"

#include "app/SystemOutputVolume.h"
#include "platform/sim/SimAudioHardware.h"

#include <bit>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::SystemOutputVolume;
using velmora::testing::LogWatch;

namespace {

constexpr AudioObjectID device = 73;

float floatOf(const QByteArray& data) {
    float value = 0;
    std::memcpy(&value, data.constData(), sizeof value);
    return value;
}

struct VolumeFixture : ::testing::Test {
    SimAudioHardware audio;
    VolumeFixture() { audio.setDefaultOutputDevice(device); }
};

TEST_F(VolumeFixture, MissingDefaultDeviceReadsNothingWritesNothingAndLogsTheStatus) {
    SimAudioHardware none;
    LogWatch log;
    EXPECT_EQ(currentOutputVolume(none), std::nullopt);
    EXPECT_FALSE(setOutputVolume(none, 0.5f));
    // The read and the write each look up the device, so two calls leave two lines.
    EXPECT_EQ(log.matching("CoreAudio default output device lookup failed: 2003332927").size(), 2);

    none.setDefaultOutputDevice(0); // answered, but no device
    LogWatch zero;
    EXPECT_EQ(currentOutputVolume(none), std::nullopt);
    EXPECT_EQ(zero.matching("CoreAudio default output device lookup failed: 0").size(), 1);
}

TEST_F(VolumeFixture, ReadsTheMainVolumeClampedElseTheMeanOfReadableChannels) {
    audio.set(device, virtualMainVolumeAddress, 1.2f);
    EXPECT_EQ(currentOutputVolume(audio), 1.0f);

    audio.properties.erase(SimAudioHardware::key(device, virtualMainVolumeAddress));
    audio.set(device, channelVolumeAddress(1), 0.25f);
    EXPECT_EQ(currentOutputVolume(audio), 0.25f); // channel 2 has no volume
    audio.set(device, channelVolumeAddress(2), 0.75f);
    EXPECT_EQ(currentOutputVolume(audio), 0.5f);

    // A device naming its own stereo pair.
    audio.set(device, preferredStereoChannelsAddress, std::array<std::uint32_t, 2>{3, 4});
    // Channels 1 and 2 still hold volumes, but the device now names 3 and 4, which have none, so
    // nothing is read.
    EXPECT_EQ(currentOutputVolume(audio), std::nullopt);
    audio.set(device, channelVolumeAddress(4), -0.5f);
    // Channel 3 stays unreadable, so the mean is channel 4's -0.5 alone, clamped to 0.
    EXPECT_EQ(currentOutputVolume(audio), 0.0f);
    EXPECT_EQ(preferredStereoChannels(audio, device), (std::array<std::uint32_t, 2>{3, 4}));
}

TEST_F(VolumeFixture, WritesClampedToTheMainVolumeElseToEveryChannel) {
    audio.set(device, virtualMainVolumeAddress, 0.5f);
    audio.set(device, channelVolumeAddress(1), 0.5f);
    audio.set(device, channelVolumeAddress(2), 0.5f);
    EXPECT_TRUE(setOutputVolume(audio, -0.5f));
    // The channels are writable too, so a single write shows they are left alone once the main
    // volume takes the value.
    ASSERT_EQ(audio.writes.size(), 1u);
    EXPECT_EQ(audio.writes[0].address, virtualMainVolumeAddress);
    EXPECT_EQ(floatOf(audio.writes[0].data), 0.0f);

    // The main volume refuses the write: the channels are tried.
    audio.writes.clear();
    audio.writeFailures[SimAudioHardware::key(device, virtualMainVolumeAddress)] = -1;
    audio.writeFailures[SimAudioHardware::key(device, channelVolumeAddress(1))] = -1;
    EXPECT_TRUE(setOutputVolume(audio, 0.8f));
    // Refused writes are not recorded. Channel 1 fails as well, and channel 2 alone is enough for
    // success.
    ASSERT_EQ(audio.writes.size(), 1u);
    EXPECT_EQ(audio.writes[0].address, channelVolumeAddress(2));

    audio.writeFailures[SimAudioHardware::key(device, channelVolumeAddress(2))] = -1;
    EXPECT_FALSE(setOutputVolume(audio, 0.8f));
}

TEST_F(VolumeFixture, ScalarReadsNeedThePropertyAndASuccessfulRead) {
    const AudioPropertyAddress mute{fourCharCode("mute"), fourCharCode("outp"), 0};
    EXPECT_EQ(readAudioScalarProperty(audio, device, mute), std::nullopt);
    audio.set(device, mute, std::uint32_t(1));
    EXPECT_EQ(readAudioScalarProperty(audio, device, mute), 1u);
    // The property still exists here; the failing read by itself must give nullopt.
    audio.readFailures[SimAudioHardware::key(device, mute)] = 5;
    EXPECT_EQ(readAudioScalarProperty(audio, device, mute), std::nullopt);
}

} // namespace
