/*
 * Ties named shortcuts, whose combinations are kept in the user defaults, to system hot keys and
 * to the handlers added for each name. The hot-key table knows only combinations, so a fired one
 * is matched against the names' stored combinations to find what to run. Names may share a
 * combination: it is registered once, and it is released only when no name with a handler still
 * uses it. Changes therefore update the defaults or the handler tables first and release
 * afterwards.
 */
#include "keyboard/NamedShortcuts.h"

#include "core/UserDefaults.h"
#include "core_kit/MainThread.h"
#include "core_kit/NotificationCenter.h"
#include "keyboard/HotKeyTable.h"

#include <algorithm>

namespace velmora {

namespace {

// The tables are sequences of name and handlers pairs searched from the front, so names keep the
// order in which they were first added.
template <typename Table> auto findName(Table& table, const GlobalShortcuts::Name& name) {
    return std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == name; });
}

// Adds an empty entry for an unknown name. Use the reference at once: the next new name may move
// the entries.
template <typename Table> auto& entryFor(Table& table, const GlobalShortcuts::Name& name) {
    auto it = findName(table, name);
    if (it == table.end()) {
        table.emplace_back(name, typename Table::value_type::second_type{});
        return table.back().second;
    }
    return it->second;
}

} // namespace

NamedShortcuts::NamedShortcuts(HotKeyTable& hotKeys, UserDefaults& defaults,
                               NotificationCenter& notifications)
    : hotKeys_(hotKeys), defaults_(defaults), notifications_(notifications) {}

NamedShortcuts& NamedShortcuts::shared() {
    static NamedShortcuts instance(HotKeyTable::shared(), UserDefaults::standard(),
                                   NotificationCenter::shared());
    return instance;
}

void NamedShortcuts::startObservingMenuTracking() {
    hotKeys_.startObservingMenuTracking();
}

// The default goes through storeShortcut, so one the system refuses isn't written and the next
// call for this name tries it again.
GlobalShortcuts::Name NamedShortcuts::makeName(const QString& rawValue,
                                               std::optional<Shortcut> defaultShortcut) {
    startObservingMenuTracking();
    Name name(rawValue, defaultShortcut);
    // A stored false keeps a cleared default away.
    if (defaultShortcut && !hasStoredValue(name)) storeShortcut(*defaultShortcut, name);
    return name;
}

std::optional<GlobalShortcuts::Shortcut> NamedShortcuts::storedShortcut(const Name& name) const {
    const auto text = defaults_.stringValue(name.storageKey());
    if (!text) return std::nullopt;
    return Shortcut::fromJsonText(*text);
}

// Differs from storedShortcut: a stored false counts as a value here, though it is no combination.
bool NamedShortcuts::hasStoredValue(const Name& name) const {
    return defaults_.contains(name.storageKey());
}

// Safe to repeat: a combination already registered is answered from the set, without a second hot
// key. The callbacks pass on only the combination, and dispatch finds the names when it fires.
HotKeyStatus NamedShortcuts::registerShortcut(const Shortcut& shortcut) {
    if (registeredShortcuts_.contains(shortcut)) return HotKeyStatus::Registered;
    const auto registration = hotKeys_.registerShortcut(
        shortcut, [this](const Shortcut& fired) { handleOnKeyDown(fired); },
        [this](const Shortcut& fired) { handleOnKeyUp(fired); });
    // A refused combination is not counted as registered, so the next caller tries again.
    if (registration.isRegistered()) registeredShortcuts_.insert(shortcut);
    return registration.status;
}

// Unregisters without asking who else uses the combination; releaseShortcut is the variant that
// asks.
void NamedShortcuts::unregisterShortcut(const Shortcut& shortcut) {
    hotKeys_.unregisterShortcut(shortcut);
    registeredShortcuts_.erase(shortcut);
}

// Entries whose handlers are all gone may remain in the tables, hence the checks for empty lists.
// The answer rests on the stored values at this moment, so a caller that changes a name must have
// written the change already.
bool NamedShortcuts::isNeeded(const Shortcut& shortcut) const {
    auto has = [&](const Name& name) { return storedShortcut(name) == shortcut; };
    for (const auto& [name, actions] : keyDownHandlers_)
        if (!actions.empty() && has(name)) return true;
    for (const auto& [name, actions] : keyUpHandlers_)
        if (!actions.empty() && has(name)) return true;
    for (const auto& [name, handlers] : streamKeyDownHandlers_)
        if (!handlers.empty() && has(name)) return true;
    for (const auto& [name, handlers] : streamKeyUpHandlers_)
        if (!handlers.empty() && has(name)) return true;
    return false;
}

void NamedShortcuts::releaseShortcut(const Shortcut& shortcut) {
    if (!isNeeded(shortcut)) unregisterShortcut(shortcut);
}

void NamedShortcuts::writeShortcut(const Shortcut& shortcut, const Name& name) {
    defaults_.set(name.storageKey(), shortcut.toJsonText());
}

HotKeyStatus NamedShortcuts::storeShortcut(const Shortcut& shortcut, const Name& name) {
    assertMainThread();
    startObservingMenuTracking();
    const auto previous = storedShortcut(name);
    // On this path the value is written and the change posted whatever status comes back, since
    // this combination was stored before.
    if (previous == shortcut) {
        // The same combination again: registered afresh under a new id.
        unregisterShortcut(shortcut);
        const HotKeyStatus status = registerShortcut(shortcut);
        writeShortcut(shortcut, name);
        postShortcutByNameDidChange(name);
        return status;
    }
    // The new combination first, so a refusal leaves the previous one stored and working.
    const HotKeyStatus status = registerShortcut(shortcut);
    if (status != HotKeyStatus::Registered) return status;
    writeShortcut(shortcut, name);
    // Must follow the write, or this name would still count as a user of the old combination. If
    // another name with a handler shares it, it stays registered.
    if (previous) releaseShortcut(*previous);
    postShortcutByNameDidChange(name);
    return status;
}

bool NamedShortcuts::setShortcut(const std::optional<Shortcut>& shortcut, const Name& name) {
    assertMainThread();
    startObservingMenuTracking();
    if (shortcut) return storeShortcut(*shortcut, name) == HotKeyStatus::Registered;
    const auto previous = storedShortcut(name);
    // Nothing to clear, so nothing is posted.
    if (!previous) return false;
    // With a default, false is stored instead of removing the key, because makeName would take a
    // missing key as a reason to store the default again.
    if (name.defaultShortcut)
        defaults_.set(name.storageKey(), false);
    else
        defaults_.remove(name.storageKey());
    releaseShortcut(*previous);
    postShortcutByNameDidChange(name);
    return true;
}

// A name without a default is cleared, as setShortcut then gets an empty value.
void NamedShortcuts::reset(const std::vector<Name>& names) {
    for (const auto& name : names)
        setShortcut(name.defaultShortcut, name);
}

// The action stays in the table whatever the result. Empty means that no combination is stored
// yet; the action starts to work once storeShortcut registers one. A refused status leaves it
// waiting in the same way.
std::optional<HotKeyStatus> NamedShortcuts::addAction(ActionTable& table, const Name& name, Action action) {
    assertMainThread();
    startObservingMenuTracking();
    entryFor(table, name).push_back(std::move(action));
    const auto shortcut = storedShortcut(name);
    if (!shortcut) return std::nullopt;
    return registerShortcut(*shortcut);
}

std::optional<HotKeyStatus> NamedShortcuts::onKeyDown(const Name& name, Action action) {
    return addAction(keyDownHandlers_, name, std::move(action));
}

std::optional<HotKeyStatus> NamedShortcuts::onKeyUp(const Name& name, Action action) {
    return addAction(keyUpHandlers_, name, std::move(action));
}

// Takes away key-down and key-up actions but not event subscriptions, so a name that still has a
// subscriber keeps its combination registered.
void NamedShortcuts::removeHandlers(const Name& name) {
    assertMainThread();
    startObservingMenuTracking();
    if (auto it = findName(keyDownHandlers_, name); it != keyDownHandlers_.end()) keyDownHandlers_.erase(it);
    if (auto it = findName(keyUpHandlers_, name); it != keyUpHandlers_.end()) keyUpHandlers_.erase(it);
    if (const auto shortcut = storedShortcut(name)) releaseShortcut(*shortcut);
}

void NamedShortcuts::removeAllHandlers() {
    // The names are copied before the tables are cleared, as they are needed afterwards to find
    // the combinations to release. Subscriptions survive, and isNeeded keeps theirs.
    std::vector<Name> names;
    for (const auto* table : {&keyDownHandlers_, &keyUpHandlers_})
        for (const auto& entry : *table)
            names.push_back(entry.first);
    for (const auto* table : {&streamKeyDownHandlers_, &streamKeyUpHandlers_})
        for (const auto& entry : *table)
            names.push_back(entry.first);
    keyDownHandlers_.clear();
    keyUpHandlers_.clear();
    for (const auto& name : names)
        if (const auto shortcut = storedShortcut(name)) releaseShortcut(*shortcut);
}

QUuid NamedShortcuts::subscribeEvents(const Name& name, std::function<void(EventType)> handler) {
    assertMainThread();
    startObservingMenuTracking();
    // One token serves both tables, so a single unsubscribe ends key-down and key-up together.
    const QUuid token = QUuid::createUuid();
    entryFor(streamKeyDownHandlers_, name)[token] = [handler] { handler(EventType::KeyDown); };
    entryFor(streamKeyUpHandlers_, name)[token] = [handler] { handler(EventType::KeyUp); };
    if (const auto shortcut = storedShortcut(name)) registerShortcut(*shortcut);
    return token;
}

void NamedShortcuts::unsubscribeEvents(const QUuid& token) {
    assertMainThread();
    // A token belongs to one name, found while erasing. An unknown or already removed token leaves
    // this empty and changes nothing.
    std::optional<Name> owner;
    for (auto* table : {&streamKeyDownHandlers_, &streamKeyUpHandlers_})
        for (auto& [name, handlers] : *table)
            if (handlers.erase(token) > 0) owner = name;
    if (!owner) return;
    if (const auto shortcut = storedShortcut(*owner)) releaseShortcut(*shortcut);
}

void NamedShortcuts::enable(const std::vector<Name>& names) {
    for (const auto& name : names)
        if (const auto shortcut = storedShortcut(name)) registerShortcut(*shortcut);
}

// Calls unregisterShortcut directly, because releaseShortcut would keep a combination whose
// handlers are still there. Handlers and stored values stay, so enable can bring it back.
void NamedShortcuts::disable(const std::vector<Name>& names) {
    for (const auto& name : names)
        if (const auto shortcut = storedShortcut(name)) unregisterShortcut(*shortcut);
}

// Needs the hot-key table to be on as well as the name's current combination to be registered.
bool NamedShortcuts::isEnabled(const Name& name) const {
    if (!hotKeys_.isEnabled()) return false;
    const auto shortcut = storedShortcut(name);
    return shortcut && registeredShortcuts_.contains(*shortcut);
}

void NamedShortcuts::postShortcutByNameDidChange(const Name& name) {
    notifications_.post(QLatin1String(GlobalShortcuts::shortcutByNameDidChange),
                        QVariantMap{{QStringLiteral("name"), QVariant::fromValue(name)}});
}

void NamedShortcuts::handleOnKeyDown(const Shortcut& shortcut) {
    dispatch(shortcut, keyDownHandlers_, streamKeyDownHandlers_);
}

void NamedShortcuts::handleOnKeyUp(const Shortcut& shortcut) {
    dispatch(shortcut, keyUpHandlers_, streamKeyUpHandlers_);
}

void NamedShortcuts::dispatch(const Shortcut& shortcut, const ActionTable& actions,
                              const StreamTable& streams) {
    // Pausing leaves the hot keys registered and only drops what they fire.
    if (paused_) return;
    // Copies: an action may add or remove actions while it runs.
    const ActionTable actionSnapshot = actions;
    // The stored combination is read anew for each name, so an action that changes a later name's
    // shortcut affects whether that name still runs. An action removed by an earlier one still
    // runs this time, as it is in the copy.
    for (const auto& [name, list] : actionSnapshot)
        if (storedShortcut(name) == shortcut)
            for (const auto& action : list)
                action();
    // Copied only after the actions have run, so subscriptions they added or ended are already
    // taken into account.
    const StreamTable streamSnapshot = streams;
    for (const auto& [name, handlers] : streamSnapshot)
        if (storedShortcut(name) == shortcut)
            for (const auto& [token, action] : handlers)
                action();
}

} // namespace velmora
