/*
 * Keeps the assistant's built-in and user-defined actions, the pinned subset and the language
 * settings in memory, and writes changes back to storage. The constructor loads custom actions,
 * then pins, then language preferences, and at the end drops pins that match no action. Lists for
 * display are built afresh from that state on request. Setters change memory first, then emit,
 * then store, so a directly connected slot runs before the write. Actions and pins go to the user
 * defaults together, while the translate and summary languages go through a separate preference
 * store.
 */
#include "assistant/QyroActionLibrary.h"

#include "assistant/QyroAction.h"
#include "assistant/QyroActionSymbolPicker.h"
#include "assistant/QyroLanguageRecognizer.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace velmora {

namespace {

// Falls back to the default when the trimmed name is unknown: " star " gives "star", while
// "unicorn" gives "text.badge.star". Saving and decoding both pass through here, so customActions_
// holds just symbols that can be drawn.
QString cleanSymbol(const QString& symbol) {
    const QString trimmed = symbol.trimmed();
    return QyroActionSymbolPicker::isValidSymbolName(trimmed)
               ? trimmed
               : QString::fromLatin1(QyroActionSymbolPicker::defaultSymbol);
}

// Used when no usable pin list is stored. normalizePins runs over these too, so an id here that
// matches no action would vanish, and entries past maxPins would be cut.
const QStringList defaultPins{"polish", "translate", "summarize"};

} // namespace

QyroActionLibrary::QyroActionLibrary(UserDefaults& defaults, StoreContext& context, Clock& clock,
                                     std::shared_ptr<QyroLanguageRecognizer> recognizer, QObject* parent)
    : QObject(parent), defaults_(defaults), translationPreferenceStore_(context, clock),
      recognizer_(std::move(recognizer)) {
    // Text that fails to decode gives an empty list, the same as no stored text at all.
    if (const auto stored = defaults_.stringValue(customActionsKey))
        customActions_ = decodeCustomActions(stored->toUtf8()).value_or(std::vector<QyroCustomAction>{});
    pinnedIDs_ = defaultPins;
    if (const auto stored = defaults_.arrayValue(pinnedActionsKey)) {
        // One non-string element makes the whole stored list unusable, and the default pins stay.
        // An empty array passes the test, so a user who unpinned everything still has no pins
        // after a restart.
        const bool allStrings =
            std::all_of(stored->begin(), stored->end(), [](const auto& v) { return v.isString(); });
        if (allStrings) {
            pinnedIDs_.clear();
            for (const QJsonValue& value : *stored)
                pinnedIDs_ << value.toString();
        }
    }
    translationPreferences_ = translationPreferenceStore_.load(QStringLiteral("translate"));
    summaryTargetLanguage_ = translationPreferenceStore_.load(QStringLiteral("summarize")).targetLanguage;
    // Must come after customActions_ is filled: pins are checked against it, and pinned custom
    // actions would otherwise be dropped.
    normalizePins();
}

QyroActionLibrary& QyroActionLibrary::shared() {
    static QyroActionLibrary library(UserDefaults::standard(), PersistenceController::shared().viewContext(),
                                     Clock::system(), std::make_shared<QyroLanguageRecognizer>());
    return library;
}

// Keeps the first occurrence of each pin that names an existing action, in order, then cuts the
// list to maxPins. With no action called "gone", [polish, gone, polish, translate] becomes
// [polish, translate]. Nothing is emitted or written here; the corrected list reaches storage with
// the next save.
void QyroActionLibrary::normalizePins() {
    QSet<QString> valid;
    for (QyroAction action : qyroaction::all)
        valid.insert(qyroaction::rawValue(action));
    for (const QyroCustomAction& action : customActions_)
        valid.insert(action.id);
    QStringList kept;
    for (const QString& id : pinnedIDs_)
        if (valid.contains(id) && !kept.contains(id)) kept << id;
    pinnedIDs_ = kept.mid(0, maxPins);
}

std::vector<QyroActionChoice> QyroActionLibrary::allChoices() const {
    std::vector<QyroActionChoice> choices;
    for (QyroAction action : qyroaction::all) {
        QyroActionChoice entry{qyroaction::rawValue(action), qyroaction::title(action),
                               qyroaction::symbol(action), std::nullopt, std::nullopt};
        // Built-ins carry no instruction, and of them summarize alone gets a target language, when
        // one other than "auto" is set. The translate target depends on the text, so
        // translationTarget works it out per request.
        if (action == QyroAction::summarize && summaryTargetLanguage_ != QLatin1String("auto"))
            entry.targetLanguage = QyroTargetLanguage::resolvePromptName(
                summaryTargetLanguage_, QyroTargetLanguage::appLanguageChoice(),
                QyroTargetLanguage::fallbackPreferredLanguage());
        choices.push_back(std::move(entry));
    }
    for (const QyroCustomAction& action : customActions_)
        choices.push_back({action.id, action.name, action.symbol, action.instruction, action.targetLanguage});
    return choices;
}

std::optional<QyroActionChoice> QyroActionLibrary::choice(const QString& id) const {
    for (QyroActionChoice& entry : allChoices())
        if (entry.id == id) return entry;
    return std::nullopt;
}

std::vector<QyroActionChoice> QyroActionLibrary::pinnedChoices() const {
    std::vector<QyroActionChoice> choices;
    // Follows the order of pinnedIDs_, not that of the catalogue; an id without a matching action
    // is skipped.
    for (const QString& id : pinnedIDs_)
        if (auto entry = choice(id)) choices.push_back(std::move(*entry));
    return choices;
}

std::vector<QyroActionChoice> QyroActionLibrary::moreChoices() const {
    std::vector<QyroActionChoice> choices;
    for (QyroActionChoice& entry : allChoices())
        if (!pinnedIDs_.contains(entry.id)) choices.push_back(std::move(entry));
    return choices;
}

QyroActionDisplayMode QyroActionLibrary::displayMode() const {
    // Read from the defaults at each call rather than cached. A missing value, or one other than
    // "icon", means text.
    return defaults_.stringValue(displayModeKey) == QStringLiteral("icon") ? QyroActionDisplayMode::icon
                                                                           : QyroActionDisplayMode::text;
}

// Adds the action, or replaces the one with the same id in place so that its position in the
// catalogue holds. A name or instruction that is blank after trimming rejects the whole save, with
// no signal and no write.
void QyroActionLibrary::saveCustomAction(const QyroCustomAction& action) {
    QyroCustomAction cleaned{action.id, action.name.trimmed(), action.instruction.trimmed(),
                             action.targetLanguage, cleanSymbol(action.symbol)};
    if (cleaned.name.isEmpty() || cleaned.instruction.isEmpty()) return;
    if (cleaned.targetLanguage) cleaned.targetLanguage = cleaned.targetLanguage->trimmed();
    auto existing = std::find_if(customActions_.begin(), customActions_.end(),
                                 [&](const QyroCustomAction& a) { return a.id == cleaned.id; });
    if (existing != customActions_.end())
        *existing = cleaned;
    else
        customActions_.push_back(cleaned);
    emit customActionsChanged();
    save();
}

void QyroActionLibrary::deleteCustomAction(const QString& id) {
    std::erase_if(customActions_, [&id](const QyroCustomAction& a) { return a.id == id; });
    // The pin goes together with the action, and both lists are changed before the first signal,
    // so a slot on either signal sees them agree.
    pinnedIDs_.removeAll(id);
    emit customActionsChanged();
    emit pinnedIDsChanged();
    save();
}

void QyroActionLibrary::setPinned(const QString& id, bool pinned) {
    if (!choice(id)) return;
    if (!pinned) {
        pinnedIDs_.removeAll(id);
    } else {
        // Pinning again returns early: the pin keeps its place and no other pin is pushed out.
        if (pinnedIDs_.contains(id)) return;
        // When the list is full the last pin gives way: adding "c" to [polish, translate,
        // summarize] leaves [polish, translate, c]. The equality test relies on the list not
        // exceeding maxPins, which normalizePins ensures at construction.
        if (pinnedIDs_.size() == maxPins) pinnedIDs_.removeLast();
        pinnedIDs_ << id;
    }
    emit pinnedIDsChanged();
    save();
}

// Changes the order but not which actions are pinned: unpinned or repeated ids are skipped, and
// pins missing from the request follow in their old order. For pins [polish, translate,
// summarize], the request [summarize, x, summarize] gives [summarize, polish, translate].
void QyroActionLibrary::movePinnedActions(const QStringList& ids) {
    QStringList reordered;
    for (const QString& id : ids)
        if (pinnedIDs_.contains(id) && !reordered.contains(id)) reordered << id;
    for (const QString& id : pinnedIDs_)
        if (!reordered.contains(id)) reordered << id;
    pinnedIDs_ = reordered;
    emit pinnedIDsChanged();
    save();
}

void QyroActionLibrary::save() {
    defaults_.set(customActionsKey, QString::fromUtf8(encodeCustomActions(customActions_)));
    defaults_.set(pinnedActionsKey, QJsonArray::fromStringList(pinnedIDs_));
}

// Although it reads like a query, this can change and store the preferences: with an explicit
// target and a resolved source language it records the route. The target is settled before that,
// so the new route cannot affect this answer.
QString QyroActionLibrary::translationTarget(const QString& text) {
    std::optional<QString> source;
    if (const auto detected = recognizer_->dominantLanguage(text))
        source = QyroTargetLanguage::resolveIdentifier(*detected);
    const QString appLanguage = QyroTargetLanguage::appLanguageChoice();
    const QString target =
        translationPreferences_.resolvedTarget(source, appLanguage, QyroTargetLanguage::preferredLanguages());
    if (translationPreferences_.targetLanguage != QLatin1String("auto") && source)
        learnTranslationRoute(*source, target);
    return QyroTargetLanguage::resolvePromptName(target, appLanguage,
                                                 QyroTargetLanguage::fallbackPreferredLanguage());
}

// Both languages are resolved before they are compared and stored. If they resolve to "de" and
// "en", the route for "de" becomes "en", replacing an earlier one; if both resolve to "en",
// nothing changes.
void QyroActionLibrary::learnTranslationRoute(const QString& source, const QString& target) {
    const std::optional<QString> s = QyroTargetLanguage::resolveIdentifier(source);
    if (!s) return;
    const QString t = QyroTargetLanguage::resolveSupportedIdentifier(
        target, QyroTargetLanguage::appLanguageChoice(), QyroTargetLanguage::fallbackPreferredLanguage());
    if (*s == t) return;
    QyroTranslationPreferences preferences = translationPreferences_;
    preferences.languageRoutes[*s] = t;
    preferences.lastExplicitTargetLanguage = t;
    storeTranslationPreferences(preferences);
}

void QyroActionLibrary::setTranslationTarget(const QString& target) {
    QyroTranslationPreferences preferences = translationPreferences_;
    preferences.targetLanguage = target;
    // Switching to "auto" leaves the last explicit target on record.
    if (target != QLatin1String("auto")) preferences.lastExplicitTargetLanguage = target;
    storeTranslationPreferences(preferences);
}

void QyroActionLibrary::storeTranslationPreferences(const QyroTranslationPreferences& preferences) {
    translationPreferences_ = preferences;
    emit translationPreferencesChanged();
    translationPreferenceStore_.save(preferences, QStringLiteral("translate"));
}

void QyroActionLibrary::setSummaryTargetLanguage(const QString& target) {
    summaryTargetLanguage_ = target;
    emit summaryTargetLanguageChanged();
    // A summary has just a target language to remember, so the other fields are saved at their
    // defaults, under a name apart from translate.
    QyroTranslationPreferences summary;
    summary.targetLanguage = target;
    translationPreferenceStore_.save(summary, QStringLiteral("summarize"));
}

QByteArray QyroActionLibrary::encodeCustomActions(const std::vector<QyroCustomAction>& actions) {
    QJsonArray array;
    for (const QyroCustomAction& action : actions) {
        QJsonObject object{{QStringLiteral("id"), action.id},
                           {QStringLiteral("name"), action.name},
                           {QStringLiteral("instruction"), action.instruction},
                           {QStringLiteral("symbol"), action.symbol}};
        // An unset language is left out rather than written as null; decodeCustomActions reads
        // both as unset.
        if (action.targetLanguage) object.insert(QStringLiteral("targetLanguage"), *action.targetLanguage);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<std::vector<QyroCustomAction>> QyroActionLibrary::decodeCustomActions(const QByteArray& data) {
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isArray()) return std::nullopt;
    std::vector<QyroCustomAction> actions;
    for (const QJsonValue& value : document.array()) {
        // toObject gives an empty object for a value of another type, so the lookups can come
        // before the isObject test.
        const QJsonObject object = value.toObject();
        const QJsonValue id = object.value(QLatin1String("id")), name = object.value(QLatin1String("name")),
                         instruction = object.value(QLatin1String("instruction")),
                         language = object.value(QLatin1String("targetLanguage")),
                         symbol = object.value(QLatin1String("symbol"));
        if (!value.isObject() || !id.isString() || !name.isString() || !instruction.isString())
            return std::nullopt;
        const bool languageAbsent = language.isUndefined() || language.isNull();
        if (!languageAbsent && !language.isString()) return std::nullopt;
        // A missing symbol becomes the default and an unknown name is replaced by cleanSymbol, but
        // a symbol of another type, null included, rejects the whole list.
        if (!symbol.isUndefined() && !symbol.isString()) return std::nullopt;
        QyroCustomAction action{
            id.toString(), name.toString(), instruction.toString(), std::nullopt,
            cleanSymbol(symbol.toString(QString::fromLatin1(QyroActionSymbolPicker::defaultSymbol)))};
        if (!languageAbsent) action.targetLanguage = language.toString();
        actions.push_back(std::move(action));
    }
    return actions;
}

} // namespace velmora
