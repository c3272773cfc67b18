#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// Outcome of asking the system for a global hot key.
enum class HotKeyStatus {
    Registered,
    Conflict,    // another client holds the combination
    Invalid,     // key code or modifiers the system can't take
    Unsupported, // this platform has no global hot keys (yet)
};
const char* toString(HotKeyStatus status);
// The decimal status written into the registration error line (0 for success).
std::int32_t statusCode(HotKeyStatus status);

// Whether the system takes hot keys at all in this session: it offers them, it has no service for
// them, or its service (the Wayland portal) refused the program's session.
enum class HotKeyService { offered, missing, refused };
const char* toString(HotKeyService service);

// What every registration is tagged with; events carry it back.
struct HotKeyId {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;
    bool operator==(const HotKeyId&) const = default;
};

enum class KeyEventPhase { Down, Up };

struct HotKeyEvent {
    HotKeyId hotKeyId;
    KeyEventPhase phase = KeyEventPhase::Down;
};

// A key event of the program's own, seen while one of its menus is open.
struct RawKeyEvent {
    std::uint32_t keyCode = 0;
    std::uint32_t carbonModifiers = 0; // may carry bits besides the five modifiers
    KeyEventPhase phase = KeyEventPhase::Down;
};

// One entry of the system's own shortcut table; modifiers are a Carbon mask as stored.
struct SystemHotKey {
    bool enabled = false;
    std::int64_t keyCode = 0;
    std::int64_t carbonModifiers = 0;
};

// Receives events on the main thread; true means handled (a handled raw key never reaches the menu).
class HotKeyEventSink {
public:
    virtual ~HotKeyEventSink() = default;
    virtual bool handleHotKeyEvent(const HotKeyEvent& event) = 0;
    virtual bool handleRawKeyEvent(const RawKeyEvent& event) = 0;
};

// System-wide hot keys: key codes are macOS virtual key codes and modifiers Carbon masks;
// implementations translate at the edge.
class HotKeyRegistrar {
public:
    virtual ~HotKeyRegistrar() = default;

    virtual HotKeyStatus registerHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                                        HotKeyId id) = 0;
    // Unknown ids are ignored.
    virtual void unregisterHotKey(HotKeyId id) = 0;

    // One sink for the life of the process; false when it could not be installed (try again later).
    virtual bool installEventSink(HotKeyEventSink& sink) = 0;
    // Which events reach the sink: hot-key presses, or the raw keys typed while a menu is open.
    virtual void setDelivery(bool hotKeyEvents, bool rawKeyEvents) = 0;

    // Called with true when one of the program's menus opens, false when it closes (main thread).
    virtual void observeMenuTracking(std::function<void(bool isOpen)> observer) = 0;

    // The system's own shortcuts; nothing when they can't be read.
    virtual std::optional<std::vector<SystemHotKey>> systemHotKeys() const = 0;

    // Whether the desktop took a registration it answers for later (a portal that may decline one);
    // nothing while it has not answered, and where registering answers at once.
    virtual std::optional<bool> isBoundByDesktop(HotKeyId) const { return std::nullopt; }
    // Called on the main thread each time such an answer came (isBoundByDesktop may say something new);
    // one observer, a later call replaces it. Registrars that answer at once never call it.
    virtual void observeDesktopAnswers(std::function<void()>) {}
    // As the desktop last answered; a refusal comes with the desktop's answers (observeDesktopAnswers).
    virtual HotKeyService hotKeyService() const { return HotKeyService::offered; }
};

// Where the platform has no global hot keys: every registration is refused as unsupported.
class UnsupportedHotKeyRegistrar final : public HotKeyRegistrar {
public:
    HotKeyStatus registerHotKey(std::uint32_t, std::uint32_t, HotKeyId) override {
        return HotKeyStatus::Unsupported;
    }
    void unregisterHotKey(HotKeyId) override {}
    bool installEventSink(HotKeyEventSink&) override { return false; }
    void setDelivery(bool, bool) override {}
    void observeMenuTracking(std::function<void(bool)>) override {}
    std::optional<std::vector<SystemHotKey>> systemHotKeys() const override { return std::nullopt; }
    HotKeyService hotKeyService() const override { return HotKeyService::missing; }
};

} // namespace velmora
