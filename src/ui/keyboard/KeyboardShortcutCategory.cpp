/*
 * Sorts the Keyboard page's shortcuts into categories and answers questions about lists of them.
 * The stored mappings go through `listed` first, which drops what the page does not show and
 * orders the rest; the other list functions take that result and walk it front to back, so its
 * order carries over. Grouping turns a mapping's stored action text into an ActionType and asks
 * `includes`. Conflicts compare the stored trigger kind and text as they are, without parsing
 * them. No state is kept between calls.
 */
#include "ui/keyboard/KeyboardShortcutCategory.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace velmora {

// keyboardShortcutCategoryFromString matches against these texts, so changing one also changes
// what can be read back.
QString toString(KeyboardShortcutCategory category) {
    switch (category) {
    case KeyboardShortcutCategory::all:
        return QStringLiteral("all");
    case KeyboardShortcutCategory::mediaAndSystem:
        return QStringLiteral("mediaAndSystem");
    case KeyboardShortcutCategory::appsAndContent:
        return QStringLiteral("appsAndContent");
    case KeyboardShortcutCategory::automation:
        return QStringLiteral("automation");
    }
    // Reached only by a value outside the enum. With no default label in the switch, a compiler
    // can warn when a new category is left out.
    return {};
}

// The match is exact and case-sensitive: "automation" gives the category, "Automation" gives
// nothing.
std::optional<KeyboardShortcutCategory> keyboardShortcutCategoryFromString(const QString& raw) {
    // A category missing from allKeyboardShortcutCategories could be written by toString but not
    // read back here.
    for (auto category : allKeyboardShortcutCategories)
        if (toString(category) == raw) return category;
    return std::nullopt;
}

QString title(KeyboardShortcutCategory category) {
    switch (category) {
    case KeyboardShortcutCategory::all:
        return QCoreApplication::translate("velmora::KeyboardShortcutCategory", "All Shortcuts");
    case KeyboardShortcutCategory::mediaAndSystem:
        return QCoreApplication::translate("velmora::KeyboardShortcutCategory", "Media & System");
    case KeyboardShortcutCategory::appsAndContent:
        return QCoreApplication::translate("velmora::KeyboardShortcutCategory", "Apps & Content");
    case KeyboardShortcutCategory::automation:
        return QCoreApplication::translate("velmora::KeyboardShortcutCategory", "Automation");
    }
    return {};
}

QString subtitle(KeyboardShortcutCategory category) {
    switch (category) {
    case KeyboardShortcutCategory::all:
        return QCoreApplication::translate("velmora::KeyboardShortcutCategory", "Every configured action");
    case KeyboardShortcutCategory::mediaAndSystem:
        return QCoreApplication::translate("velmora::KeyboardShortcutCategory", "Playback and desktop");
    case KeyboardShortcutCategory::appsAndContent:
        return QCoreApplication::translate("velmora::KeyboardShortcutCategory", "Open, paste, and run");
    case KeyboardShortcutCategory::automation:
        return QCoreApplication::translate("velmora::KeyboardShortcutCategory", "Scripts and Shortcuts");
    }
    return {};
}

// The kind returned is one that `includes` accepts for the same category, so a new shortcut
// appears in the category it was started from.
ActionType defaultType(KeyboardShortcutCategory category) {
    switch (category) {
    case KeyboardShortcutCategory::all:
    case KeyboardShortcutCategory::mediaAndSystem:
        return ActionType::mediaControl;
    case KeyboardShortcutCategory::appsAndContent:
        return ActionType::openApplication;
    case KeyboardShortcutCategory::automation:
        return ActionType::customScript;
    }
    return ActionType::mediaControl;
}

bool includes(KeyboardShortcutCategory category, ActionType type) {
    switch (category) {
    case KeyboardShortcutCategory::all:
        // Written as an exclusion, unlike the groups below: a kind that belongs to no group still
        // counts here.
        return type != ActionType::switchInputSource;
    case KeyboardShortcutCategory::mediaAndSystem:
        return type == ActionType::mediaControl || type == ActionType::systemSetting;
    case KeyboardShortcutCategory::appsAndContent:
        return type == ActionType::openApplication || type == ActionType::pastePresetText;
    case KeyboardShortcutCategory::automation:
        return type == ActionType::customScript || type == ActionType::siriShortcut;
    }
    return false;
}

namespace KeyboardShortcutLists {

namespace {

// Nothing both when the mapping has no action kind and when its text is not recognised.
std::optional<ActionType> readableType(const ActionMapping& mapping) {
    return mapping.actionType ? actionTypeFromString(*mapping.actionType) : std::nullopt;
}

// Kind and data "K" under "keyboard" become "keyboard:K". A mapping lacking either part gets no
// key, so two incomplete mappings are not taken for a conflict.
std::optional<QString> conflictKey(const ActionMapping& mapping) {
    if (!mapping.triggerType || !mapping.triggerData) return std::nullopt;
    return *mapping.triggerType + QLatin1Char(':') + *mapping.triggerData;
}

} // namespace

std::vector<ActionMapping> listed(std::vector<ActionMapping> fetched) {
    std::erase_if(fetched, [](const ActionMapping& m) {
        const bool keyboard =
            m.triggerType == QStringLiteral("keyboard") || m.triggerType == QStringLiteral("keyboardSpecial");
        // A missing trigger kind equals neither text above, so that mapping goes; a missing action
        // kind is not "switchInputSource", so that one stays.
        return !keyboard || m.actionType == QStringLiteral("switchInputSource");
    });
    // Newest first; rows without a date last, in store order.
    std::stable_sort(fetched.begin(), fetched.end(), [](const ActionMapping& a, const ActionMapping& b) {
        if (a.createdAt && b.createdAt) return *a.createdAt > *b.createdAt;
        // A dated mapping goes before an undated one and not the reverse. Two undated ones compare
        // as equal, which lets the stable sort keep their order.
        return a.createdAt.has_value() && !b.createdAt.has_value();
    });
    return fetched;
}

std::vector<ActionMapping> filtered(const std::vector<ActionMapping>& listed,
                                    KeyboardShortcutCategory category) {
    // Returned whole, not through inCategory, which would drop mappings with an unreadable action
    // kind.
    if (category == KeyboardShortcutCategory::all) return listed;
    return inCategory(listed, category);
}

std::vector<ActionMapping> inCategory(const std::vector<ActionMapping>& listed,
                                      KeyboardShortcutCategory category) {
    std::vector<ActionMapping> result;
    for (const auto& mapping : listed)
        if (const auto type = readableType(mapping); type && includes(category, *type))
            result.push_back(mapping);
    return result;
}

std::vector<ActionMapping> others(const std::vector<ActionMapping>& listed) {
    std::vector<ActionMapping> result;
    for (const auto& mapping : listed) {
        const auto type = readableType(mapping);
        // `all` is left out of this test on purpose of the result: it accepts nearly any readable
        // kind and would leave almost nothing here.
        const bool grouped = type && (includes(KeyboardShortcutCategory::mediaAndSystem, *type) ||
                                      includes(KeyboardShortcutCategory::appsAndContent, *type) ||
                                      includes(KeyboardShortcutCategory::automation, *type));
        if (!grouped) result.push_back(mapping);
    }
    return result;
}

// Counts the keys first, then collects, so the first holder of a trigger is returned too: with
// triggers A, B, A the result is the first and third mapping.
std::vector<ActionMapping> conflicting(const std::vector<ActionMapping>& listed) {
    std::map<QString, int> counts;
    for (const auto& mapping : listed)
        if (const auto key = conflictKey(mapping)) ++counts[*key];
    std::vector<ActionMapping> result;
    for (const auto& mapping : listed)
        if (const auto key = conflictKey(mapping); key && counts[*key] > 1) result.push_back(mapping);
    return result;
}

std::optional<ActionMapping> conflictWith(const std::vector<ActionMapping>& listed,
                                          const std::optional<ObjectID>& editing, const QString& triggerType,
                                          const QString& triggerData) {
    for (const auto& mapping : listed) {
        // Without this, an edited shortcut that keeps its trigger would conflict with itself.
        if (editing && mapping.objectID == *editing) continue;
        if (mapping.triggerType != triggerType) continue;
        if (mapping.triggerData == triggerData) return mapping;
    }
    return std::nullopt;
}

// Looks only at whether trigger data is present, not at whether it can be read or bound.
qint64 activeCount(const std::vector<ActionMapping>& listed) {
    return std::count_if(listed.begin(), listed.end(),
                         [](const ActionMapping& m) { return m.triggerData.has_value(); });
}

} // namespace KeyboardShortcutLists

} // namespace velmora
