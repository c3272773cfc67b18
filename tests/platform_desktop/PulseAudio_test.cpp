/*
 * Checks how the default sink's volume and mute are read and written through PulseAudioOutput,
 * through PulseAudioHardware and by media actions, with no real sound server. Each test hands the
 * object under test a shared pointer to a fake server and keeps its own, so it can change the sink
 * or break the server later and see the effect on the next call. Accepted writes are logged and
 * also applied to the fake's sink, so a later read gives back what was written. Levels are
 * integers on the server's side, with pulseFull as 1.0, and floats on the callers' side.
 */
#include "actions/MediaControlAction.h"
#include "app/SystemOutputVolume.h"
#include "platform/linux/PulseAudioHardware.h"
#include "platform/linux/PulseAudioOutput.h"
#include "platform/sim/SimMediaKeyPoster.h"

#include <limits>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

constexpr std::uint32_t pulseFull = pulseNormalVolume;

// The sound server as the services see it: one default sink (or none, or no server at all), and the
// writes it received.
class FakePulseServer final : public PulseServer {
public:
    // Index 3 is what the hardware test adds to firstSinkObject to get the device id. Both
    // channels start at half of full.
    std::optional<PulseSink> sink = PulseSink{3, "alsa_output.analog", {pulseFull / 2, pulseFull / 2}, false};
    bool serverGone = false;
    bool refuseWrites = false;
    std::vector<std::pair<QString, std::vector<std::uint32_t>>> volumeWrites;
    std::vector<std::pair<QString, bool>> muteWrites;

    std::optional<PulseSink> defaultSink(QString* why) override {
        // A gone server and a missing sink both give nullopt; the server's message wins when both
        // hold. refuseWrites is not looked at here, which keeps reads working while writes fail.
        if (serverGone || !sink) {
            if (why)
                *why = serverGone ? "no sound server: Connection refused"
                                  : "the sound server has no default output";
            return std::nullopt;
        }
        return sink;
    }
    bool setSinkVolume(const QString& name, const std::vector<std::uint32_t>& volumes,
                       QString* why) override {
        if (refuseWrites || serverGone) {
            if (why) *why = "refused";
            return false;
        }
        // Logged before the name is compared: a write to a wrong or missing sink still returns
        // true and shows up in the log, though no sink changes. A refused write has already
        // returned and leaves no entry.
        volumeWrites.emplace_back(name, volumes);
        if (sink && sink->name == name) sink->channelVolumes = volumes;
        return true;
    }
    bool setSinkMute(const QString& name, bool muted, QString* why) override {
        if (refuseWrites || serverGone) {
            if (why) *why = "refused";
            return false;
        }
        muteWrites.emplace_back(name, muted);
        if (sink && sink->name == name) sink->muted = muted;
        return true;
    }
};

TEST(PulseAudioOutput, VolumeIsTheMeanOfTheChannelsEachCappedAtFull) {
    struct Row {
        std::vector<std::uint32_t> channels;
        std::optional<float> volume;
    };
    // The cap comes before the mean: channels at 1.5 and 0.5 of full give (1.0 + 0.5) / 2 = 0.75,
    // while averaging first would give 1.0. A sink without channels has no volume at all, which
    // differs from a silent one at 0.0.
    const Row rows[] = {
        {{pulseFull, pulseFull / 2}, 0.75f},
        {{pulseFull / 4}, 0.25f},
        {{pulseFull * 3 / 2, pulseFull * 3 / 2}, 1.0f}, // a boosted sink reads as full
        {{pulseFull * 3 / 2, pulseFull / 2}, 0.75f},
        {{0, 0, 0, 0, 0, 0}, 0.0f},
        {{}, std::nullopt},
    };
    for (const Row& row : rows) {
        auto server = std::make_shared<FakePulseServer>();
        server->sink->channelVolumes = row.channels;
        PulseAudioOutput output(server);
        const auto volume = output.currentVolume();
        // Stops the test on a mismatch, so both optionals are known to hold a value when they are
        // dereferenced below.
        ASSERT_EQ(volume.has_value(), row.volume.has_value()) << row.channels.size() << " channels";
        if (volume) {
            EXPECT_NEAR(*volume, *row.volume, 1e-4);
        }
    }
}

TEST(PulseAudioOutput, SettingClampsAndSetsEveryChannelOfTheDefaultSink) {
    struct Row {
        float requested;
        std::size_t channels;
        std::uint32_t written;
    };
    // NaN has to write 0: it compares false with both bounds, so a plain pair of comparisons would
    // let it through to the integer conversion. 1.7 ends at pulseFull, so a request cannot boost
    // the sink.
    const Row rows[] = {
        {0.25f, 2, pulseFull / 4},
        {-0.5f, 2, 0},
        {1.7f, 6, pulseFull},
        {1.0f, 1, pulseFull},
        {std::numeric_limits<float>::quiet_NaN(), 2, 0},
        {0.5f, 0, pulseFull / 2}, // no channel map: one
    };
    for (const Row& row : rows) {
        auto server = std::make_shared<FakePulseServer>();
        // No row expects pulseFull / 3, so a level left over from the start cannot pass for a
        // written one.
        server->sink->channelVolumes.assign(row.channels, pulseFull / 3);
        PulseAudioOutput output(server);
        ASSERT_TRUE(output.setVolume(row.requested));
        ASSERT_EQ(server->volumeWrites.size(), 1u);
        EXPECT_EQ(server->volumeWrites[0].first, "alsa_output.analog");
        EXPECT_EQ(server->volumeWrites[0].second,
                  std::vector<std::uint32_t>(std::max<std::size_t>(row.channels, 1), row.written))
            << row.requested;
    }
}

TEST(PulseAudioOutput, MuteIsReadAndWrittenOnTheDefaultSink) {
    auto server = std::make_shared<FakePulseServer>();
    PulseAudioOutput output(server);
    EXPECT_TRUE(output.hasMuteProperty());
    EXPECT_EQ(output.readMute(), 0u);
    EXPECT_TRUE(output.writeMute(1));
    EXPECT_EQ(output.readMute(), 1u);
    // Unmutes first, so that the 7 that follows has to switch mute on again rather than find it
    // on.
    EXPECT_TRUE(output.writeMute(0));
    EXPECT_TRUE(output.writeMute(7)) << "any non-zero value mutes";
    ASSERT_EQ(server->muteWrites.size(), 3u);
    EXPECT_EQ(server->muteWrites[0], std::make_pair(QString("alsa_output.analog"), true));
    EXPECT_EQ(server->muteWrites[1].second, false);
    EXPECT_EQ(server->muteWrites[2].second, true);
}

TEST(PulseAudioOutput, NoServerNoDefaultSinkOrARefusedWriteNeverReportSuccess) {
    for (const char* situation : {"server gone", "no default sink", "writes refused"}) {
        SCOPED_TRACE(situation);
        auto server = std::make_shared<FakePulseServer>();
        // A QString compares by text; comparing the const char* with a literal would compare
        // addresses.
        const QString which = situation;
        server->serverGone = which == "server gone";
        if (which == "no default sink") server->sink.reset();
        server->refuseWrites = which == "writes refused";
        PulseAudioOutput output(server);
        // Refused writes leave reading intact: device, volume and mute are still reported, and
        // only the two setters fail.
        const bool reachable = which == "writes refused";
        EXPECT_EQ(output.hasDefaultOutputDevice(), reachable);
        EXPECT_EQ(output.currentVolume().has_value(), reachable);
        EXPECT_EQ(output.readMute().has_value(), reachable);
        EXPECT_FALSE(output.setVolume(0.5f));
        EXPECT_FALSE(output.writeMute(1));
        // Without a default sink the fake would still accept and log a write, so an empty log
        // shows that none was sent.
        EXPECT_TRUE(server->volumeWrites.empty());
        EXPECT_TRUE(server->muteWrites.empty());
    }
}

TEST(PulseAudioOutput, MediaActionsStepAndMuteTheSink) {
    auto server = std::make_shared<FakePulseServer>();
    PulseAudioOutput output(server);
    SimMediaKeyPoster keys;
    // One step up from 0.97 has to land exactly on pulseFull, not above it.
    server->sink->channelVolumes = {std::uint32_t(0.97 * pulseFull), std::uint32_t(0.97 * pulseFull)};
    MediaControlAction::perform(MediaControlType::volumeUp, keys, output);
    EXPECT_EQ(server->sink->channelVolumes, (std::vector<std::uint32_t>{pulseFull, pulseFull}));
    MediaControlAction::perform(MediaControlType::mute, keys, output);
    EXPECT_TRUE(server->sink->muted);
    MediaControlAction::perform(MediaControlType::mute, keys, output);
    EXPECT_FALSE(server->sink->muted);
    server->serverGone = true;
    EXPECT_ANY_THROW(MediaControlAction::perform(MediaControlType::volumeDown, keys, output))
        << "a volume step without a server reported success";
}

TEST(PulseAudioHardware, SystemOutputVolumeReadsAndSetsTheDefaultSink) {
    auto server = std::make_shared<FakePulseServer>();
    server->sink->channelVolumes = {pulseFull, pulseFull / 2};
    PulseAudioHardware hardware(server);

    // The device id is firstSinkObject plus the sink's index, so it changes with the sink. The
    // same id is kept in device below, to be used again after the index has moved to 9.
    EXPECT_EQ(SystemOutputVolume::defaultOutputDeviceID(hardware), PulseAudioHardware::firstSinkObject + 3);
    const auto volume = SystemOutputVolume::currentOutputVolume(hardware);
    ASSERT_TRUE(volume.has_value());
    EXPECT_NEAR(*volume, 0.75f, 1e-4);
    EXPECT_TRUE(SystemOutputVolume::setOutputVolume(hardware, -0.5f));
    EXPECT_EQ(server->sink->channelVolumes, (std::vector<std::uint32_t>{0, 0}));
    const auto device = PulseAudioHardware::firstSinkObject + 3;
    EXPECT_EQ(SystemOutputVolume::readAudioScalarProperty(hardware, device, PulseAudioHardware::mute), 0u);
    // Volume belongs to the sink's object; the system object is the one asked for the default
    // device.
    EXPECT_FALSE(hardware.hasProperty(AudioHardware::systemObject, PulseAudioHardware::mainVolume));

    // The default output changed since the device id was read: the old id names nothing.
    server->sink->index = 9;
    EXPECT_FALSE(SystemOutputVolume::readAudioScalarProperty(hardware, device, PulseAudioHardware::mute));
    QByteArray data;
    // Zero means success here, so a write to the old id must return something else, even though
    // the server is still up and accepts writes.
    EXPECT_NE(hardware.setProperty(device, PulseAudioHardware::mainVolume, QByteArray(4, '\0')), 0);

    server->serverGone = true;
    // With the server gone there is no default device to find: the read is empty, the write false
    // and the raw property call an error status.
    EXPECT_FALSE(SystemOutputVolume::currentOutputVolume(hardware));
    EXPECT_FALSE(SystemOutputVolume::setOutputVolume(hardware, 0.5f));
    EXPECT_NE(
        hardware.getProperty(AudioHardware::systemObject, PulseAudioHardware::defaultOutputDevice, 4, data),
        0);
}

} // namespace
