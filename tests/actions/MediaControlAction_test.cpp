#include "ActionTestSupport.h"

#include "actions/MediaControlAction.h"
#include "platform/sim/SimAudioOutput.h"
#include "platform/sim/SimMediaKeyPoster.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct MediaFixture : ::testing::Test {
    SimMediaKeyPoster keys;
    SimAudioOutput audio;

    std::optional<ActionError::Code> perform(MediaControlType type) {
        try {
            MediaControlAction::perform(type, keys, audio);
        } catch (const ActionError& error) {
            return error.code();
        }
        return std::nullopt;
    }
};

TEST_F(MediaFixture, TransportKeysPostDownThenUpInOnePost) {
    EXPECT_FALSE(perform(MediaControlType::next));
    EXPECT_EQ(keys.posts, 1) << "a late thread must not leave the key down between two posts";
    ASSERT_EQ(keys.posted.size(), 2u);
    EXPECT_EQ(keys.posted[0], (MediaKeyEvent{17, true, 0xA00, 0x110A00, -1, 8}));
    EXPECT_EQ(keys.posted[1], (MediaKeyEvent{17, false, 0xB00, 0x110B00, -1, 8}));
    keys.posted.clear();
    perform(MediaControlType::playPause);
    perform(MediaControlType::previous);
    EXPECT_EQ(keys.posted[0].keyType, 16);
    EXPECT_EQ(keys.posted[2].keyType, 18);
}

TEST_F(MediaFixture, MediaKeyFailuresThrowInvalidAction) {
    keys.sourceAvailable = false;
    EXPECT_EQ(perform(MediaControlType::playPause), ActionError::Code::invalidAction);
    EXPECT_TRUE(keys.posted.empty());
    keys.sourceAvailable = true;
    keys.failDown = true;
    EXPECT_EQ(perform(MediaControlType::playPause), ActionError::Code::invalidAction);
    EXPECT_EQ(keys.posted.size(), 1u); // the key up is still attempted
}

TEST_F(MediaFixture, VolumeStepsClampToTheRange) {
    struct Case {
        MediaControlType type;
        float from;
        float to;
    };
    for (auto c :
         {Case{MediaControlType::volumeUp, 0.97f, 1.0f}, Case{MediaControlType::volumeDown, 0.03f, 0.0f},
          Case{MediaControlType::volumeUp, 0.5f, 0.5625f},
          Case{MediaControlType::volumeDown, 0.5f, 0.4375f}}) {
        audio.volume = c.from;
        EXPECT_FALSE(perform(c.type));
        EXPECT_FLOAT_EQ(*audio.volume, c.to) << c.from;
    }
}

TEST_F(MediaFixture, MuteTogglesThePropertyOrFallsBackToVolume) {
    audio.mute = 1;
    perform(MediaControlType::mute);
    EXPECT_EQ(audio.mute, 0u);
    perform(MediaControlType::mute);
    EXPECT_EQ(audio.mute, 1u);

    audio.mute.reset(); // no mute property
    audio.volume = 0.4f;
    perform(MediaControlType::mute);
    EXPECT_FLOAT_EQ(*audio.volume, 0.0f);
    perform(MediaControlType::mute);
    EXPECT_FLOAT_EQ(*audio.volume, 0.5f);
}

TEST_F(MediaFixture, AudioFailuresThrowInvalidAction) {
    struct Case {
        const char* name;
        std::function<void(SimAudioOutput&)> setUp;
        MediaControlType type;
    };
    const Case cases[] = {
        {"no device, volume up", [](auto& a) { a.hasDevice = false; }, MediaControlType::volumeUp},
        {"write refused", [](auto& a) { a.failVolumeWrite = true; }, MediaControlType::volumeDown},
        {"no device, mute", [](auto& a) { a.hasDevice = false; }, MediaControlType::mute},
        {"mute property vanished",
         [](auto& a) {
             a.mute = 0;
             a.muteVanishes = true;
         },
         MediaControlType::mute},
        {"mute write refused",
         [](auto& a) {
             a.mute = 0;
             a.failMuteWrite = true;
         },
         MediaControlType::mute},
        {"no volume for fallback", [](auto& a) { a.volume.reset(); }, MediaControlType::mute},
    };
    for (const auto& c : cases) {
        audio = SimAudioOutput();
        c.setUp(audio);
        EXPECT_EQ(perform(c.type), ActionError::Code::invalidAction) << c.name;
    }
}

TEST(MediaControlConfigState, BuildsResetsAndSignals) {
    MediaControlConfigState state;
    QSignalSpy changed(&state, &MediaControlConfigState::selectedControlTypeChanged);
    state.setSelectedControlType(MediaControlType::mute);
    EXPECT_EQ(state.buildAction()->toJSONString(), R"({"controlType":"mute"})");
    state.reset();
    EXPECT_EQ(state.selectedControlType(), MediaControlType::playPause);
    EXPECT_TRUE(state.isValid());
    EXPECT_EQ(changed.count(), 2);
}

TEST(MediaControlType, NamesAndIcons) {
    for (auto type : allMediaControlTypes)
        EXPECT_EQ(mediaControlTypeFromString(toString(type)), type);
    EXPECT_EQ(displayName(MediaControlType::playPause), "Play/Pause");
    EXPECT_EQ(icon(MediaControlType::mute), "speaker.slash");
    EXPECT_EQ(MediaControlAction(MediaControlType::next).displayName(), "Next Track");
}

} // namespace
