/*
 * Checks how a language tag, the stored settings and the system's language list are reduced to one
 * translation name, and what installing that translation does to texts, plural forms and number
 * formats. The choice is tested first on plain values; then a LanguageManager writes its choices
 * to a file, which is read back as the next start would read it. The later tests install
 * translations into the running application and change the default locale. Both are shared by the
 * whole process, so a test relies on AppTranslations taking its language away again on removal or
 * destruction.
 */
#include "app/AppTranslations.h"

#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimAlertPresenter.h"
#include "ui/settings/LanguageManager.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(AppLanguage, LanguageTagsMapToTheOfferedTranslations) {
    // A tag may use a hyphen or an underscore, either letter case and an encoding suffix; the
    // result is the translation's own name. For Chinese the script or region decides: "zh-CN",
    // "zh_SG" and the bare "zh" give zh_Hans, while "zh-TW" and "zh-Hant-MO" give zh_HK. A null
    // expectation means that no translation is offered. So "pt-BR" must give nullopt and not
    // English, because the fallback to English belongs to chooseAppLanguage.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"de", "de"},         {"de-AT", "de"},        {"de_CH.UTF-8", "de"},
        {"fr-CA", "fr"},      {"ja-JP", "ja"},        {"ko_KR", "ko"},
        {"ru", "ru"},         {"id-ID", "id"},        {"en-GB", "en"},
        {"en", "en"},         {"zh-Hans", "zh_Hans"}, {"zh-CN", "zh_Hans"},
        {"zh_SG", "zh_Hans"}, {"zh", "zh_Hans"},      {"zh-HK", "zh_HK"},
        {"zh-Hant", "zh_HK"}, {"zh-TW", "zh_HK"},     {"zh-Hant-MO", "zh_HK"},
        {"ZH-hk", "zh_HK"},   {"pt-BR", nullptr},     {"", nullptr},
        {"system", nullptr},  {"-", nullptr},
    };
    for (const auto& [tag, expected] : cases) {
        const auto language = offeredLanguage(QString::fromLatin1(tag));
        // The null case needs its own comparison: fromLatin1 of a null pointer gives an empty
        // string, and an optional holding that is not nullopt.
        if (expected)
            EXPECT_EQ(language, std::optional<QString>(QString::fromLatin1(expected))) << tag;
        else
            EXPECT_EQ(language, std::nullopt) << tag;
    }
}

struct ChoiceCase {
    const char* name;
    // Held as a QJsonValue and not as an array, so that a case can store a value of the wrong
    // type. With nullopt the key is not written at all.
    std::optional<QJsonValue> preferred; // "AppleLanguages"
    std::optional<QString> appLanguage;  // "AppLanguage"
    QStringList system;
    QString expected;
};

TEST(AppLanguage, TheStoredChoiceComesBeforeTheSystemsLanguages) {
    const QStringList germanSystem = {"de-DE", "de", "en-US"};
    // The table fixes the order of the search: a usable stored value, then the first system
    // language that has a translation, then English. With the system list "pt-BR", "zh-TW", "en"
    // the first entry has no translation, so "zh-TW" decides and gives zh_HK although English
    // follows. A stored "pt-BR" does not end the search either: the system's "ru-RU" still gives
    // ru.
    const std::vector<ChoiceCase> cases = {
        {"nothing stored follows the system", std::nullopt, std::nullopt, germanSystem, "de"},
        {"the written list wins over the system", QJsonArray{"ja"}, QString("ja"), germanSystem, "ja"},
        {"English chosen on a German system", QJsonArray{"en"}, QString("en"), germanSystem, "en"},
        {"Traditional Chinese as the manager writes it", QJsonArray{"zh-HK"}, QString("zh-HK"), {}, "zh_HK"},
        {"system chosen: the list is gone", std::nullopt, QString("system"), {"ko-KR"}, "ko"},
        {"only the choice survived", std::nullopt, QString("fr"), germanSystem, "fr"},
        {"an unknown stored code falls to the system",
         QJsonArray{"pt-BR"},
         QString("pt-BR"),
         {"ru-RU"},
         "ru"},
        {"a list of the wrong type is ignored",
         QJsonValue(QStringLiteral("de")),
         std::nullopt,
         {"id-ID"},
         "id"},
        {"the first offered system language", std::nullopt, std::nullopt, {"pt-BR", "zh-TW", "en"}, "zh_HK"},
        {"no offered language at all", std::nullopt, std::nullopt, {"pt-BR", "es-ES"}, "en"},
        {"no system languages", std::nullopt, std::nullopt, {}, "en"},
    };
    QTemporaryDir dir;
    for (const ChoiceCase& c : cases) {
        // Each case gets a file of its own, named after the case, so that values stored by one
        // cannot decide the next.
        UserDefaults defaults(dir.filePath(QString::fromLatin1(c.name) + ".json"));
        if (c.preferred) defaults.set(LanguageManager::preferredLanguagesKey, *c.preferred);
        if (c.appLanguage) defaults.set(LanguageManager::languageKey, *c.appLanguage);
        EXPECT_EQ(chooseAppLanguage(defaults, c.system).language, c.expected) << c.name;
    }
}

// Every choice of the picker, made in one run, is what the next start (a fresh read of the same file)
// speaks, and each language but English has a translation compiled into the program.
TEST(AppLanguage, EachPickerChoiceIsSpokenAtTheNextStart) {
    QTemporaryDir dir;
    const QString file = dir.filePath("defaults.json");
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SimAlertPresenter alerts;
    UserDefaults defaults(file);
    LanguageManager manager(defaults, alerts, scheduler, [] {});
    // A Japanese system gives the choice "system" an answer that differs from the English
    // fallback.
    const QStringList japaneseSystem = {"ja-JP"};
    const std::map<QString, QString> expected = {
        {"system", "ja"}, {"en", "en"}, {"zh-Hans", "zh_Hans"}, {"zh-HK", "zh_HK"}, {"ja", "ja"},
        {"ko", "ko"},     {"de", "de"}, {"fr", "fr"},           {"ru", "ru"},       {"id", "id"}};
    // A language added to the picker or dropped from it without a change to the map above fails
    // here, before the loop looks codes up with at(), which throws for an unknown one.
    ASSERT_EQ(manager.supportedLanguages().size(), expected.size());
    for (const Language& language : manager.supportedLanguages()) {
        manager.setCurrentLanguage(language.code);
        // This second object on the same path knows only what the manager's choice has put into
        // the file. A choice that stayed in the manager's memory would not be found here.
        const UserDefaults nextStart(file);
        const QString spoken = chooseAppLanguage(nextStart, japaneseSystem).language;
        EXPECT_EQ(spoken, expected.at(language.code)) << language.code.toStdString();
        // English is the source text itself, so the comparison below could not tell an installed
        // English from a missing translation.
        if (spoken == "en") continue;
        AppTranslations translations;
        EXPECT_TRUE(translations.install(spoken)) << spoken.toStdString();
        // When no installed translator knows a text, translate returns the source text, so any
        // other result proves that the translation was found.
        EXPECT_NE(QCoreApplication::translate("velmora::SettingsPage", "General"), QStringLiteral("General"))
            << spoken.toStdString();
    }
}

TEST(AppLanguage, InstallingReplacesTheLanguageAndEnglishOrRemovalSpeaksEnglish) {
    // Looks the text up anew at each call, since the answer depends on the translators installed
    // at that moment.
    const auto general = [] { return QCoreApplication::translate("velmora::SettingsPage", "General"); };
    AppTranslations translations;
    ASSERT_TRUE(translations.install("de"));
    EXPECT_EQ(general(), QStringLiteral("Allgemein"));
    ASSERT_TRUE(translations.install("ja"));
    EXPECT_EQ(general(), QStringLiteral("一般"));
    ASSERT_TRUE(translations.install("en"));
    EXPECT_EQ(general(), QStringLiteral("General"));
    // French goes in first so that remove has a visible effect; after English the text would read
    // "General" in any case.
    ASSERT_TRUE(translations.install("fr"));
    translations.remove();
    EXPECT_EQ(general(), QStringLiteral("General"));
    {
        // `translations` holds no language by now, so the Russian text can only be taken away by
        // this object's destructor.
        AppTranslations scoped;
        ASSERT_TRUE(scoped.install("ru"));
    }
    EXPECT_EQ(general(), QStringLiteral("General")) << "a destroyed translation is no longer installed";
    EXPECT_FALSE(translations.install("pt_BR")) << "no such translation";
    EXPECT_EQ(general(), QStringLiteral("General"));
}

// English counts in the singular for one: the English file gives every counting text both forms.
TEST(AppLanguage, EnglishCountsInTheSingularForOne) {
    AppTranslations translations;
    ASSERT_TRUE(translations.install("en"));
    struct Case {
        const char* context;
        const char* source;
        int count;
        const char* shown;
    };
    // The count given to translate both picks the plural form and replaces %n. Only 1 takes the
    // singular in English, so 0 reads "0 shortcuts active" and 12 reads "Applied 12 items.". A
    // source text written with "item(s)" must lose its brackets in the same way.
    for (const Case& c : {Case{"velmora::KeyboardView", "%n shortcuts active", 1, "1 shortcut active"},
                          Case{"velmora::KeyboardView", "%n shortcuts active", 2, "2 shortcuts active"},
                          Case{"velmora::KeyboardView", "%n shortcuts active", 0, "0 shortcuts active"},
                          Case{"velmora::MouseView", "Applied %n items.", 1, "Applied 1 item."},
                          Case{"velmora::MouseView", "Applied %n items.", 12, "Applied 12 items."},
                          Case{"velmora::DesktopCommands", "%n item(s) could not be deleted from the trash.",
                               1, "1 item could not be deleted from the trash."}})
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, c.count),
                  QString::fromUtf8(c.shown))
            << c.source << " " << c.count;
    EXPECT_EQ(QCoreApplication::translate("velmora::SettingsPage", "General"), QStringLiteral("General"))
        << "a text that does not count stays as written";
    ASSERT_TRUE(translations.install("de"));
    EXPECT_EQ(QCoreApplication::translate("velmora::KeyboardView", "%n shortcuts active", nullptr, 1),
              QStringLiteral("1 Tastenkürzel aktiv"))
        << "another language replaces the English forms";
}

// Numbers and dates follow the spoken language; the system's locale stays where it speaks it (its
// region's way), and removing the translation gives the previous default back.
TEST(AppLanguage, NumbersAreWrittenAsTheSpokenLanguageWritesThem) {
    // A default-constructed QLocale takes the default locale of that moment, so each call shows
    // the decimal separator now in force: "35,0" for German and "35.0" for Japanese.
    const auto number = [] { return QLocale().toString(35.0, 'f', 1); };
    // Read and not assumed, because the default locale of the machine running the test may use
    // either separator.
    const QString before = number();
    {
        AppTranslations translations;
        ASSERT_TRUE(translations.install("de"));
        EXPECT_EQ(number(), QStringLiteral("35,0"));
        ASSERT_TRUE(translations.install("fr"));
        EXPECT_EQ(number(), QStringLiteral("35,0"));
        ASSERT_TRUE(translations.install("ja"));
        EXPECT_EQ(number(), QStringLiteral("35.0"));
        translations.remove();
        EXPECT_EQ(number(), before);
        // Russian is left installed at the end of the block, so the check after it tests the
        // destructor, while the one before tested remove.
        ASSERT_TRUE(translations.install("ru"));
    }
    EXPECT_EQ(number(), before);
    struct Case {
        const char* language;
        const char* system;
        const char* locale;
    };
    // localeFor keeps the system's locale when that speaks the chosen language, and otherwise
    // takes a fixed region: German on de_CH stays de_CH, on en_US it becomes de_DE. Chinese is
    // told apart by its written form: zh_Hans keeps zh_SG but turns zh_TW into zh_CN, while zh_HK
    // accepts zh_TW.
    for (const Case& c :
         {Case{"de", "de_CH", "de_CH"}, Case{"de", "en_US", "de_DE"}, Case{"zh_Hans", "zh_SG", "zh_SG"},
          Case{"zh_Hans", "zh_TW", "zh_CN"}, Case{"zh_HK", "zh_TW", "zh_TW"}, Case{"en", "fr_FR", "en_US"}})
        EXPECT_EQ(AppTranslations::localeFor(c.language, QLocale(c.system)).name(), c.locale)
            << c.language << " " << c.system;
}

} // namespace
