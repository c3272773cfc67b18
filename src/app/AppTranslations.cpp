/*
 * Turns stored and system language preferences into one offered language, then loads its texts and
 * locale into the application. Tags are reduced to an offered name and the first match in order of
 * preference wins; that name then selects both the translation resource and the default locale.
 * The installed flags and the saved locale let remove, the next install or the destructor undo an
 * install.
 */
#include "app/AppTranslations.h"

#include "core/AppLog.h"
#include "core/UserDefaults.h"
#include "ui/settings/LanguageManager.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLibraryInfo>
#include <QLocale>

namespace velmora {

namespace {
// Qt ships its texts per region for Chinese, not per script.
QStringList qtFileNames(const QString& language) {
    if (language == QStringLiteral("zh_Hans")) return {QStringLiteral("qtbase_zh_CN")};
    // The second name is tried only when the first file does not load.
    if (language == QStringLiteral("zh_HK"))
        return {QStringLiteral("qtbase_zh_HK"), QStringLiteral("qtbase_zh_TW")};
    return {QStringLiteral("qtbase_") + language};
}
} // namespace

std::optional<QString> offeredLanguage(const QString& tag) {
    // Both separators are accepted, on a copy because replace edits in place: "zh_Hant_TW" becomes
    // zh, Hant, TW, and Hant already decides for zh_HK. An empty tag leaves no parts.
    const QStringList parts = QString(tag).replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return std::nullopt;
    const QString language = parts.first().toLower();
    if (language == QStringLiteral("zh")) {
        // Traditional script, or a region that writes it, gets the Hong Kong texts.
        for (const QString& part : parts.mid(1)) {
            const QString p = part.toLower();
            if (p == QStringLiteral("hant") || p == QStringLiteral("hk") || p == QStringLiteral("tw") ||
                p == QStringLiteral("mo"))
                return QStringLiteral("zh_HK");
        }
        // Chinese without such a part, as in "zh" or "zh-SG", gets the simplified texts.
        return QStringLiteral("zh_Hans");
    }
    static const QStringList offered = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                        QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("ru"),
                                        QStringLiteral("id")};
    if (offered.contains(language)) return language;
    return std::nullopt;
}

AppLanguageChoice chooseAppLanguage(const UserDefaults& defaults, const QStringList& systemLanguages) {
    if (const auto preferred =
            defaults.arrayValue(QString::fromLatin1(LanguageManager::preferredLanguagesKey))) {
        // Entries that are not offered are skipped, as are non-strings, which read as empty text.
        // If none fits, the stored choice is tried next.
        for (const QJsonValue& entry : *preferred)
            if (const auto language = offeredLanguage(entry.toString()))
                return {*language, QStringLiteral("the language chosen in Settings")};
    }
    if (const auto chosen = defaults.stringValue(QString::fromLatin1(LanguageManager::languageKey));
        chosen && *chosen != QStringLiteral("system"))
        if (const auto language = offeredLanguage(*chosen))
            return {*language, QStringLiteral("the language chosen in Settings")};
    for (const QString& tag : systemLanguages)
        if (const auto language = offeredLanguage(tag))
            return {*language, QStringLiteral("the system's language %1").arg(tag)};
    return {QStringLiteral("en"), QStringLiteral("no offered language among the system's languages")};
}

AppTranslations::~AppTranslations() {
    remove();
}

QString AppTranslations::programFile(const QString& language) {
    return QStringLiteral(":/translations/velmora_%1.qm").arg(language);
}

QLocale AppTranslations::localeFor(const QString& language, const QLocale& system) {
    const QLocale wanted(language == QStringLiteral("zh_Hans") ? QStringLiteral("zh_CN") : language);
    // The script is compared too, because Chinese has two: for zh_HK a zh_TW system keeps its own
    // locale, while a zh_CN system gets zh_HK.
    if (system.language() == wanted.language() && system.script() == wanted.script()) return system;
    return wanted;
}

bool AppTranslations::install(const QString& language) {
    // Must come before the locale is saved; otherwise a second install would save the first one's
    // locale as the one to go back to.
    remove();
    previousLocale_ = QLocale();
    QLocale::setDefault(localeFor(language));
    // English loads too: its file holds only the singular and plural forms of the texts that count.
    if (!program_.load(programFile(language))) {
        // Without its texts the language's locale must go too, or English text would carry foreign
        // number and date formats.
        restoreLocale();
        logError(
            QStringLiteral("[Language] The translation %1 could not be loaded: the program speaks English")
                .arg(programFile(language)));
        return false;
    }
    programInstalled_ = QCoreApplication::installTranslator(&program_);
    if (language == QStringLiteral("en")) return programInstalled_;
    // Qt's own texts (standard dialogs and buttons) where the system has them installed.
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : qtFileNames(language))
        if (qt_.load(name, qtDir)) {
            qtInstalled_ = QCoreApplication::installTranslator(&qt_);
            break;
        }
    // Qt's texts do not affect the result.
    return programInstalled_;
}

void AppTranslations::remove() {
    if (programInstalled_) QCoreApplication::removeTranslator(&program_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
    // Cleared flags make a repeated call harmless, such as the destructor after an explicit
    // remove.
    programInstalled_ = qtInstalled_ = false;
    restoreLocale();
}

void AppTranslations::restoreLocale() {
    if (previousLocale_) QLocale::setDefault(*previousLocale_);
    // Forgotten once restored, so a later call cannot overwrite a default set in the meantime.
    previousLocale_.reset();
}

void installAppLanguage(AppTranslations& translations, const UserDefaults& defaults) {
    const AppLanguageChoice choice = chooseAppLanguage(defaults, QLocale::system().uiLanguages());
    logInfo(QStringLiteral("[Language] Speaking %1 (%2)").arg(choice.language, choice.source));
    // The result can be ignored: a failed load is already logged and leaves the texts in English.
    translations.install(choice.language);
}

} // namespace velmora
