#pragma once

#include "platform/HotKeyRegistrar.h"
#include "platform/linux/X11SharedDisplay.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace velmora {

// Global hot keys as passive key grabs on the root window over the main thread's shared connection, one
// grab per lock-modifier combination so NumLock and CapsLock don't disable them. A grab another client
// holds is a conflict. Events reach the sink on the main thread from the connection's listeners.
// Raw keys of open menus are not seen here (Qt delivers those to its own menus).
class X11HotKeyRegistrar final : public HotKeyRegistrar {
public:
    explicit X11HotKeyRegistrar(const QByteArray& displayName = {});
    ~X11HotKeyRegistrar() override;

    bool isConnected() const { return display_ != nullptr; }

    HotKeyStatus registerHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers, HotKeyId id) override;
    void unregisterHotKey(HotKeyId id) override;
    bool installEventSink(HotKeyEventSink& sink) override;
    void setDelivery(bool hotKeyEvents, bool rawKeyEvents) override;
    void observeMenuTracking(std::function<void(bool isOpen)> observer) override;
    std::optional<std::vector<SystemHotKey>> systemHotKeys() const override { return std::nullopt; }

    // Reads and delivers whatever the server has sent (the connection's notifier does this).
    void processPendingEvents();

private:
    struct Grab {
        unsigned keycode;
        unsigned modifiers; // X modifier mask, without lock modifiers
        bool operator<(const Grab& other) const {
            return std::tie(keycode, modifiers) < std::tie(other.keycode, other.modifiers);
        }
        bool operator==(const Grab&) const = default;
    };
    static std::uint64_t key(HotKeyId id) { return (std::uint64_t(id.signature) << 32) | id.id; }
    unsigned xModifiers(std::uint32_t carbonModifiers) const;
    void ungrab(const Grab& grab);
    void handleEvent(XEvent& event);
    void deliver(unsigned keycode, unsigned state, bool press);

    std::shared_ptr<X11SharedDisplay> display_;
    X11ModifierMasks masks_;
    std::map<std::uint64_t, std::pair<HotKeyId, Grab>> registered_;
    std::set<std::uint64_t> down_; // detectable auto-repeat: a held key sends presses only
    HotKeyEventSink* sink_ = nullptr;
    std::unique_ptr<X11SharedDisplay::Listener> listener_;
    struct KeyEvent {
        unsigned keycode, state;
        bool press;
    };
    std::vector<KeyEvent> beforeSink_; // read before a sink was installed: delivered to the first one
    bool deliverHotKeys_ = true;
    int xiOpcode_ = 0; // XInput2 raw key releases tell when a hot key whose grab we let go is released
    std::function<void(bool)> menuObserver_;
};

} // namespace velmora
