/*
 * Defines the media controls, an action that runs one of them and an editor state that selects
 * one. The state makes a new action from its selection on each build, so later edits do not reach
 * actions already built. perform does the work with the poster and audio output it is given, and
 * performOnPlatform calls it with those of the current platform.
 */
#pragma once

#include "actions/ActionConfigState.h"
#include "actions/ActionExecutable.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>

namespace velmora {

class MediaKeyPoster;
class AudioOutput;

// The numeric values matter: they index the table of names and icons, and the first three are
// turned into media key types by adding 16. Reordering breaks both.
enum class MediaControlType { playPause, next, previous, volumeUp, volumeDown, mute };

// mediaControlTypeFromString searches this list, so a type missing here could be written to JSON
// but not read back.
inline constexpr std::array<MediaControlType, 6> allMediaControlTypes = {
    MediaControlType::playPause, MediaControlType::next,       MediaControlType::previous,
    MediaControlType::volumeUp,  MediaControlType::volumeDown, MediaControlType::mute};

QString toString(MediaControlType type);
std::optional<MediaControlType> mediaControlTypeFromString(const QString& raw);
QString displayName(MediaControlType type); // "Play/Pause", "Next Track", ...
QString icon(MediaControlType type);        // "playpause", "forward", ...

// Transport keys as media-key events; volume and mute on the default output device.
// JSON: {"controlType": "playPause"}.
class MediaControlAction final : public ActionExecutable {
public:
    explicit MediaControlAction(MediaControlType controlType) : controlType(controlType) {}

    MediaControlType controlType;

    QString displayName() const override { return velmora::displayName(controlType); }
    QString icon() const override { return velmora::icon(controlType); }
    // Throws ActionError::invalidAction when the media key or the audio change could not be made.
    QCoro::Task<void> execute() const override;
    // The constructor demands a control and there is no other setting, so nothing is left to
    // check.
    bool isValid() const override { return true; }
    QString toJSONString() const override;
    bool showsFeedback() const override { return true; }

    static std::shared_ptr<MediaControlAction> fromJSONString(const QString& json);

    // One sixteenth of the 0 to 1 range, so sixteen steps lead from silence to full volume.
    static constexpr float volumeStep = 0.0625f;
    // Runs synchronously and throws ActionError::invalidAction on failure.
    static void perform(MediaControlType type, MediaKeyPoster& keys, AudioOutput& audio);
    static QCoro::Task<void> performOnPlatform(MediaControlType type);
};

// Editor state of a media-control action.
class MediaControlConfigState final : public QObject, public ActionConfigState {
    Q_OBJECT
public:
    explicit MediaControlConfigState(QObject* parent = nullptr) : QObject(parent) {}

    MediaControlType selectedControlType() const { return selected_; }
    void setSelectedControlType(MediaControlType type);

    bool isValid() const override { return true; }
    std::shared_ptr<ActionExecutable> buildAction() const override;
    QCoro::Task<void> runAction() override;
    // Goes through the setter, so listeners are told only if the selection was something other
    // than playPause.
    void reset() override { setSelectedControlType(MediaControlType::playPause); }

signals:
    void selectedControlTypeChanged();

private:
    MediaControlType selected_ = MediaControlType::playPause;
};

} // namespace velmora
