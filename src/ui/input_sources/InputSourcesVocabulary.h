#pragma once

#include "core/entities/ActionMapping.h"
#include "core/entities/AppInputMapping.h"
#include "core/entities/EntityKind.h"
#include "core/entities/WebInputMapping.h"
#include "input_sources/InputSourceService.h"
#include "keyboard/Shortcut.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// The four categories of the page, in the order the page lists them.
enum class InputSourcesCategory { overview, shortcuts, appRules, webRules };
inline constexpr InputSourcesCategory allInputSourcesCategories[] = {
    InputSourcesCategory::overview, InputSourcesCategory::shortcuts, InputSourcesCategory::appRules,
    InputSourcesCategory::webRules};
QString toString(InputSourcesCategory category); // the stored raw value
// Exact, case-sensitive match of a raw value.
std::optional<InputSourcesCategory> inputSourcesCategoryFrom(const QString& raw);
QString categoryTitle(InputSourcesCategory category);
QString categoryDetail(InputSourcesCategory category);
QString categorySubtitle(InputSourcesCategory category);

// What the inspector column edits.
struct InputSourcesInspectorSelection {
    enum class Kind { shortcut, appRule, newAppRule, webRule, newWebRule };
    Kind kind = Kind::newAppRule;
    QString sourceID;  // shortcut
    ObjectID objectID; // appRule, webRule

    static InputSourcesInspectorSelection shortcut(const QString& id) { return {Kind::shortcut, id, {}}; }
    static InputSourcesInspectorSelection appRule(ObjectID id) { return {Kind::appRule, {}, id}; }
    static InputSourcesInspectorSelection webRule(ObjectID id) { return {Kind::webRule, {}, id}; }
    static InputSourcesInspectorSelection newAppRule() { return {Kind::newAppRule, {}, {}}; }
    static InputSourcesInspectorSelection newWebRule() { return {Kind::newWebRule, {}, {}}; }

    // The editor's identity: a different key builds a fresh editor.
    QString key() const;
    bool operator==(const InputSourcesInspectorSelection&) const = default;
};

// The stored form of a typed website: the bare lower-case host without scheme, credentials, port,
// path, one trailing dot and one leading "www."; empty when the text cannot name a website.
QString normalizedWebRuleDomain(const QString& typed);

// Counts and look-ups over the stored records, as the lists show them.
std::optional<QString> switchActionSourceID(const ActionMapping& mapping); // nothing when undecodable
int shortcutCount(const std::vector<ActionMapping>& mappings, const QString& sourceID);
int ruleCount(const std::vector<AppInputMapping>& apps, const std::vector<WebInputMapping>& webs,
              const QString& sourceID);
int totalRuleCount(const std::vector<SourceProperty>& sources, const std::vector<AppInputMapping>& apps,
                   const std::vector<WebInputMapping>& webs);
// The first mapping, in the given order, that switches to the source.
std::optional<ActionMapping> shortcutMapping(const std::vector<ActionMapping>& mappings,
                                             const QString& sourceID);
// The name of the installed source, or "Unavailable".
QString sourceName(const std::vector<SourceProperty>& sources, const std::optional<QString>& sourceID);

// A recorded trigger of a direct shortcut: a key combination, or a special key of a keyboard.
struct SourceShortcutTrigger {
    std::optional<GlobalShortcuts::Shortcut> keyboard;
    QString specialKeyID; // when `keyboard` is nothing
    bool specialKeyUp = false;

    QString triggerType() const; // "keyboard" or "keyboardSpecial"
    // The stored JSON text (sorted keys); nothing when it cannot be written.
    std::optional<QString> triggerData() const;
    // Ctrl+Alt+K, or "Special: " and the key.
    QString displayText() const;
    static std::optional<SourceShortcutTrigger> fromStored(const std::optional<QString>& triggerType,
                                                           const std::optional<QString>& triggerData);
    bool operator==(const SourceShortcutTrigger&) const = default;
};

} // namespace velmora
