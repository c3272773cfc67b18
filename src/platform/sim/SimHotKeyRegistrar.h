#pragma once

#include "platform/HotKeyRegistrar.h"

#include <algorithm>
#include <map>
#include <utility>

namespace velmora {

// Scriptable hot keys: refuse combinations, press and release registered ones, type keys into an
// open menu. Events are delivered synchronously on the calling thread, as the system would on main.
class SimHotKeyRegistrar final : public HotKeyRegistrar {
public:
    struct Combination {
        std::uint32_t keyCode = 0;
        std::uint32_t carbonModifiers = 0;
        auto operator<=>(const Combination&) const = default;
    };

    HotKeyStatus registerHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers, HotKeyId id) override;
    void unregisterHotKey(HotKeyId id) override;
    bool installEventSink(HotKeyEventSink& sink) override;
    void setDelivery(bool hotKeyEvents, bool rawKeyEvents) override;
    void observeMenuTracking(std::function<void(bool)> observer) override;
    std::optional<std::vector<SystemHotKey>> systemHotKeys() const override { return systemHotKeys_; }
    std::optional<bool> isBoundByDesktop(HotKeyId id) const override;
    void observeDesktopAnswers(std::function<void()> observer) override {
        answerObserver_ = std::move(observer);
    }

    // Scripting.
    void refuse(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                HotKeyStatus status = HotKeyStatus::Conflict);
    void accept(std::uint32_t keyCode, std::uint32_t carbonModifiers);
    void failNextInstall() { failNextInstall_ = true; }
    void setSystemHotKeys(std::optional<std::vector<SystemHotKey>> keys) { systemHotKeys_ = std::move(keys); }
    // A desktop that answers later (the portal): it has now bound every registered combination but the
    // declined ones, and says so to the observer.
    void answerFromDesktop(const std::vector<Combination>& declined);
    // The desktop's hot-key service as it answers now (a portal that refused the session, none at
    // all); said to the observer.
    void setService(HotKeyService service) {
        service_ = service;
        if (answerObserver_) answerObserver_();
    }
    HotKeyService hotKeyService() const override { return service_; }

    // The user presses or releases a registered combination; false when nothing handled it.
    bool press(std::uint32_t keyCode, std::uint32_t carbonModifiers);
    bool release(std::uint32_t keyCode, std::uint32_t carbonModifiers);
    // An event exactly as given (any signature or id), when hot-key delivery is on.
    bool deliver(const HotKeyEvent& event);
    // A key typed while a menu is open; false means the menu sees it.
    bool typeIntoMenu(const RawKeyEvent& event);
    void beginMenuTracking();
    void endMenuTracking();

    // Inspection.
    const std::map<std::uint32_t, Combination>& registeredWithSystem() const { return registered_; }
    std::optional<std::uint32_t> idOf(std::uint32_t keyCode, std::uint32_t carbonModifiers) const;
    int registerCalls() const { return registerCalls_; }
    int unregisterCalls() const { return unregisterCalls_; }
    bool sinkInstalled() const { return sink_ != nullptr; }
    bool deliversHotKeys() const { return hotKeyDelivery_; }
    bool deliversRawKeys() const { return rawKeyDelivery_; }
    bool observesMenuTracking() const { return static_cast<bool>(menuObserver_); }

private:
    HotKeyService service_ = HotKeyService::offered;
    bool fire(std::uint32_t keyCode, std::uint32_t carbonModifiers, KeyEventPhase phase);

    std::map<Combination, HotKeyStatus> refused_;
    std::map<std::uint32_t, Combination> registered_;
    std::map<std::uint32_t, std::uint32_t> signatures_;
    HotKeyEventSink* sink_ = nullptr;
    bool failNextInstall_ = false;
    bool hotKeyDelivery_ = false;
    bool rawKeyDelivery_ = false;
    std::function<void(bool)> menuObserver_;
    std::function<void()> answerObserver_;
    std::optional<std::vector<Combination>> desktopDeclined_; // nothing before the desktop answered
    std::optional<std::vector<SystemHotKey>> systemHotKeys_;
    int registerCalls_ = 0;
    int unregisterCalls_ = 0;
};

} // namespace velmora
