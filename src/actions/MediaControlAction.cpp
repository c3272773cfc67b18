/*
 * Carries out media controls by two routes: transport keys are posted as key events, while volume
 * and mute are changed on the audio output. The helpers of both routes report failure as false,
 * and perform turns that into ActionError::invalidAction. A stored action and the editor's trial
 * run meet in performOnPlatform, which supplies the current platform's poster and audio output.
 * One table, indexed by the enum value, provides the stored name, the display text and the icon of
 * each control.
 */
#include "actions/MediaControlAction.h"

#include "actions/ActionError.h"
#include "actions/ActionJson.h"
#include "core/AppLog.h"
#include "platform/AudioOutput.h"
#include "platform/MediaKeyPoster.h"
#include "platform/Platform.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {

// The name is written to JSON and matched on reading, so changing one makes records stored with it
// unreadable. The display name is the untranslated source text.
struct MediaRow {
    const char* name;
    const char* displayName;
    const char* icon;
};

const MediaRow& row(MediaControlType type) {
    // Rows must stand in the order of the enumerators, because the enum value is the index:
    // volumeUp has value 3 and takes the fourth row.
    static const MediaRow rows[] = {
        {"playPause", QT_TRANSLATE_NOOP("velmora::MediaControlAction", "Play/Pause"), "playpause"},
        {"next", QT_TRANSLATE_NOOP("velmora::MediaControlAction", "Next Track"), "forward"},
        {"previous", QT_TRANSLATE_NOOP("velmora::MediaControlAction", "Previous Track"), "backward"},
        {"volumeUp", QT_TRANSLATE_NOOP("velmora::MediaControlAction", "Volume Up"), "speaker.plus"},
        {"volumeDown", QT_TRANSLATE_NOOP("velmora::MediaControlAction", "Volume Down"), "speaker.minus"},
        {"mute", QT_TRANSLATE_NOOP("velmora::MediaControlAction", "Mute/Unmute"), "speaker.slash"},
    };
    return rows[static_cast<int>(type)];
}

// Posts key down and key up in one post (both always attempted); false when either failed.
bool postMediaKey(MediaKeyPoster& keys, int keyType) {
    if (!keys.canCreateEventSource()) {
        logError(QStringLiteral("Failed to create event source"));
        return false;
    }
    // The event data holds the key type above the low 16 bits and the flags within them: key type
    // 17 gives 0x110A00 for key down and 0x110B00 for key up.
    std::vector<MediaKeyEvent> press;
    for (const std::uint64_t flags : {0xA00ull, 0xB00ull})
        press.push_back(
            {keyType, flags == 0xA00, flags, (std::int64_t(keyType) << 16) | std::int64_t(flags), -1, 8});
    return keys.post(press);
}

bool stepVolume(AudioOutput& audio, float delta) {
    const auto volume = audio.currentVolume();
    if (!volume) return false;
    // A step past either end still succeeds: 0.97 + 0.0625 is clamped to 1.0 and written.
    const float target = std::clamp(*volume + delta, 0.0f, 1.0f);
    return audio.setVolume(target);
}

bool toggleMute(AudioOutput& audio) {
    if (!audio.hasDefaultOutputDevice()) return false;
    const auto mute = audio.readMute();
    if (!mute) {
        // No mute property: mute by volume, unmute to half volume.
        const auto volume = audio.currentVolume();
        // The level before muting is not remembered: from 0.8 the first toggle sets 0 and the next
        // sets 0.5. The small threshold makes an almost silent level count as muted.
        if (!volume) return false;
        return audio.setVolume(*volume > 0.0001f ? 0.0f : 0.5f);
    }
    // Once a mute value has been read there is no fallback to volume; a device that does not
    // report the property makes the toggle fail.
    if (!audio.hasMuteProperty()) return false;
    return audio.writeMute(*mute == 0 ? 1 : 0);
}

} // namespace

QString toString(MediaControlType type) {
    return QString::fromLatin1(row(type).name);
}

// Compares the exact, case-sensitive table name; an unknown name gives nothing.
std::optional<MediaControlType> mediaControlTypeFromString(const QString& raw) {
    for (auto type : allMediaControlTypes)
        if (raw == QLatin1String(row(type).name)) return type;
    return std::nullopt;
}

QString displayName(MediaControlType type) {
    // The context must equal the one in the table's QT_TRANSLATE_NOOP entries, or the translation
    // is not found.
    return QCoreApplication::translate("velmora::MediaControlAction", row(type).displayName);
}

QString icon(MediaControlType type) {
    return QString::fromLatin1(row(type).icon);
}

void MediaControlAction::perform(MediaControlType type, MediaKeyPoster& keys, AudioOutput& audio) {
    switch (type) {
    case MediaControlType::playPause:
    case MediaControlType::next:
    case MediaControlType::previous:
        // The sum relies on the transport controls being the first three enumerators: playPause
        // gives 16, next 17, previous 18.
        if (!postMediaKey(keys, 16 + static_cast<int>(type))) throw ActionError::invalidAction();
        return;
    case MediaControlType::volumeUp:
        if (!stepVolume(audio, volumeStep)) {
            logError(QStringLiteral("CoreAudio volume up failed"));
            throw ActionError::invalidAction();
        }
        return;
    case MediaControlType::volumeDown:
        if (!stepVolume(audio, -volumeStep)) {
            logError(QStringLiteral("CoreAudio volume down failed"));
            throw ActionError::invalidAction();
        }
        return;
    case MediaControlType::mute:
        if (!toggleMute(audio)) {
            logError(QStringLiteral("CoreAudio mute toggle failed"));
            throw ActionError::invalidAction();
        }
        return;
    }
}

QCoro::Task<void> MediaControlAction::performOnPlatform(MediaControlType type) {
    // The co_return below makes this function a coroutine, so an exception from perform reaches
    // the caller through the returned task and not at the call itself.
    perform(type, *Platform::current().mediaKeyPoster, *Platform::current().audioOutput);
    co_return;
}

QCoro::Task<void> MediaControlAction::execute() const {
    return performOnPlatform(controlType);
}

QString MediaControlAction::toJSONString() const {
    return actionJsonText(QJsonObject{{"controlType", toString(controlType)}});
}

// Null when the text does not parse as an object, lacks a usable controlType or names an unknown
// control.
std::shared_ptr<MediaControlAction> MediaControlAction::fromJSONString(const QString& json) {
    const auto object = parseActionObject(json);
    if (!object) return nullptr;
    const auto name = stringMember(*object, "controlType");
    const auto type = name ? mediaControlTypeFromString(*name) : std::nullopt;
    return type ? std::make_shared<MediaControlAction>(*type) : nullptr;
}

void MediaControlConfigState::setSelectedControlType(MediaControlType type) {
    // Choosing the current type again emits nothing, so the signal always means a real change.
    if (selected_ == type) return;
    selected_ = type;
    emit selectedControlTypeChanged();
}

std::shared_ptr<ActionExecutable> MediaControlConfigState::buildAction() const {
    return std::make_shared<MediaControlAction>(selected_);
}

QCoro::Task<void> MediaControlConfigState::runAction() {
    return MediaControlAction::performOnPlatform(selected_);
}

} // namespace velmora
