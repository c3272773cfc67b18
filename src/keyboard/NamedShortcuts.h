#pragma once

#include "keyboard/ShortcutName.h"
#include "platform/HotKeyRegistrar.h"

#include <QUuid>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace velmora {

class HotKeyTable;
class NotificationCenter;
class UserDefaults;

// Named global shortcuts: each name's combination is stored in the user defaults as JSON text, kept
// registered as a hot key while a name needs it, and a press runs the actions of every name whose
// stored combination it is. Registration is by combination, shared by names that have the same one.
// Main thread only.
class NamedShortcuts {
public:
    using Shortcut = GlobalShortcuts::Shortcut;
    using Name = GlobalShortcuts::Name;
    using EventType = GlobalShortcuts::EventType;
    using Action = std::function<void()>;

    NamedShortcuts(HotKeyTable& hotKeys, UserDefaults& defaults, NotificationCenter& notifications);
    static NamedShortcuts& shared();

    // A name, with its default stored when nothing at all is stored for it yet.
    Name makeName(const QString& rawValue, std::optional<Shortcut> defaultShortcut = std::nullopt);

    // Nothing for a stored false, unreadable text or a value of another kind. Never cached.
    std::optional<Shortcut> storedShortcut(const Name& name) const;
    bool hasStoredValue(const Name& name) const;
    // Registers the combination, stores it and announces it. When the system refuses it, the name
    // keeps its previous combination and registration, nothing is announced, and the refusal is returned.
    HotKeyStatus storeShortcut(const Shortcut& shortcut, const Name& name);
    // With a value: storeShortcut; true when stored. Without: clears the name (false when it has a
    // default, removed otherwise) and frees its combination unless another name still needs it.
    bool setShortcut(const std::optional<Shortcut>& shortcut, const Name& name);
    void reset(const std::vector<Name>& names);

    // Adds an action and registers the name's stored combination; the registration outcome, or
    // nothing when the name has no stored combination.
    std::optional<HotKeyStatus> onKeyDown(const Name& name, Action action);
    std::optional<HotKeyStatus> onKeyUp(const Name& name, Action action);
    // Removes the name's actions, keeps its stored setting; the combination stays registered while
    // another name with actions has it.
    void removeHandlers(const Name& name);
    void removeAllHandlers();

    // Event subscriptions of one name (both phases); the name's combination is registered meanwhile.
    QUuid subscribeEvents(const Name& name, std::function<void(EventType)> handler);
    void unsubscribeEvents(const QUuid& token);

    void enable(const std::vector<Name>& names);
    void disable(const std::vector<Name>& names);
    bool isEnabled(const Name& name) const;

    // While paused a fired hot key runs nothing (set by a recorder while it records).
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    void postShortcutByNameDidChange(const Name& name);
    const std::set<Shortcut>& registeredShortcuts() const { return registeredShortcuts_; }

    // The callbacks of every registration.
    void handleOnKeyDown(const Shortcut& shortcut);
    void handleOnKeyUp(const Shortcut& shortcut);

private:
    using ActionTable = std::vector<std::pair<Name, std::vector<Action>>>;
    using StreamTable = std::vector<std::pair<Name, std::map<QUuid, Action>>>;

    HotKeyStatus registerShortcut(const Shortcut& shortcut);
    void unregisterShortcut(const Shortcut& shortcut);
    // Unregisters unless some name with actions or subscriptions still has this stored combination.
    void releaseShortcut(const Shortcut& shortcut);
    bool isNeeded(const Shortcut& shortcut) const;
    std::optional<HotKeyStatus> addAction(ActionTable& table, const Name& name, Action action);
    void dispatch(const Shortcut& shortcut, const ActionTable& actions, const StreamTable& streams);
    void writeShortcut(const Shortcut& shortcut, const Name& name);
    void startObservingMenuTracking();

    HotKeyTable& hotKeys_;
    UserDefaults& defaults_;
    NotificationCenter& notifications_;
    std::set<Shortcut> registeredShortcuts_;
    ActionTable keyDownHandlers_;
    ActionTable keyUpHandlers_;
    StreamTable streamKeyDownHandlers_;
    StreamTable streamKeyUpHandlers_;
    bool paused_ = false;
};

} // namespace velmora
