#pragma once

#include "core_kit/MainThread.h"
#include "platform/InputSourceSelector.h"
#include "platform/linux/X11SharedDisplay.h"

#include <functional>
#include <memory>
#include <mutex>

namespace velmora {

// Plain X11: the input sources are the XKB groups of the current keymap, named by its layouts
// ("xkb:us", "xkb:de(nodeadkeys)") and by the group names the keymap carries; selecting one locks
// that group. Read from the server on every call, so a new keymap shows at once (on the main thread's
// shared connection, or one of the calling thread's own). Changes are read on the shared connection.
class XkbInputSourceSelector final : public InputSourceSelector {
public:
    explicit XkbInputSourceSelector(const QByteArray& displayName = {});
    ~XkbInputSourceSelector() override;

    // Whether the display could be opened and speaks XKB.
    bool isAvailable() const { return available_; }

    std::vector<InputSourceInfo> keyboardInputSources() override;
    int select(const QString& id) override;
    std::optional<QString> currentSourceID() override;
    QString backendName() const override { return QStringLiteral("XKB groups"); }
    // A locked group, a new keymap, new group names or new rule names (setxkbmap) on the server.
    void observeSourcesChanged(std::function<void()> observer) override;

private:
    std::vector<InputSourceInfo> readGroups(Display* display);
    void handleEvent(const XEvent& event);

    QByteArray displayName_;
    bool available_ = false;
    std::mutex mutex_;
    std::shared_ptr<X11SharedDisplay> watchDisplay_;
    std::unique_ptr<X11SharedDisplay::Listener> listener_;
    int xkbEventBase_ = 0;
    X11Atom rulesNames_ = 0;
    std::function<void()> observer_;
    OncePerTurn changeNotice_{[this] {
        if (observer_) observer_();
    }};
};

} // namespace velmora
