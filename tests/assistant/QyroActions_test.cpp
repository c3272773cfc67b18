/*
 * Checks the Qyro writing actions bottom up: prompt texts, language resolution and translation
 * targets as plain functions, then the action library, the symbol picker and the provider settings
 * as stateful objects. The stateful fixtures run over a temporary defaults file, and the library
 * also over its own database file, so building a second object on the same storage stands for a
 * restart. A scripted recognizer lets a test dictate the detected language, and a simulated
 * keychain records and can refuse operations. Language tests additionally share the process-wide
 * defaults and preferred-language source, which their fixture resets around each test.
 */
#include "AssistantTestSupport.h"
#include "assistant/QyroAction.h"
#include "assistant/QyroActionLibrary.h"
#include "assistant/QyroActionSymbolPicker.h"
#include "assistant/QyroLanguageRecognizer.h"
#include "assistant/QyroProviderSettings.h"
#include "assistant/QyroTranslationPreferences.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "platform/sim/SimKeychain.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Ends with an empty line, and the closing text starts with one, so a built-in prompt is simply
// preamble, task and closing joined together with no further separators.
const QString preamble =
    "You are Velmora, an expert writing assistant. Silently infer the source text's content type, purpose, "
    "audience, tone, level of formality, and formatting conventions before responding.\n\n";
const QString closing = "\n\nPreserve factual meaning, names, numbers, links, code, and formatting whenever "
                        "compatible with the task. "
                        "Do not add unsupported information. Return only the transformed text without "
                        "analysis, labels, quotation "
                        "marks, or Markdown fences.";

// The standard defaults are the test binary's private file; each test sets what it reads.
struct LanguageEnvironment : ::testing::Test {
    // Read through the source installed in SetUp at the time of each call, so a test can assign a
    // new list at any point and it takes effect at once.
    QStringList preferred{"en-US"};
    void SetUp() override {
        // Without a stored app language, resolution goes on to the preferred languages; a value
        // left by an earlier test would take precedence and change the results.
        UserDefaults::standard().remove("AppLanguage");
        QyroTargetLanguage::setPreferredLanguagesSource([this] { return preferred; });
    }
    void TearDown() override {
        UserDefaults::standard().remove("AppLanguage");
        // The source installed in SetUp captures this fixture, which is destroyed after the test.
        // Replacing it with a lambda that captures nothing keeps the process-wide hook from
        // reaching into a dead object.
        QyroTargetLanguage::setPreferredLanguagesSource([] { return QStringList{"en-US"}; });
    }
};

// Compares whole strings, so a changed space or comma in a prompt fails here. An empty expected
// value means that no prompt can be built for that combination.
TEST(QyroAction, ExactPromptTexts) {
    struct Case {
        QString actionID;
        // Absent and blank differ: absent selects the built-in prompt for the ID, while a blank
        // instruction gives no prompt at all, even for "polish".
        std::optional<QString> instruction;
        std::optional<QString> language;
        std::optional<QString> expected;
    };
    // Also the text for a missing language: the "translate" row passes none and still expects
    // English.
    const QString translateEnglish =
        "Translate the source text into English. Make the translation natural and idiomatic for its content "
        "type, "
        "audience, tone, and level of formality. Preserve meaning, formatting, names, numbers, links, and "
        "technical "
        "terms; translate proper names only when an established target-language form exists.";
    const QString summary =
        "Summarize the text concisely. Preserve its core purpose, key facts, conclusions, "
        "decisions, and action items. Match the structure to the content instead of forcing a list.";
    // Differs from the plain summary just by "in French" after "concisely". An empty language
    // string counts as no language and yields the plain form.
    const QString summaryFrench =
        "Summarize the text concisely in French. Preserve its core purpose, key facts, "
        "conclusions, decisions, and action items. Match the structure to the content "
        "instead of forcing a list.";
    // Has no language slot: the rows with German and with no language expect the same text,
    // because polishing keeps the source language.
    const QString polish =
        "Improve clarity, flow, word choice, and naturalness while preserving the author's voice, "
        "meaning, level of formality, formatting, and source language. Avoid making the text "
        "unnecessarily longer or more formal.";
    // A given instruction is trimmed and used without preamble or closing, whatever the ID, so
    // "no-such" with "  Make it rhyme.\n" gives "Make it rhyme.". A non-empty language adds a
    // line: "Shorten " with Japanese becomes "Shorten\nRespond in Japanese.". IDs match by exact
    // case, so "Polish" finds nothing.
    for (const Case& c : {
             Case{"translate", std::nullopt, std::nullopt, preamble + translateEnglish + closing},
             Case{"summarize", std::nullopt, QString(""), preamble + summary + closing},
             Case{"summarize", std::nullopt, QString("French"), preamble + summaryFrench + closing},
             Case{"polish", std::nullopt, QString("German"), preamble + polish + closing},
             Case{"polish", std::nullopt, std::nullopt, preamble + polish + closing},
             Case{"polish", QString(" \n "), std::nullopt, std::nullopt},
             Case{"custom", QString(" \n\n"), QString("Japanese"), std::nullopt},
             Case{"no-such", std::nullopt, std::nullopt, std::nullopt},
             Case{"no-such", QString("  Make it rhyme.\n"), std::nullopt, QString("Make it rhyme.")},
             Case{"custom", QString("Shorten "), QString(""), QString("Shorten")},
             Case{"custom", QString("Shorten "), QString("Japanese"),
                  QString("Shorten\nRespond in Japanese.")},
             Case{"Polish", std::nullopt, std::nullopt, std::nullopt},
         })
        EXPECT_EQ(qyroaction::prompt(c.actionID, c.instruction, c.language), c.expected)
            << c.actionID.toStdString() << " / " << c.language.value_or("<none>").toStdString();
}

TEST(QyroAction, EveryBuiltInPromptHasTheFrameAndOneEmptyLineEachSide) {
    for (QyroAction action : qyroaction::all) {
        const QString prompt = qyroaction::systemPrompt(action, std::nullopt);
        EXPECT_TRUE(prompt.startsWith(preamble));
        EXPECT_TRUE(prompt.endsWith("quotation marks, or Markdown fences."));
        // One empty line comes from the end of the preamble and one from the start of the closing
        // text, so a task text that contains an empty line of its own would raise the count.
        EXPECT_EQ(prompt.count("\n\n"), 2);
        EXPECT_FALSE(prompt.contains("\n\n\n"));
    }
    EXPECT_EQ(qyroaction::fromRawValue("summarize"), QyroAction::summarize);
    EXPECT_EQ(qyroaction::title(QyroAction::translate), "Translate");
    EXPECT_EQ(qyroaction::detail(QyroAction::polish), "Improve flow and wording, keeping your tone");
    EXPECT_EQ(qyroaction::symbol(QyroAction::summarize), "text.badge.minus");
}

TEST_F(LanguageEnvironment, ResolvingIdentifiers) {
    struct Case {
        QString choice;
        std::optional<QString> expected;
    };
    // Chinese becomes zh-Hant when either the script is Hant or the region is TW, HK or MO:
    // zh-Hant-CN qualifies by script, zh-Hans-TW by region despite its script. Plain zh and zh-CN
    // become zh-Hans. Other tags lose their region, as en-GB to en, and underscores work like
    // hyphens. Text without a language code gives no value.
    for (const Case& c :
         {Case{"zh-TW", "zh-Hant"}, Case{"zh-HK", "zh-Hant"}, Case{"zh-Hant-CN", "zh-Hant"},
          Case{"zh_MO", "zh-Hant"}, Case{"zh", "zh-Hans"}, Case{"zh-CN", "zh-Hans"},
          Case{"zh-Hans", "zh-Hans"}, Case{"zh-Hans-TW", "zh-Hant"}, Case{"en-US", "en"}, Case{"pt-BR", "pt"},
          Case{"en-GB", "en"}, Case{"ja", "ja"}, Case{"", std::nullopt}, Case{"1234", std::nullopt}})
        EXPECT_EQ(QyroTargetLanguage::resolveIdentifier(c.choice), c.expected) << c.choice.toStdString();

    // The choice "system" is not a language itself but defers to the stored app language, which
    // then goes through the same mapping: zh-HK to zh-Hant.
    UserDefaults::standard().set("AppLanguage", "zh-HK");
    EXPECT_EQ(QyroTargetLanguage::resolveIdentifier("system"), "zh-Hant");
}

// The two results differ in range. A prompt can name a language such as Portuguese or Italian,
// while the supported identifier falls back to "en" for both of them.
TEST_F(LanguageEnvironment, PromptNamesAndSupportedIdentifiers) {
    struct Case {
        QString choice, app, preferred;
        QString promptName, supported;
    };
    // A concrete choice wins, then a concrete app language, then the preferred one. With "system",
    // "de" and "en" the app language decides, giving German; with "system" twice, pt-BR decides.
    for (const Case& c :
         {Case{"system", "system", "pt-BR", "Portuguese", "en"}, Case{"ko", "system", "en", "Korean", "ko"},
          Case{"zh-Hans", "system", "en", "Simplified Chinese", "zh-Hans"},
          Case{"it", "system", "en", "Italian", "en"}, Case{"system", "de", "en", "German", "de"},
          Case{"", "system", "en", "English", "en"}})
        EXPECT_EQ(std::pair(QyroTargetLanguage::resolvePromptName(c.choice, c.app, c.preferred),
                            QyroTargetLanguage::resolveSupportedIdentifier(c.choice, c.app, c.preferred)),
                  std::pair(c.promptName, c.supported))
            << c.choice.toStdString() << " " << c.app.toStdString() << " " << c.preferred.toStdString();
}

// Covers the order in which a target is picked: a fixed target, a learned route for the source,
// the last explicit target, then the app and preferred languages.
TEST_F(LanguageEnvironment, ResolvedTranslationTargets) {
    struct Case {
        const char* name;
        QyroTranslationPreferences preferences;
        std::optional<QString> source;
        QString app;
        QStringList preferred;
        QString expected;
    };
    // Automatic mode with one learned route, Japanese to French, and French as the last explicit
    // target. The other two sets are a fixed French target and untouched defaults.
    const QyroTranslationPreferences learned{"auto", {{"ja", "fr"}}, QString("fr")};
    const QyroTranslationPreferences fixed{"fr", {}, std::nullopt};
    const QyroTranslationPreferences fresh;
    // In automatic mode a candidate equal to the source is passed over. Source fr skips the last
    // explicit fr and lands on en; source en with en-US and de-DE skips to de; source en with just
    // en-US runs out of candidates and ends at zh-Hans. A fixed target is exempt, so fr to fr
    // stays fr.
    for (const Case& c : {
             Case{"fixed, any source", fixed, "ja", "system", {"en-US"}, "fr"},
             Case{"fixed, same source", fixed, "fr", "system", {"en-US"}, "fr"},
             Case{"route", learned, "ja", "system", {"en-US"}, "fr"},
             Case{"last explicit", learned, "de", "system", {"en-US"}, "fr"},
             Case{"source equals last explicit", learned, "fr", "system", {"en-US"}, "en"},
             Case{"en source, en then de", fresh, "en", "system", {"en-US", "de-DE"}, "de"},
             Case{"de source", fresh, "de", "system", {"en-US", "de-DE"}, "en"},
             Case{"ko source", fresh, "ko", "system", {"en-US", "de-DE"}, "en"},
             Case{"no source", fresh, std::nullopt, "system", {"en-US", "de-DE"}, "en"},
             Case{"en source, en only", fresh, "en", "system", {"en-US"}, "zh-Hans"},
             Case{"app language zh-HK", fresh, "en", "zh-HK", {"en-US"}, "zh-Hant"},
             Case{"preferred pt-BR", fresh, "en", "system", {"pt-BR"}, "pt"},
             Case{"route into itself passed over",
                  {"auto", {{"ja", "ja"}}, std::nullopt},
                  "ja",
                  "system",
                  {"en-US"},
                  "en"},
         }) {
        // Keeps the installed preferred-language source in step with the list passed as an
        // argument, so the result is the same whichever of the two is consulted.
        preferred = c.preferred;
        EXPECT_EQ(c.preferences.resolvedTarget(c.source, c.app, c.preferred), c.expected) << c.name;
    }
}

TEST(QyroLanguageRecognizer, DetectsTheDominantLanguage) {
    QyroLanguageRecognizer recognizer;
    EXPECT_EQ(
        recognizer.dominantLanguage("This is a perfectly ordinary English sentence about the weather today."),
        "en");
    EXPECT_EQ(recognizer.dominantLanguage(
                  "Ceci est une phrase tout à fait ordinaire sur le temps qu'il fait aujourd'hui."),
              "fr");
    EXPECT_EQ(recognizer.dominantLanguage("これは今日の天気についてのごく普通の日本語の文章です。"), "ja");
    // Empty text, and text of digits and punctuation alone, yields no language instead of a guess;
    // the target selection treats that as an unknown source.
    EXPECT_FALSE(recognizer.dominantLanguage(""));
    EXPECT_FALSE(recognizer.dominantLanguage("12345 !!! ..."));
}

// ---- action library ----

class ScriptedRecognizer final : public QyroLanguageRecognizer {
public:
    // Empty by default, which plays the part of text whose language can't be determined.
    std::optional<QString> language;
    std::optional<QString> dominantLanguage(const QString&) const override { return language; }
};

// Members are destroyed in reverse order, so the library goes first, before the recognizer, clock,
// database and defaults it was built with, and the temporary directory goes last, after the
// objects whose files it holds.
struct LibraryFixture : LanguageEnvironment {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    std::unique_ptr<PersistenceController> persistence =
        std::make_unique<PersistenceController>(dir.path() + "/Velmora.sqlite");
    ManualClock clock;
    std::shared_ptr<ScriptedRecognizer> recognizer = std::make_shared<ScriptedRecognizer>();
    std::unique_ptr<QyroActionLibrary> library;

    // Calling this again acts as a restart: a new library is built over the same defaults and
    // database, and what it knows must come from storage. The new library is constructed before
    // the old one is released.
    void open() {
        library =
            std::make_unique<QyroActionLibrary>(defaults, persistence->viewContext(), clock, recognizer);
    }
    static QStringList ids(const std::vector<QyroActionChoice>& choices) {
        QStringList out;
        for (const auto& c : choices)
            out << c.id;
        return out;
    }
    // Builds an action that is already clean: no surrounding spaces, no target language and a
    // symbol name that is accepted, so saving should leave it as it is.
    QyroCustomAction custom(const QString& id, const QString& name = "Rhyme") {
        return QyroCustomAction{id, name, "Make it rhyme.", std::nullopt, "sparkles"};
    }
};

TEST_F(LibraryFixture, FirstStart) {
    open();
    EXPECT_TRUE(library->customActions().empty());
    // With nothing stored, three built-in actions are pinned in this order and the remaining ones
    // are offered as further choices.
    EXPECT_EQ(ids(library->pinnedChoices()), (QStringList{"polish", "translate", "summarize"}));
    EXPECT_EQ(ids(library->moreChoices()), (QStringList{"proofread", "simplify", "expand"}));
    EXPECT_EQ(library->displayMode(), QyroActionDisplayMode::text);
    // The stored name must match by exact case; "Icon" is not recognised and falls back to text.
    // The mode follows the defaults without reopening the library.
    defaults.set("qyro.selectionActionDisplay", "Icon");
    EXPECT_EQ(library->displayMode(), QyroActionDisplayMode::text);
    defaults.set("qyro.selectionActionDisplay", "icon");
    EXPECT_EQ(library->displayMode(), QyroActionDisplayMode::icon);
}

TEST_F(LibraryFixture, StoredPinsAreNormalized) {
    struct Case {
        QJsonArray stored;
        QStringList expected;
    };
    // Stored pins are cut to three, repeats are dropped and IDs without an action are skipped. An
    // empty stored list stays empty: it means the user unpinned everything, unlike a missing
    // entry, which brings the initial pins.
    for (const Case& c :
         {Case{{"expand", "polish", "simplify", "proofread"}, {"expand", "polish", "simplify"}},
          Case{{"polish", "polish", "expand"}, {"polish", "expand"}}, Case{{}, {}},
          Case{{"gone", "expand"}, {"expand"}}}) {
        defaults.set("qyro.pinnedActions.v1", c.stored);
        open();
        EXPECT_EQ(library->pinnedIDs(), c.expected);
    }
}

TEST_F(LibraryFixture, PinningRules) {
    open();
    // Starting from polish, translate, summarize, the three places are taken, so expand takes the
    // last one and summarize loses its pin.
    library->setPinned("expand", true);
    EXPECT_EQ(library->pinnedIDs(), (QStringList{"polish", "translate", "expand"}))
        << "the fourth replaces the third";
    // Removing the entry makes a write visible. The library still holds expand as pinned in
    // memory, so the second call has nothing to change and the entry must stay absent.
    defaults.remove("qyro.pinnedActions.v1");
    library->setPinned("expand", true);
    EXPECT_FALSE(defaults.contains("qyro.pinnedActions.v1")) << "pinning a pinned action writes nothing";
    library->setPinned("no-such", true);
    EXPECT_EQ(library->pinnedIDs().size(), 3);
    // A partial order is enough: the named pins come first and the pins left out follow. From
    // polish, translate, expand the result is expand, polish, translate, so reordering can't drop
    // a pin.
    library->movePinnedActions({"expand", "polish"});
    EXPECT_EQ(defaults.arrayValue("qyro.pinnedActions.v1"), (QJsonArray{"expand", "polish", "translate"}));
}

TEST_F(LibraryFixture, CustomActionsAreCleanedStoredAndDeletedWithTheirPins) {
    open();
    library->saveCustomAction({"A", "   ", "x", std::nullopt, "sparkles"});
    EXPECT_TRUE(library->customActions().empty()) << "a blank name is ignored";
    // Saving trims the name, the instruction and the language, and replaces an unknown symbol with
    // the default one, so the stored action differs from what was passed in.
    library->saveCustomAction({"A", " Rhyme ", " Make it rhyme. ", QString(" Japanese "), "no.such.symbol"});
    ASSERT_EQ(library->customActions().size(), 1u);
    EXPECT_EQ(library->customActions()[0],
              (QyroCustomAction{"A", "Rhyme", "Make it rhyme.", "Japanese", "text.badge.star"}));
    library->saveCustomAction(custom("B", "Second"));
    // The pins are full, so A displaces summarize, giving polish, translate, A.
    library->setPinned("A", true);
    // Saving under an existing ID replaces that action. A keeps its place ahead of B and keeps its
    // pin, since pins refer to the ID and not to the name.
    library->saveCustomAction(custom("A", "Renamed"));
    EXPECT_EQ(library->customActions()[0].name, "Renamed") << "replaced in place";
    EXPECT_TRUE(library->pinnedIDs().contains("A"));
    const auto entry = library->choice("B");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->targetLanguage);
    // An absent language is left out of the encoded data altogether, not written as null; decoding
    // accepts both forms.
    EXPECT_FALSE(QyroActionLibrary::encodeCustomActions({custom("B")}).contains("targetLanguage"));

    library->deleteCustomAction("A");
    // Deleting A also removes its pin, but summarize, displaced earlier, doesn't come back, so two
    // pins remain.
    EXPECT_EQ(library->pinnedIDs(), (QStringList{"polish", "translate"}));
    open();
    EXPECT_EQ(ids(library->allChoices()).last(), "B") << "custom actions survive a restart";
}

TEST_F(LibraryFixture, DecodingStoredCustomActions) {
    // A missing symbol is tolerated and gets the default, whereas the instruction is required.
    EXPECT_EQ(QyroActionLibrary::decodeCustomActions(R"([{"id":"a","name":"n","instruction":"i"}])")
                  ->front()
                  .symbol,
              "text.badge.star");
    EXPECT_FALSE(QyroActionLibrary::decodeCustomActions(
                     R"([{"id":"a","name":"n","instruction":"i","targetLanguage":null}])")
                     ->front()
                     .targetLanguage);
    // One entry without an instruction rejects the whole list, including the valid entry before
    // it. Data that isn't an array is rejected as well.
    EXPECT_FALSE(QyroActionLibrary::decodeCustomActions(
        R"([{"id":"a","name":"n","instruction":"i"},{"id":"b","name":"n"}])"));
    EXPECT_FALSE(QyroActionLibrary::decodeCustomActions("{}"));
}

TEST_F(LibraryFixture, TranslationTargetsLearnRoutes) {
    open();
    // An explicit choice does two things: it fixes the target and is remembered as the last
    // explicit target for a later return to automatic.
    library->setTranslationTarget("fr");
    recognizer->language = "ja";
    // Asking for a target has a side effect: with a fixed target and a detected source, the pair
    // is recorded as a route, here ja to fr. The returned value is the language name for the
    // prompt, not its code.
    EXPECT_EQ(library->translationTarget("日本語"), "French");
    EXPECT_EQ(library->translationPreferences().languageRoutes, (std::map<QString, QString>{{"ja", "fr"}}));
    recognizer->language = "fr";
    EXPECT_EQ(library->translationTarget("français"), "French");
    EXPECT_EQ(library->translationPreferences().languageRoutes.size(), 1u) << "no route into itself";

    // Back in automatic mode, ja follows its learned route, de has no route and uses the last
    // explicit fr, and fr can't be translated into itself and so falls to English from the
    // preferred en-US.
    library->setTranslationTarget("auto");
    open(); // the preferences survive in the store
    recognizer->language = "ja";
    EXPECT_EQ(library->translationTarget("x"), "French");
    recognizer->language = "de";
    EXPECT_EQ(library->translationTarget("x"), "French");
    recognizer->language = "fr";
    EXPECT_EQ(library->translationTarget("x"), "English");
    recognizer->language.reset();
    library->setTranslationTarget("de");
    // Called for its side effect alone: the target is fixed at de, but without a source language
    // there is no pair to record, so the ja route remains the single one.
    library->translationTarget("???");
    EXPECT_EQ(library->translationPreferences().languageRoutes.size(), 1u) << "no language, nothing learned";
}

TEST_F(LibraryFixture, PreferredPortugueseWithAppLanguageSystem) {
    // No app language is stored, so automatic mode takes the preferred pt-BR, reduced to pt and
    // named Portuguese. Portuguese stays usable as a target although it isn't a supported
    // identifier.
    preferred = {"pt-BR"};
    open();
    recognizer->language = "en";
    EXPECT_EQ(library->translationTarget("An English text."), "Portuguese");
}

TEST_F(LibraryFixture, SummaryTarget) {
    open();
    library->setSummaryTargetLanguage("de");
    // The setting keeps the code "de", while the choice carries the name "German", the form that
    // goes into a prompt. "auto" leaves the choice without a language, which gives the plain
    // summary.
    EXPECT_EQ(library->choice("summarize")->targetLanguage, "German");
    open();
    EXPECT_EQ(library->summaryTargetLanguage(), "de");
    library->setSummaryTargetLanguage("auto");
    EXPECT_FALSE(library->choice("summarize")->targetLanguage);
    EXPECT_FALSE(library->choice("translate")->targetLanguage);
}

TEST(QyroActionSymbolPicker, SearchAndChoose) {
    QyroActionSymbolPicker picker("");
    // An empty selection is shown as the default symbol.
    EXPECT_EQ(picker.displayedSymbol(), "text.badge.star");
    EXPECT_EQ(QyroActionSymbolPicker::symbols().size(), 42);
    picker.present();
    // The search text is trimmed, ignores case and matches inside a name, which is why
    // "wand.and.stars" is found.
    picker.setSearch(" STAR ");
    EXPECT_EQ(picker.filteredSymbols(), (QStringList{"text.badge.star", "wand.and.stars", "star"}));
    picker.setSearch("chevron.down");
    EXPECT_EQ(picker.filteredSymbols().first(), "chevron.down") << "a valid typed name comes first";
    picker.setSearch("no.such.thing");
    EXPECT_TRUE(picker.filteredSymbols().isEmpty());
    // An invalid name leaves the picker open so the user can correct it. A valid one becomes the
    // selection, closes the picker and clears the search.
    picker.submit();
    EXPECT_TRUE(picker.isPresented()) << "Return with an invalid name does nothing";
    picker.setSearch("chevron.down");
    picker.submit();
    EXPECT_EQ(picker.selection(), "chevron.down");
    EXPECT_FALSE(picker.isPresented());
    EXPECT_TRUE(picker.search().isEmpty());
}

// ---- provider settings ----

struct SettingsFixture : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    SimKeychain keychain;
    // The address where the settings are expected to keep the key, used to read the simulated
    // keychain directly instead of trusting what the settings report.
    const KeychainItemAddress keyItem{"com.harbex.Velmora.Qyro", "openai-compatible-api-key", std::nullopt,
                                      false};

    std::unique_ptr<QyroProviderSettings> open() {
        auto settings = std::make_unique<QyroProviderSettings>(defaults, keychain, QyroKeychain::standard());
        // The key state is loaded by a coroutine, not by the constructor, so the event loop has to
        // run before hasKey reflects the keychain.
        velmora::test::await(settings->loadKeyState());
        return settings;
    }
};

TEST_F(SettingsFixture, NothingStored) {
    const auto settings = open();
    EXPECT_EQ(settings->mode(), QyroProviderMode::hosted);
    EXPECT_TRUE(settings->baseURL().isEmpty());
    EXPECT_FALSE(settings->hasKey());
    EXPECT_FALSE(settings->isOwnAPIConfigured());
}

TEST_F(SettingsFixture, StoredModeNames) {
    // Mode names match exactly; a different case, a partial name or an empty string falls back to
    // hosted.
    for (const auto& [stored, mode] :
         std::vector<std::pair<QString, QyroProviderMode>>{{"ownAPI", QyroProviderMode::ownAPI},
                                                           {"OwnAPI", QyroProviderMode::hosted},
                                                           {"own", QyroProviderMode::hosted},
                                                           {"", QyroProviderMode::hosted}}) {
        defaults.set("qyro.provider.mode", stored);
        EXPECT_EQ(open()->mode(), mode) << stored.toStdString();
    }
}

TEST_F(SettingsFixture, WhenTheOwnEndpointCountsAsConfigured) {
    auto settings = open();
    // A configured endpoint needs a key, a model and an acceptable address. The first two are set
    // beforehand, and the assertion stops the test if the key wasn't saved, so the rows below
    // depend on the address alone.
    ASSERT_TRUE(velmora::test::await(settings->saveAPIKey("sk")).value.value_or(false));
    settings->setModel("m");
    struct Case {
        QString baseURL;
        bool configured;
    };
    for (const Case& c :
         {Case{"https://api.example.com:8443/v1", true}, Case{"http://api.example.com", false},
          Case{"http://127.0.0.1:8080/v1", true}, Case{"https://u@api.example.com", false},
          Case{"https://u:p@api.example.com", false}, Case{"https://api.example.com?", false},
          Case{"https://api.example.com/#x", false}, Case{"https:///v1", false}}) {
        settings->setBaseURL(c.baseURL);
        EXPECT_EQ(settings->isOwnAPIConfigured(), c.configured) << c.baseURL.toStdString();
    }
    settings->setBaseURL("https://api.example.com ");
    EXPECT_EQ(defaults.stringValue("qyro.provider.baseURL"), "https://api.example.com ") << "stored as typed";
    // A model made of spaces counts as missing, so a good address and a stored key aren't enough.
    settings->setModel("  ");
    settings->setBaseURL("https://api.example.com");
    EXPECT_FALSE(settings->isOwnAPIConfigured());
}

TEST_F(SettingsFixture, KeyStorage) {
    auto settings = open();
    // The value is set only when the task ends without an exception. Falling back to true where
    // false is expected, and to false where true is expected, makes a thrown error or a timeout
    // fail the check.
    EXPECT_FALSE(velmora::test::await(settings->saveAPIKey(" \n ")).value.value_or(true));
    const auto calls = keychain.calls();
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const auto& call) {
        return call.operation == SimKeychain::Operation::Write;
    })) << "a blank key never reaches the keychain";
    EXPECT_TRUE(velmora::test::await(settings->saveAPIKey("  sk-one \n")).value.value_or(false));
    // The second save overwrites the first key in the same item, hence one item holding "sk-two".
    EXPECT_TRUE(velmora::test::await(settings->saveAPIKey("sk-two")).value.value_or(false));
    EXPECT_EQ(keychain.itemCount(), 1u);
    EXPECT_EQ(keychain.item(keyItem), QByteArray("sk-two"));
    // A newly built object has to find the key in the keychain, which shows that hasKey doesn't
    // rest on the memory of the object that saved it.
    EXPECT_TRUE(open()->hasKey());

    EXPECT_TRUE(velmora::test::await(settings->deleteAPIKey()).value.value_or(false));
    EXPECT_FALSE(settings->hasKey());
    EXPECT_FALSE(velmora::test::await(settings->deleteAPIKey()).value.value_or(true))
        << "nothing left to delete";
}

TEST_F(SettingsFixture, WithoutASecretServiceNothingIsStored) {
    // Just the write operation is made to fail. The save reports false through its result, and
    // hasKey must not claim a key that was never stored.
    keychain.setFailure(SimKeychain::Operation::Write, KeychainStatus::ServiceUnavailable);
    auto settings = open();
    EXPECT_FALSE(velmora::test::await(settings->saveAPIKey("sk")).value.value_or(true));
    EXPECT_FALSE(settings->hasKey());
    EXPECT_EQ(keychain.itemCount(), 0u);
}

} // namespace
