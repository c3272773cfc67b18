#pragma once

#include "keyboard/Shortcut.h"
#include "platform/HotKeyRegistrar.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

// The one table of live hot-key registrations over the platform registrar. While a menu of the
// program is open the hot keys are handed back to the system and the same combinations are
// recognised (and consumed) from the menu's key events instead. On Linux the registrar is X11 key
// grabs or the desktop portal's global shortcuts. Main thread only.
class HotKeyTable final : public HotKeyEventSink {
public:
    using Shortcut = GlobalShortcuts::Shortcut;
    using Callback = std::function<void(const Shortcut&)>;

    // 'VLMR', in every registration and checked on every event.
    static constexpr std::uint32_t hotKeySignature = 0x564C4D52;

    struct Registration {
        HotKeyStatus status = HotKeyStatus::Invalid;
        std::int64_t hotKeyId = 0; // used up even when refused
        bool isRegistered() const { return status == HotKeyStatus::Registered; }
    };

    struct HotKeyInfo {
        Shortcut shortcut;
        std::int64_t hotKeyId = 0;
        bool isRegisteredWithSystem =
            false; // false while switched off, while a menu is open, or after a refused re-registration
    };

    explicit HotKeyTable(HotKeyRegistrar& registrar);
    ~HotKeyTable() override;
    HotKeyTable(const HotKeyTable&) = delete;
    HotKeyTable& operator=(const HotKeyTable&) = delete;

    static HotKeyTable& shared();

    // Registers with the system at once, whatever the mode. A refusal is logged
    // ("Error registering hotkey …") and returned; nothing is kept then.
    Registration registerShortcut(const Shortcut& shortcut, Callback onKeyDown, Callback onKeyUp);
    // Removes every registration of exactly this combination.
    void unregisterShortcut(const Shortcut& shortcut);

    // False hands every hot key back to the system; the registrations and their ids are kept.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isMenuOpen() const { return menuOpen_; }
    // Follows the program's menus from the first call on; later calls do nothing.
    void startObservingMenuTracking();

    // The system's enabled shortcuts, modifiers reduced to the five modifier bits.
    std::vector<Shortcut> systemShortcuts() const;

    std::vector<HotKeyInfo> hotKeys() const;
    // Why the system refused the combination the last time it was asked (a desktop that holds it, one
    // without global shortcuts), or declined it afterwards (the portal's answer); nothing once taken.
    std::optional<HotKeyStatus> refusal(const Shortcut& shortcut) const;
    // Whether the system takes hot keys at all, as it last answered.
    HotKeyService service() const { return registrar_.hotKeyService(); }
    // Calls `observer` each time a desktop that answers later has answered, so refusal() may say
    // something new; the returned token removes it.
    int observeDesktopAnswers(std::function<void()> observer);
    void removeDesktopAnswerObserver(int token);

    bool handleHotKeyEvent(const HotKeyEvent& event) override;
    bool handleRawKeyEvent(const RawKeyEvent& event) override;

private:
    struct HotKey {
        Shortcut shortcut;
        std::int64_t hotKeyId = 0;
        bool onSystem = false;
        Callback onKeyDown;
        Callback onKeyUp;
    };

    HotKeyStatus registerWithSystem(const Shortcut& shortcut, std::int64_t hotKeyId);
    void logRegistrationError(const Shortcut& shortcut, HotKeyStatus status) const;
    void installEventHandlerIfNeeded();
    void updateEventHandler();
    void registerAllHotKeys();
    void unregisterAllHotKeys();
    void setMenuOpen(bool open);
    static void run(const Callback& callback, const Shortcut& shortcut);

    HotKeyRegistrar& registrar_;
    std::map<std::int64_t, HotKey> hotKeys_;
    std::map<Shortcut, HotKeyStatus> refusals_;
    std::map<int, std::function<void()>> answerObservers_;
    int nextAnswerObserver_ = 1;
    std::int64_t lastHotKeyId_ = 0;
    bool eventHandlerInstalled_ = false;
    bool enabled_ = true;
    bool menuOpen_ = false;
    bool observingMenuTracking_ = false;
};

} // namespace velmora
