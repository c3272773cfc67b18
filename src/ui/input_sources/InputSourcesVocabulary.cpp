/*
 * Turns the values of the input source page into text and back, and answers the questions its
 * lists ask of the stored records. Category names and shortcut triggers convert in both
 * directions, so the writing and reading halves of each pair have to change together. The counts
 * and look-ups work on the vectors passed in and keep no state. Those about shortcuts go through
 * one decoder for the action data of a mapping. Input that cannot be read yields an empty result
 * instead of an error.
 */
#include "ui/input_sources/InputSourcesVocabulary.h"

#include "actions/KeyboardSpecialKeyTrigger.h"
#include "actions/KeyboardTrigger.h"
#include "actions/SwitchInputSourceAction.h"
#include "keyboard/LogiConsumerKeyCatalog.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace velmora {

// These strings are also what inputSourcesCategoryFrom compares against, so changing one makes
// values stored under the old spelling unreadable.
QString toString(InputSourcesCategory category) {
    switch (category) {
    case InputSourcesCategory::overview:
        return QStringLiteral("overview");
    case InputSourcesCategory::shortcuts:
        return QStringLiteral("shortcuts");
    case InputSourcesCategory::appRules:
        return QStringLiteral("appRules");
    case InputSourcesCategory::webRules:
        return QStringLiteral("webRules");
    }
    // Reached only with a value outside the enum; the switch has no default, so a compiler can
    // warn when a new category lacks a case.
    return {};
}

// Searches by way of toString, so there is no second table to keep in step: "appRules" finds its
// category, "AppRules" finds nothing.
std::optional<InputSourcesCategory> inputSourcesCategoryFrom(const QString& raw) {
    for (auto category : allInputSourcesCategories)
        if (toString(category) == raw) return category;
    return std::nullopt;
}

QString categoryTitle(InputSourcesCategory category) {
    switch (category) {
    case InputSourcesCategory::overview:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary", "Overview");
    case InputSourcesCategory::shortcuts:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary", "Shortcuts");
    case InputSourcesCategory::appRules:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary", "App Rules");
    case InputSourcesCategory::webRules:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary", "Web Rules");
    }
    return {};
}

QString categoryDetail(InputSourcesCategory category) {
    switch (category) {
    case InputSourcesCategory::overview:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary", "Sources and status");
    case InputSourcesCategory::shortcuts:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary", "Switch directly");
    case InputSourcesCategory::appRules:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary", "When an app is active");
    case InputSourcesCategory::webRules:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary", "For matching domains");
    }
    return {};
}

QString categorySubtitle(InputSourcesCategory category) {
    switch (category) {
    case InputSourcesCategory::overview:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary",
                                           "Installed input sources and current state");
    case InputSourcesCategory::shortcuts:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary",
                                           "Switch directly with the keyboard");
    case InputSourcesCategory::appRules:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary", "Choose a source for each app");
    case InputSourcesCategory::webRules:
        return QCoreApplication::translate("velmora::InputSourcesVocabulary",
                                           "Choose a source for each website");
    }
    return {};
}

// A source "abc" gives "shortcut-abc", while an existing rule is identified by its object id
// alone. Both new-rule kinds have a fixed key, so selecting the same one again yields the same
// key.
QString InputSourcesInspectorSelection::key() const {
    switch (kind) {
    case Kind::shortcut:
        return QStringLiteral("shortcut-") + sourceID;
    case Kind::appRule:
        return objectID.toString();
    case Kind::newAppRule:
        return QStringLiteral("new-app-rule");
    case Kind::webRule:
        return objectID.toString();
    case Kind::newWebRule:
        return QStringLiteral("new-web-rule");
    }
    return {};
}

QString normalizedWebRuleDomain(const QString& typed) {
    QString text = typed.trimmed();
    if (text.isEmpty()) return {};
    // Without a scheme QUrl would read "example.com/a" as a relative path and report no host, so
    // bare text is treated as https.
    if (!text.contains(QLatin1String("://"))) text.prepend(QLatin1String("https://"));
    // Strict mode rejects malformed text instead of repairing it into a website the user did not
    // type.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
    QString host = url.host(QUrl::FullyDecoded).toLower();
    if (host.isEmpty()) return {};
    if (host.endsWith(QLatin1Char('.'))) host.chop(1);
    if (host.startsWith(QLatin1String("www."))) host.remove(0, 4);
    // Emptiness is tested again because the two removals above can use up the whole host.
    if (host.isEmpty() || host.contains(QLatin1Char(' ')) || host.contains(QLatin1String(".."))) return {};
    return host;
}

// Missing action data and data that does not decode as a switch action look the same to the
// callers: the mapping belongs to no source.
std::optional<QString> switchActionSourceID(const ActionMapping& mapping) {
    if (!mapping.actionData) return std::nullopt;
    const auto action = SwitchInputSourceAction::fromJSONString(*mapping.actionData);
    if (!action) return std::nullopt;
    return action->sourceID;
}

int shortcutCount(const std::vector<ActionMapping>& mappings, const QString& sourceID) {
    int count = 0;
    // An empty optional never equals a QString, so mappings with other actions drop out of the
    // comparison. Mappings without a trigger are not counted either, although shortcutMapping can
    // still return one.
    for (const auto& mapping : mappings)
        if (mapping.triggerData && switchActionSourceID(mapping) == sourceID) ++count;
    return count;
}

int ruleCount(const std::vector<AppInputMapping>& apps, const std::vector<WebInputMapping>& webs,
              const QString& sourceID) {
    int count = 0;
    for (const auto& rule : apps)
        if (rule.sourceID == sourceID) ++count;
    for (const auto& rule : webs)
        if (rule.sourceID == sourceID) ++count;
    return count;
}

// Sums over the given sources, not over the rules, so a rule pointing to a source outside the list
// is left out. With two rules for A and one for an absent B, the total is 2.
int totalRuleCount(const std::vector<SourceProperty>& sources, const std::vector<AppInputMapping>& apps,
                   const std::vector<WebInputMapping>& webs) {
    int total = 0;
    for (const auto& source : sources)
        total += ruleCount(apps, webs, source.id);
    return total;
}

// Returns a copy, so changing the result does not touch the vector.
std::optional<ActionMapping> shortcutMapping(const std::vector<ActionMapping>& mappings,
                                             const QString& sourceID) {
    for (const auto& mapping : mappings)
        if (switchActionSourceID(mapping) == sourceID) return mapping;
    return std::nullopt;
}

// No id and an id that matches no source give the same text.
QString sourceName(const std::vector<SourceProperty>& sources, const std::optional<QString>& sourceID) {
    if (sourceID)
        for (const auto& source : sources)
            if (source.id == *sourceID) return source.name;
    return QCoreApplication::translate("velmora::InputSourcesVocabulary", "Unavailable");
}

// The presence of `keyboard` decides here, in triggerData and in displayText, so type and data
// describe the same trigger even if specialKeyID is also set.
QString SourceShortcutTrigger::triggerType() const {
    return keyboard ? QStringLiteral("keyboard") : QStringLiteral("keyboardSpecial");
}

std::optional<QString> SourceShortcutTrigger::triggerData() const {
    if (keyboard)
        return KeyboardTrigger(static_cast<std::uint16_t>(keyboard->carbonKeyCode),
                               static_cast<std::uint32_t>(keyboard->carbonModifiers))
            .toJSONString();
    // With neither a combination nor a key id there is nothing to store, though triggerType still
    // answers "keyboardSpecial".
    if (specialKeyID.isEmpty()) return std::nullopt;
    return KeyboardSpecialKeyTrigger(specialKeyID, specialKeyUp ? KeyboardSpecialKeyTrigger::Phase::Up
                                                                : KeyboardSpecialKeyTrigger::Phase::Down)
        .toJSONString();
}

QString SourceShortcutTrigger::displayText() const {
    if (keyboard) return keyboard->description();
    // A key the catalog has no name for is shown by its raw id.
    const QString name = LogiConsumerKeyCatalog::displayName(specialKeyID);
    return QCoreApplication::translate("velmora::InputSourcesVocabulary", "Special: %1")
        .arg(name.isEmpty() ? specialKeyID : name);
}

// Reverses triggerType and triggerData. The type selects the parser, and both texts must be
// present.
std::optional<SourceShortcutTrigger>
SourceShortcutTrigger::fromStored(const std::optional<QString>& triggerType,
                                  const std::optional<QString>& triggerData) {
    if (!triggerType || !triggerData) return std::nullopt;
    // Text that is not valid JSON gives a null document, which the object test below turns away
    // together with arrays.
    const QJsonDocument document = QJsonDocument::fromJson(triggerData->toUtf8());
    if (!document.isObject()) return std::nullopt;
    if (*triggerType == QLatin1String("keyboard")) {
        const auto trigger = KeyboardTrigger::fromJson(document.object());
        if (!trigger) return std::nullopt;
        return SourceShortcutTrigger{
            GlobalShortcuts::Shortcut::asStored(trigger->keyCode, trigger->modifiers), {}, false};
    }
    if (*triggerType == QLatin1String("keyboardSpecial")) {
        const auto trigger = KeyboardSpecialKeyTrigger::fromJson(document.object());
        if (!trigger) return std::nullopt;
        return SourceShortcutTrigger{std::nullopt, trigger->keyID,
                                     trigger->phase == KeyboardSpecialKeyTrigger::Phase::Up};
    }
    // A type other than the two written by triggerType is not a shortcut this struct can hold.
    return std::nullopt;
}

} // namespace velmora
