#include "support/VelmoraProcess.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace velmora::testing;

namespace {

struct LaunchCase {
    const char* name;
    QJsonObject defaults;
    const char* systemLanguage; // the session's locale
    const char* spoken;
};

// The program chooses its language once, at start, before any window: the choice the language manager
// wrote (as a relaunch after choosing finds it), else the system's language when it is offered.
TEST(AppLanguageAtStart, TheProgramSpeaksTheStoredChoiceElseTheSystemsLanguage) {
    const LaunchCase cases[] = {
        {"chosen German on a Japanese system",
         QJsonObject{{"AppLanguage", "de"}, {"AppleLanguages", QJsonArray{"de"}}}, "ja_JP", "de"},
        {"chosen Traditional Chinese",
         QJsonObject{{"AppLanguage", "zh-HK"}, {"AppleLanguages", QJsonArray{"zh-HK"}}}, "en_US", "zh_HK"},
        {"system chosen on a Japanese system", QJsonObject{{"AppLanguage", "system"}}, "ja_JP", "ja"},
        {"nothing stored on a Portuguese system", QJsonObject{}, "pt_BR", "en"},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        VelmoraProcess program;
        ASSERT_TRUE(program.ok());
        program.writeDefaults(c.defaults);
        const QString locale = QString::fromLatin1(c.systemLanguage);
        program.setEnvironmentVariable("LANGUAGE", locale);
        program.setEnvironmentVariable("LC_ALL", locale + ".UTF-8");
        ASSERT_TRUE(program.start());
        EXPECT_TRUE(program.waitForLog(QStringLiteral("[Language] Speaking %1 (").arg(c.spoken)))
            << program.log().toStdString();
        EXPECT_TRUE(program.waitForLog(QStringLiteral("Velmora ready"))) << program.log().toStdString();
        EXPECT_FALSE(program.log().contains("could not be loaded")) << program.log().toStdString();
        program.stop();
    }
}

} // namespace
