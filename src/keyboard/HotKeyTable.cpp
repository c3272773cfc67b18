/*
 * Keeps the hot keys in a map by id and moves them on and off the system as the mode changes. A
 * registration goes to the registrar first and is stored only when accepted; the first success
 * also installs this table as the event sink. From then on each change of the enabled or menu flag
 * goes through updateEventHandler(), which registers or unregisters the stored records and chooses
 * the kind of events delivered. Incoming events are matched to a record by id, or by key code and
 * modifiers, and run its callback.
 */
#include "keyboard/HotKeyTable.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "platform/Platform.h"

#include <limits>

namespace velmora {

namespace {
constexpr std::int64_t maxSystemValue = std::numeric_limits<std::uint32_t>::max();

// 4294967295 still fits; 4294967296 and -1 don't. Without this check the casts to 32 bits would
// wrap to a different key or id.
bool fitsSystem(std::int64_t value) {
    return value >= 0 && value <= maxSystemValue;
}
} // namespace

HotKeyTable::HotKeyTable(HotKeyRegistrar& registrar) : registrar_(registrar) {
    registrar_.observeDesktopAnswers([this] {
        // Because the round runs over a copy, an observer removed by another one during it is
        // still called this time.
        const auto observers = answerObservers_; // an observer may remove itself
        for (const auto& [token, observer] : observers)
            observer();
    });
}

// Both registrar callbacks capture this table, so they are taken back before it goes away.
HotKeyTable::~HotKeyTable() {
    if (observingMenuTracking_) registrar_.observeMenuTracking(nullptr);
    registrar_.observeDesktopAnswers(nullptr);
}

int HotKeyTable::observeDesktopAnswers(std::function<void()> observer) {
    assertMainThread();
    const int token = nextAnswerObserver_++;
    answerObservers_[token] = std::move(observer);
    return token;
}

void HotKeyTable::removeDesktopAnswerObserver(int token) {
    assertMainThread();
    answerObservers_.erase(token);
}

HotKeyTable& HotKeyTable::shared() {
    // Declared before the table so that it is destroyed after it: the table's destructor still
    // calls its registrar.
    static UnsupportedHotKeyRegistrar unsupported;
    // The registrar is chosen on the first call and stays for the life of the program.
    static HotKeyTable instance(Platform::current().hotKeyRegistrar
                                    ? *Platform::current().hotKeyRegistrar
                                    : static_cast<HotKeyRegistrar&>(unsupported));
    return instance;
}

HotKeyTable::Registration HotKeyTable::registerShortcut(const Shortcut& shortcut, Callback onKeyDown,
                                                        Callback onKeyUp) {
    assertMainThread();
    // The id is used up first, so a refused attempt never hands its id to a later registration.
    const std::int64_t hotKeyId = ++lastHotKeyId_;
    const HotKeyStatus status = registerWithSystem(shortcut, hotKeyId);
    if (status != HotKeyStatus::Registered) {
        logRegistrationError(shortcut, status);
        refusals_[shortcut] = status;
        return {status, hotKeyId};
    }
    refusals_.erase(shortcut);
    // The record is stored as being on the system before the handler is installed, since that step
    // may have to take it off again. With the table disabled before its first registration, the
    // hot key is registered, stored, and handed back at once by updateEventHandler().
    hotKeys_[hotKeyId] = HotKey{shortcut, hotKeyId, true, std::move(onKeyDown), std::move(onKeyUp)};
    installEventHandlerIfNeeded();
    return {status, hotKeyId};
}

HotKeyStatus HotKeyTable::registerWithSystem(const Shortcut& shortcut, std::int64_t hotKeyId) {
    // The system takes 32-bit unsigned values; anything else is refused before asking.
    if (!fitsSystem(shortcut.carbonKeyCode) || !fitsSystem(shortcut.carbonModifiers) || !fitsSystem(hotKeyId))
        return HotKeyStatus::Invalid;
    return registrar_.registerHotKey(static_cast<std::uint32_t>(shortcut.carbonKeyCode),
                                     static_cast<std::uint32_t>(shortcut.carbonModifiers),
                                     HotKeyId{hotKeySignature, static_cast<std::uint32_t>(hotKeyId)});
}

void HotKeyTable::logRegistrationError(const Shortcut& shortcut, HotKeyStatus status) const {
    AppLog::shared().log(DiagnosticLogLevel::Error, QStringLiteral("Error registering hotkey ") +
                                                        shortcut.description() + QStringLiteral(": ") +
                                                        QString::number(statusCode(status)));
}

void HotKeyTable::installEventHandlerIfNeeded() {
    if (eventHandlerInstalled_) return;
    // A failed installation is retried by the next successful registration.
    if (!registrar_.installEventSink(*this)) return;
    eventHandlerInstalled_ = true;
    // Mode changes made before the sink existed only set their flags; this call applies them.
    updateEventHandler();
}

// The same combination may be registered several times under different ids, so the loop goes
// through the whole map. A record that is off the system was already handed back and is just
// erased.
void HotKeyTable::unregisterShortcut(const Shortcut& shortcut) {
    assertMainThread();
    for (auto it = hotKeys_.begin(); it != hotKeys_.end();) {
        if (it->second.shortcut != shortcut) {
            ++it;
            continue;
        }
        if (it->second.onSystem)
            registrar_.unregisterHotKey(HotKeyId{hotKeySignature, std::uint32_t(it->first)});
        it = hotKeys_.erase(it);
    }
}

void HotKeyTable::setEnabled(bool enabled) {
    assertMainThread();
    if (enabled == enabled_) return;
    enabled_ = enabled;
    updateEventHandler();
}

void HotKeyTable::setMenuOpen(bool open) {
    if (open == menuOpen_) return;
    menuOpen_ = open;
    updateEventHandler();
}

void HotKeyTable::startObservingMenuTracking() {
    if (observingMenuTracking_) return;
    observingMenuTracking_ = true;
    registrar_.observeMenuTracking([this](bool open) { setMenuOpen(open); });
}

// Brings the system into line with the two flags. Enabled with no menu open: hot keys registered,
// first delivery flag on. Enabled with a menu open: hot keys off, second flag on, so
// handleRawKeyEvent() takes over. Disabled: hot keys off and both flags off, whether or not a menu
// is open.
void HotKeyTable::updateEventHandler() {
    if (!eventHandlerInstalled_) return;
    if (enabled_ && !menuOpen_) {
        registerAllHotKeys();
        registrar_.setDelivery(true, false);
    } else if (enabled_) {
        unregisterAllHotKeys();
        registrar_.setDelivery(false, true);
    } else {
        unregisterAllHotKeys();
        registrar_.setDelivery(false, false);
    }
}

void HotKeyTable::registerAllHotKeys() {
    for (auto& [hotKeyId, hotKey] : hotKeys_) {
        // Skips what the system already holds, such as the very first hot key, which is registered
        // before the installation leads here.
        if (hotKey.onSystem) continue;
        // The record's old id is used again, so events still find it in the map and callers' ids
        // stay valid.
        const HotKeyStatus status = registerWithSystem(hotKey.shortcut, hotKeyId);
        if (status == HotKeyStatus::Registered) {
            hotKey.onSystem = true;
            refusals_.erase(hotKey.shortcut);
            continue;
        }
        // The record stays (unregistered) so the binding survives and the next switch tries again.
        logRegistrationError(hotKey.shortcut, status);
        refusals_[hotKey.shortcut] = status;
    }
}

void HotKeyTable::unregisterAllHotKeys() {
    for (auto& [hotKeyId, hotKey] : hotKeys_) {
        if (!hotKey.onSystem) continue;
        // Ids in the map have passed fitsSystem(), so the cast loses nothing.
        registrar_.unregisterHotKey(HotKeyId{hotKeySignature, std::uint32_t(hotKeyId)});
        hotKey.onSystem = false;
    }
}

void HotKeyTable::run(const Callback& callback, const Shortcut& shortcut) {
    // A copy: the callback may unregister its own record.
    if (Callback copy = callback) copy(shortcut);
}

// False means the event isn't ours: a foreign signature or an id no longer in the map. A known id
// counts as handled even when the callback for that phase is empty.
bool HotKeyTable::handleHotKeyEvent(const HotKeyEvent& event) {
    if (event.hotKeyId.signature != hotKeySignature) return false;
    const auto it = hotKeys_.find(event.hotKeyId.id);
    if (it == hotKeys_.end()) return false;
    const HotKey& hotKey = it->second;
    run(event.phase == KeyEventPhase::Down ? hotKey.onKeyDown : hotKey.onKeyUp, hotKey.shortcut);
    return true;
}

// Only the event's modifiers are normalized here; the stored ones are compared as they are. When
// several records share the combination, the one with the lowest id runs, as the map is ordered by
// id.
bool HotKeyTable::handleRawKeyEvent(const RawKeyEvent& event) {
    const std::int64_t mask = normalizedCarbonModifiers(event.carbonModifiers);
    for (const auto& [hotKeyId, hotKey] : hotKeys_) {
        if (hotKey.shortcut.carbonKeyCode != event.keyCode || hotKey.shortcut.carbonModifiers != mask)
            continue;
        run(event.phase == KeyEventPhase::Down ? hotKey.onKeyDown : hotKey.onKeyUp, hotKey.shortcut);
        // Leaving right after the callback matters: it may have erased the record the loop stands
        // on.
        return true;
    }
    return false;
}

std::vector<GlobalShortcuts::Shortcut> HotKeyTable::systemShortcuts() const {
    std::vector<Shortcut> shortcuts;
    const auto entries = registrar_.systemHotKeys();
    // A registrar that can't give its list yields an empty result, the same as one with no enabled
    // entries.
    if (!entries) return shortcuts;
    for (const auto& entry : *entries)
        if (entry.enabled) shortcuts.emplace_back(entry.keyCode, entry.carbonModifiers);
    return shortcuts;
}

// The remembered refusal comes first; registering the combination successfully clears it. The
// desktop is asked only about records currently on the system.
std::optional<HotKeyStatus> HotKeyTable::refusal(const Shortcut& shortcut) const {
    if (const auto it = refusals_.find(shortcut); it != refusals_.end()) return it->second;
    // A desktop that answers later (the portal) may have declined what it first accepted.
    for (const auto& [hotKeyId, hotKey] : hotKeys_)
        if (hotKey.shortcut == shortcut && hotKey.onSystem &&
            registrar_.isBoundByDesktop(HotKeyId{hotKeySignature, std::uint32_t(hotKeyId)}) == false)
            return HotKeyStatus::Conflict;
    return std::nullopt;
}

std::vector<HotKeyTable::HotKeyInfo> HotKeyTable::hotKeys() const {
    std::vector<HotKeyInfo> infos;
    for (const auto& [hotKeyId, hotKey] : hotKeys_)
        infos.push_back({hotKey.shortcut, hotKeyId, hotKey.onSystem});
    return infos;
}

} // namespace velmora
