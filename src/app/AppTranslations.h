#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace velmora {

class UserDefaults;

// The language the program speaks: "en" or the name part of a translation file
// (de, fr, ja, ko, ru, id, zh_Hans, zh_HK), and where the choice came from, for the log.
struct AppLanguageChoice {
    QString language;
    QString source;
};

// The offered language a language tag stands for ("de-AT" -> "de", "zh-Hans" -> "zh_Hans",
// "zh-TW" -> "zh_HK", "en_GB" -> "en"), or nothing when none of the program's languages fits.
std::optional<QString> offeredLanguage(const QString& tag);

// The preferred languages the language manager wrote for this launch ("AppleLanguages"), else its
// stored choice ("AppLanguage") unless it is "system", else the first of the system's languages the
// program offers, else English.
AppLanguageChoice chooseAppLanguage(const UserDefaults& defaults, const QStringList& systemLanguages);

// The program's translation and Qt's own texts for one language, installed into the application
// while this object lives, with the language's locale as the default one (numbers and dates written as
// its users write them: the system's own locale where it speaks the same language). English installs
// only the singular and plural forms of the texts that count.
class AppTranslations {
public:
    AppTranslations() = default;
    ~AppTranslations();
    AppTranslations(const AppTranslations&) = delete;
    AppTranslations& operator=(const AppTranslations&) = delete;

    // False (and logged) when the program's translation for the language could not be loaded; Qt's
    // own texts are loaded when the system has them.
    bool install(const QString& language);
    void remove();

    // Where the built translation of a language is: compiled into the program.
    static QString programFile(const QString& language);
    // The locale a language's texts go with: the system's where it speaks that language, else the
    // language's own.
    static QLocale localeFor(const QString& language, const QLocale& system = QLocale::system());

private:
    void restoreLocale();

    QTranslator program_;
    QTranslator qt_;
    bool programInstalled_ = false;
    bool qtInstalled_ = false;
    std::optional<QLocale> previousLocale_;
};

// Chooses the language from the stored choice and the system's locale and installs it: called once at
// start, before any window or text is built.
void installAppLanguage(AppTranslations& translations, const UserDefaults& defaults);

} // namespace velmora
