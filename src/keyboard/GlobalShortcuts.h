#pragma once

// The global-shortcut calls of the rest of the program, on the shared instances.
#include "keyboard/HotKeyTable.h"
#include "keyboard/NamedShortcuts.h"

namespace velmora::GlobalShortcuts {

inline NamedShortcuts& named() {
    return NamedShortcuts::shared();
}

inline std::optional<Shortcut> storedShortcut(const Name& name) {
    return named().storedShortcut(name);
}
inline HotKeyStatus storeShortcut(const Shortcut& shortcut, const Name& name) {
    return named().storeShortcut(shortcut, name);
}
inline bool setShortcut(const std::optional<Shortcut>& shortcut, const Name& name) {
    return named().setShortcut(shortcut, name);
}
inline std::optional<HotKeyStatus> onKeyDown(const Name& name, NamedShortcuts::Action action) {
    return named().onKeyDown(name, std::move(action));
}
inline std::optional<HotKeyStatus> onKeyUp(const Name& name, NamedShortcuts::Action action) {
    return named().onKeyUp(name, std::move(action));
}
inline void removeHandlers(const Name& name) {
    named().removeHandlers(name);
}
inline void postShortcutByNameDidChange(const Name& name) {
    named().postShortcutByNameDidChange(name);
}

// Switching every hot key off (a recorder does while it records) and following the menus.
inline bool isEnabled() {
    return HotKeyTable::shared().isEnabled();
}
inline void setEnabled(bool enabled) {
    HotKeyTable::shared().setEnabled(enabled);
}
inline bool isMenuOpen() {
    return HotKeyTable::shared().isMenuOpen();
}
inline void startObservingMenuTracking() {
    HotKeyTable::shared().startObservingMenuTracking();
}

} // namespace velmora::GlobalShortcuts
