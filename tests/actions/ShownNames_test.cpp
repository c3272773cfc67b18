/*
 * Checks that the names shown for actions, settings, media controls, script templates and errors
 * are translated in eight languages, while stored values stay English. A translator installed for
 * the test marks each looked-up text with its context and source. The shown names are collected
 * under it, taken apart again into context and source, and looked up among the finished messages
 * of the .ts files in the source tree. The collecting has to happen while the translator is
 * installed, since the names are looked up when they are asked for.
 */
#include "actions/ActionError.h"
#include "actions/ActionType.h"
#include "actions/MediaControlAction.h"
#include "actions/ScriptTemplate.h"
#include "actions/SystemSettingLinux.h"
#include "actions/SystemSettingType.h"
#include "platform/sim/SimDesktopCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Answers every lookup of the program's own contexts with "⟦context|source⟧", so a test sees which
// context and source text a shown name was looked up with.
class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        (void)disambiguation;
        (void)n;
        const QString name = QString::fromUtf8(context);
        // A null string means "no translation" to Qt, so texts of Qt itself and of other contexts
        // stay unmarked.
        if (!name.startsWith(QLatin1String("velmora::"))) return {};
        // Both values go in with one arg call, which replaces in a single pass. A "%1" inside the
        // source text therefore stays as it is and still matches the .ts file.
        return QStringLiteral("⟦%1|%2⟧").arg(name, QString::fromUtf8(sourceText));
    }
    // Nothing is loaded from a file, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }
};

using MessageKey = std::pair<QString, QString>; // context, source

// The finished messages of one translation file.
std::set<MessageKey> finishedMessages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::set<MessageKey> found;
    QXmlStreamReader xml(&file);
    QString context, source;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                finished = xml.attributes().value(QLatin1String("type")).isEmpty();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // A translation with a type attribute, such as "unfinished", does not count. The flag
            // is reset after each message, so one without a translation element cannot inherit the
            // result of the message before it.
            if (finished) found.insert({context, source});
            finished = false;
        }
    }
    return xml.hasError() ? std::set<MessageKey>{} : found;
}

QString translationsFolder() {
    // Starts from this source file's own path: tests/actions/../../translations is the
    // translations folder next to tests. The source tree must therefore be present when the test
    // runs.
    return QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../../translations"));
}

// Every name the action pickers and rows show, through the function that shows it.
std::vector<QString> shownTexts() {
    std::vector<QString> texts;
    for (const ActionType type : allActionTypes)
        texts.push_back(displayName(type));
    for (const ActionCategory category : allActionCategories())
        texts.push_back(displayName(category));
    for (const SystemSettingType type : allSystemSettingTypes())
        texts.push_back(displayName(type));
    for (const MediaControlType type : allMediaControlTypes)
        texts.push_back(displayName(type));
    for (const ScriptTemplate value : allScriptTemplates())
        texts.push_back(displayName(value));
    SimDesktopCommands desktop; // offers every command: only the actions' own reasons remain
    for (const SystemSettingType type : allSystemSettingTypes())
        if (const auto reason = unavailableReason(type, desktop)) texts.push_back(*reason);
    for (const ActionError& error :
         {ActionError::applicationNotFound(), ActionError::notABrowser(), ActionError::invalidAction(),
          ActionError::inputSourceNotFound(), ActionError::invalidActionData()})
        texts.push_back(error.localizedDescription());
    return texts;
}

class ShownNames : public ::testing::Test {
protected:
    // Translators apply to the whole application, so this one has to be removed again, or later
    // tests would get marked names.
    void SetUp() override { QCoreApplication::installTranslator(&translator_); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator_); }
    MarkingTranslator translator_;
};

// A name looked up under another context than the one it is listed under stays English forever.
TEST_F(ShownNames, EveryActionNameIsTranslatedInEveryLanguage) {
    std::vector<MessageKey> lookedUp;
    for (const QString& text : shownTexts()) {
        ASSERT_TRUE(text.startsWith(QStringLiteral("⟦")) && text.endsWith(QStringLiteral("⟧")))
            << "shown without translation: " << text.toStdString();
        // Undoes the marking: "⟦velmora::SystemSettingType|Window Overview⟧" gives that context
        // and "Window Overview". Each bracket is one QChar, hence size - 2. Splitting at the first
        // bar keeps a bar in the source text intact.
        const QString inner = text.mid(1, text.size() - 2);
        const qsizetype bar = inner.indexOf(QLatin1Char('|'));
        lookedUp.push_back({inner.left(bar), inner.mid(bar + 1)});
    }
    // Settings and action types alone do not reach this, so the loop above cannot pass with the
    // other lists empty.
    EXPECT_GT(lookedUp.size(), allSystemSettingTypes().size() + allActionTypes.size());
    for (const char* language : {"de", "fr", "ja", "ko", "ru", "id", "zh_Hans", "zh_HK"}) {
        const auto finished = finishedMessages(translationsFolder() +
                                               QStringLiteral("/velmora_%1.ts").arg(QLatin1String(language)));
        // Stops here when the file is missing, malformed or has no finished message, instead of
        // reporting every single name.
        ASSERT_FALSE(finished.empty()) << language;
        for (const auto& key : lookedUp)
            EXPECT_TRUE(finished.contains(key))
                << language << ": " << key.first.toStdString() << " / " << key.second.toStdString();
    }
}

TEST_F(ShownNames, StoredValuesStayEnglishWhileNamesAreTranslated) {
    // Runs with the marking translator installed, so a stored value that went through translation
    // would come back in brackets. The last line shows the contrast: missionControl is stored
    // under that word but shown as "Window Overview".
    EXPECT_EQ(toString(ActionType::pastePresetText), "pastePresetText");
    EXPECT_EQ(toString(ActionCategory::appWindow), "AppWindow");
    EXPECT_EQ(toString(SystemSettingType::missionControl), "missionControl");
    EXPECT_EQ(toString(MediaControlType::playPause), "playPause");
    EXPECT_EQ(ActionError::invalidAction().localizationKey(), "ActionError.invalidAction");
    EXPECT_EQ(displayName(SystemSettingType::missionControl), "⟦velmora::SystemSettingType|Window Overview⟧");
}

} // namespace
