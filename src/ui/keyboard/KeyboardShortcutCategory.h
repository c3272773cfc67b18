#pragma once

#include "actions/ActionType.h"
#include "core/entities/ActionMapping.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace velmora {

// The Keyboard page's library: every shortcut, then three groups of action kinds.
enum class KeyboardShortcutCategory { all, mediaAndSystem, appsAndContent, automation };
inline constexpr std::array<KeyboardShortcutCategory, 4> allKeyboardShortcutCategories = {
    KeyboardShortcutCategory::all, KeyboardShortcutCategory::mediaAndSystem,
    KeyboardShortcutCategory::appsAndContent, KeyboardShortcutCategory::automation};

QString toString(KeyboardShortcutCategory category);
std::optional<KeyboardShortcutCategory> keyboardShortcutCategoryFromString(const QString& raw);
QString title(KeyboardShortcutCategory category);    // localized
QString subtitle(KeyboardShortcutCategory category); // localized
// The action kind a new shortcut of the category starts with.
ActionType defaultType(KeyboardShortcutCategory category);
bool includes(KeyboardShortcutCategory category, ActionType type);

namespace KeyboardShortcutLists {

// The page's mappings: keyboard and special-key mappings, newest first, without input-source ones.
std::vector<ActionMapping> listed(std::vector<ActionMapping> fetched);
// Of the listed ones, those whose readable action kind the category includes (unreadable: `all` only).
std::vector<ActionMapping> filtered(const std::vector<ActionMapping>& listed,
                                    KeyboardShortcutCategory category);
// Those whose readable action kind the category includes; unreadable kinds never qualify.
std::vector<ActionMapping> inCategory(const std::vector<ActionMapping>& listed,
                                      KeyboardShortcutCategory category);
// Readable in no group: absent, unrecognised, or a kind only `all` holds.
std::vector<ActionMapping> others(const std::vector<ActionMapping>& listed);
// Every mapping whose trigger kind and stored trigger text another listed mapping has too, in order.
std::vector<ActionMapping> conflicting(const std::vector<ActionMapping>& listed);
// The first other mapping (not `editing`) with this stored trigger; nothing when none.
std::optional<ActionMapping> conflictWith(const std::vector<ActionMapping>& listed,
                                          const std::optional<ObjectID>& editing, const QString& triggerType,
                                          const QString& triggerData);
// Mappings that have stored trigger data (the active count).
qint64 activeCount(const std::vector<ActionMapping>& listed);

} // namespace KeyboardShortcutLists

} // namespace velmora
