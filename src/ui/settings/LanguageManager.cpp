/*
 * Keeps the chosen display language and turns a change into stored defaults and a restart
 * question. A call to setCurrentLanguage runs through applyLanguage and promptRestart to the
 * alert, which is shown from a scheduled call. Accepting it stores a page name and calls
 * relaunch_; takePageAfterRestart hands that name out later.
 */
#include "ui/settings/LanguageManager.h"

#include "core/UserDefaults.h"
#include "core_kit/Scheduler.h"
#include "platform/AlertPresenter.h"
#include "ui/kit/KitText.h"

#include <QJsonArray>

namespace velmora {

LanguageManager::LanguageManager(UserDefaults& defaults, AlertPresenter& alerts, Scheduler& scheduler,
                                 std::function<void()> relaunch, QObject* parent)
    : QObject(parent), defaults_(defaults), alerts_(alerts), scheduler_(scheduler),
      relaunch_(std::move(relaunch)) {
    // The stored code is taken as it is, without a check against supportedLanguages_.
    currentLanguage_ = defaults_.stringValue(languageKey).value_or(QStringLiteral("system"));
    const auto entry = [](const char* code, const QString& name) {
        return Language{QString::fromLatin1(code), QString::fromLatin1(code), name};
    };
    supportedLanguages_ = {
        entry("system", tr("System Default", "Language option")),
        entry("en", QStringLiteral("English")),
        entry("zh-Hans", QStringLiteral("简体中文")),
        entry("zh-HK", QStringLiteral("繁體中文")),
        entry("ja", QStringLiteral("日本語")),
        entry("ko", QStringLiteral("한국어")),
        entry("de", QStringLiteral("Deutsch")),
        entry("fr", QStringLiteral("Français")),
        entry("ru", QStringLiteral("Русский")),
        entry("id", QStringLiteral("Bahasa Indonesia")),
    };
}

void LanguageManager::setCurrentLanguage(const QString& code) {
    // Set before the signal, so a slot that calls currentLanguage() gets the new code; the
    // defaults still hold the old one at that point.
    currentLanguage_ = code;
    emit currentLanguageChanged(code);
    defaults_.set(languageKey, code);
    applyLanguage(code);
}

void LanguageManager::applyLanguage(const QString& code) {
    // "system" removes the override, while "ja" stores the list ["ja"].
    if (code == QStringLiteral("system"))
        defaults_.remove(preferredLanguagesKey);
    else
        defaults_.set(preferredLanguagesKey, QJsonArray{code});
    // The defaults are written through on every change; nothing more to flush.
    promptRestart();
}

void LanguageManager::promptRestart() {
    // The queued call uses this manager, which must still exist when it runs.
    scheduler_.schedule(0.0, [this] { showRestartAlert(); });
}

void LanguageManager::showRestartAlert() {
    AlertRequest request;
    request.message = tr("Language Changed", "Alert title");
    request.informativeText =
        tr("Please restart the application for the language change to take effect.", "Alert message");
    request.style = AlertStyle::informational;
    request.buttons = {tr("Later", "Button"), tr("Restart Now", "Button")};
    // The result is an index into buttons, so 1 is "Restart Now"; reordering them means changing
    // this test.
    if (alerts_.runModal(request) == 1 && relaunch_) {
        // Must come before relaunch_(), which may end this process.
        defaults_.set(pageAfterRestartKey, QStringLiteral("general"));
        relaunch_();
    }
}

std::optional<QString> LanguageManager::takePageAfterRestart(UserDefaults& defaults) {
    const auto page = defaults.stringValue(pageAfterRestartKey);
    // Goes by contains, not by page, so the key is removed even if stringValue gave nothing.
    if (defaults.contains(pageAfterRestartKey)) defaults.remove(pageAfterRestartKey);
    return page;
}

} // namespace velmora
