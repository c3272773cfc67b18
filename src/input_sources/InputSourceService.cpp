/*
 * Lists the input sources a backend offers, switches between them, and suggests a default for the
 * user's language. The listings build on one another: keyboardInputSources drops incomplete
 * entries, installedSources filters and sorts what remains, and selectNextSource and
 * suggestedDefaultSourceID work on that sorted list. Nothing is cached here, so each call asks the
 * selector again. The constructor ties the cached rules of the automatic switch to the store's
 * signals.
 */
#include "input_sources/InputSourceService.h"

#include "core/AppLog.h"
#include "core/PersistenceController.h"
#include "core/StoreContext.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "input_sources/ConfigurationService.h"
#include "input_sources/InputSourceLanguageTable.h"
#include "input_sources/KnownBrowsers.h"
#include "platform/Platform.h"

#include <QLocale>

#include <algorithm>

namespace velmora {

namespace {

// Sources a backend reported without an id, a type or a name cannot be shown or matched.
bool isComplete(const InputSourceInfo& source) {
    return !source.id.isEmpty() && !source.type.isEmpty() && !source.name.isEmpty();
}

bool isKeyboardSourceType(const QString& type) {
    return type == QLatin1String(keyboardLayoutType) || type == QLatin1String(keyboardInputModeType);
}

// The part before the underscore is the language: "de_DE" gives "de". The "C" locale names no
// language and falls back to "en".
QString localeLanguageCode() {
    const QString name = QLocale::system().name(); // "de_DE", "C"
    const QString code = name.section(QLatin1Char('_'), 0, 0);
    return code.isEmpty() || code == QLatin1String("C") ? QStringLiteral("en") : code;
}

} // namespace

InputSourceService::InputSourceService(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)), lastStatDate_(deps_.clock.now()) {
    // Both signals drop the cached rules, so edits made here and changes from outside reach the
    // next decision. With this object as receiver, the connections end when it is destroyed.
    connect(&deps_.viewContext, &StoreContext::didSave, this, [this] { forgetRules(); });
    connect(&deps_.viewContext, &StoreContext::remoteChange, this, [this] { forgetRules(); });
}

InputSourceService& InputSourceService::shared() {
    // Allocated and not deleted, so the service remains usable while other static objects are torn
    // down at exit.
    static InputSourceService* service = new InputSourceService(
        Dependencies{*Platform::current().inputSourceSelector,
                     PersistenceController::shared().viewContext(),
                     ConfigurationService::shared(),
                     Clock::system(),
                     Scheduler::main(),
                     [](const QString& bundleID) { return KnownBrowsers::familyOf(bundleID).has_value(); },
                     {}, // Linux has no list of running applications with names to offer
                     localeLanguageCode});
    return *service;
}

std::vector<InputSourceInfo> InputSourceService::keyboardInputSources() {
    std::vector<InputSourceInfo> sources;
    for (auto& source : deps_.selector.keyboardInputSources()) {
        if (isComplete(source))
            sources.push_back(std::move(source));
        else
            logError(QStringLiteral("can not get input source property"));
    }
    return sources;
}

std::vector<SourceProperty> InputSourceService::installedSources() {
    std::vector<SourceProperty> sources;
    for (auto& source : keyboardInputSources())
        if (source.enabled && source.selectable && isKeyboardSourceType(source.type))
            sources.push_back(std::move(source));
    // Normalizing makes a precomposed accented letter and its decomposed form compare equal, so
    // names that look alike sort together. Equal names keep the backend's order.
    std::stable_sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) {
        return a.name.normalized(QString::NormalizationForm_C) <
               b.name.normalized(QString::NormalizationForm_C);
    });
    return sources;
}

std::optional<QString> InputSourceService::currentSourceID() {
    auto current = deps_.selector.currentSourceID();
    // An empty id is reported as no source, so callers have one case to test.
    if (current && current->isEmpty()) return std::nullopt;
    return current;
}

bool InputSourceService::switchToSource(const QString& id) {
    // Looks the id up in a fresh listing first, so an id that is unknown or disabled is logged and
    // not passed to the selector.
    for (const auto& source : keyboardInputSources()) {
        if (!source.enabled || source.id != id) continue;
        if (const int status = deps_.selector.select(id); status != 0) {
            logError(QStringLiteral("Failed to switch input source: ") + QString::number(status));
            return false;
        }
        return true;
    }
    logError(QStringLiteral("Input source not found: ") + id);
    return false;
}

bool InputSourceService::selectNextSource() {
    QStringList ids;
    for (const auto& source : installedSources())
        if (source.enabled) ids << source.id;
    if (ids.isEmpty()) return false;
    const auto current = currentSourceID();
    // A current source outside the list, or none at all, gives -1 and leads to the first entry.
    const qsizetype position = current ? ids.indexOf(*current) : -1;
    // The remainder wraps around the end: with three sources and the last one active, (2 + 1) % 3
    // gives 0, the first.
    const QString target = position < 0 ? ids.first() : ids.at((position + 1) % ids.size());
    return switchToSource(target);
}

QString InputSourceService::suggestedDefaultSourceID() {
    const auto sources = installedSources();
    const QString language = deps_.languageCode ? deps_.languageCode() : QStringLiteral("en");
    // The sources come sorted by name, so the first suitable one in that order wins. If none suits
    // the language, the first of the list is offered, and an empty string when the list is empty.
    for (const auto& source : sources)
        if (isSuggestedSource(language.isEmpty() ? QStringLiteral("en") : language, source.id))
            return source.id;
    return sources.empty() ? QString() : sources.front().id;
}

std::vector<AppProperty> InputSourceService::runningApplications() {
    std::vector<AppProperty> applications;
    // The callback may be unset, as in shared(), and calling an empty std::function would throw.
    // The result is then an empty list.
    if (deps_.runningApplications)
        for (auto& application : deps_.runningApplications())
            if (!application.bundleID.isEmpty() && !application.name.isEmpty())
                applications.push_back(std::move(application));
    std::stable_sort(applications.begin(), applications.end(),
                     [](const auto& a, const auto& b) { return a.name < b.name; });
    return applications;
}

} // namespace velmora
