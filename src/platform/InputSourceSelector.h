#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// One keyboard input source as the system lists it. On Linux the id is the desktop's own stable name
// ("xkb:de", "xkb:us::eng", "ibus:anthy", "fcitx:pinyin"); layouts are "keyboardLayout", input
// methods "keyboardInputMode".
struct InputSourceInfo {
    QString id;
    QString type;     // "keyboardLayout", "keyboardInputMode", ...
    QString name;     // localized
    QString bundleID; // who provides it: "xkb", "org.freedesktop.IBus", "org.fcitx.Fcitx5", ...
    bool enabled = false;
    bool selectable = false;
    bool operator==(const InputSourceInfo&) const = default;
};

inline constexpr const char* keyboardLayoutType = "keyboardLayout";
inline constexpr const char* keyboardInputModeType = "keyboardInputMode";

// Listing and selecting the system's keyboard input sources. Nothing is cached: every call asks the
// desktop again.
class InputSourceSelector {
public:
    // select()'s status when the service did not answer (in time): a later try may still work.
    static constexpr int statusCallFailed = -1;
    virtual ~InputSourceSelector() = default;
    // The enabled, selectable keyboard sources in the desktop's own order.
    virtual std::vector<InputSourceInfo> keyboardInputSources() = 0;
    // 0 on success, otherwise the backend's status (negative for our own failures).
    virtual int select(const QString& id) = 0;
    // The id of the current source; nothing when the desktop reports none.
    virtual std::optional<QString> currentSourceID() = 0;
    // Why select() cannot work in this session (the desktop lets no other program choose a source);
    // nothing when it can.
    virtual std::optional<QString> selectionUnavailableReason() const { return std::nullopt; }
    // Why the last listing read no sources: the service answered, but with none of the lists it keeps
    // them in. Nothing when they were read (an empty list included).
    virtual std::optional<QString> sourcesUnavailableReason() const { return std::nullopt; }
    // Calls `observer` on the main thread whenever the list of sources or the current source may have
    // changed. A backend without change notices never calls it. A second call replaces the observer.
    virtual void observeSourcesChanged(std::function<void()> observer) { (void)observer; }
    // Which way of keeping input sources this is, for the log ("XKB groups", "KDE keyboard layouts").
    virtual QString backendName() const = 0;
};

} // namespace velmora
