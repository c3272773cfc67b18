/*
 * Builds the instruction text for a writing run and works out which language it should name. A run
 * is given either its own instruction or the paragraph of a built-in action, framed by a common
 * opening and closing. For languages, a choice, the app setting and the preferred language are
 * narrowed to one identifier, which is split into parts, normalized and compared with the
 * supported targets. The result is an English name for the instructions or a supported identifier,
 * with English as the fallback. The app setting is read from the user defaults, and the source of
 * preferred languages is replaceable state shared by the whole process.
 */
#include "assistant/QyroAction.h"

#include "core/UserDefaults.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace velmora {

namespace {

// The title and detail are untranslated source strings: QT_TRANSLATE_NOOP only marks them for
// extraction, and the lookup happens in title() and detail().
struct ActionText {
    const char* raw;
    const char* title;
    const char* detail;
    const char* symbol;
};

// Rows must follow the order of the enum, because textOf uses the enum value as the index:
// summarize is 5 and takes the sixth row. A new action needs a row here, a case in paragraph() and
// an entry in qyroaction::all, without which fromRawValue cannot find it.
constexpr ActionText texts[] = {
    {"polish", QT_TRANSLATE_NOOP("velmora::QyroAction", "Polish"),
     QT_TRANSLATE_NOOP("velmora::QyroAction", "Improve flow and wording, keeping your tone"),
     "wand.and.stars"},
    {"proofread", QT_TRANSLATE_NOOP("velmora::QyroAction", "Proofread"),
     QT_TRANSLATE_NOOP("velmora::QyroAction", "Fix grammar, spelling, and punctuation"), "checkmark.seal"},
    {"simplify", QT_TRANSLATE_NOOP("velmora::QyroAction", "Simplify"),
     QT_TRANSLATE_NOOP("velmora::QyroAction", "Make text clearer and easier to read"), "text.alignleft"},
    {"expand", QT_TRANSLATE_NOOP("velmora::QyroAction", "Expand"),
     QT_TRANSLATE_NOOP("velmora::QyroAction", "Add detail and structure to short text"), "text.append"},
    {"translate", QT_TRANSLATE_NOOP("velmora::QyroAction", "Translate"),
     QT_TRANSLATE_NOOP("velmora::QyroAction", "Translate into your chosen language"),
     "character.book.closed"},
    {"summarize", QT_TRANSLATE_NOOP("velmora::QyroAction", "Summarize"),
     QT_TRANSLATE_NOOP("velmora::QyroAction", "Condense text into key points"), "text.badge.minus"},
};

const ActionText& textOf(QyroAction action) {
    return texts[static_cast<int>(action)];
}

// The blank lines around the action's paragraph belong to these two constants, so paragraph()
// returns text without outer spacing. Both are converted with fromLatin1 and should stay plain
// ASCII.
const char* const preamble =
    "You are Velmora, an expert writing assistant. Silently infer the source text's content type, purpose, "
    "audience, tone, level of formality, and formatting conventions before responding.\n\n";
const char* const closing =
    "\n\nPreserve factual meaning, names, numbers, links, code, and formatting whenever compatible with the "
    "task. Do not add unsupported information. Return only the transformed text without analysis, labels, "
    "quotation marks, or Markdown fences.";

// Only translate and summarize look at the language; the other actions tell the model to keep the
// source language.
QString paragraph(QyroAction action, const std::optional<QString>& language) {
    switch (action) {
    case QyroAction::polish:
        return QStringLiteral("Improve clarity, flow, word choice, and naturalness while preserving the "
                              "author's voice, meaning, "
                              "level of formality, formatting, and source language. Avoid making the text "
                              "unnecessarily longer or "
                              "more formal.");
    case QyroAction::proofread:
        return QStringLiteral("Correct grammar, spelling, punctuation, and obvious usage errors. Make the "
                              "minimum changes needed "
                              "and do not rewrite passages that are already correct. Preserve the source "
                              "language and meaning.");
    case QyroAction::simplify:
        return QStringLiteral(
            "Make the text clearer and easier to read by simplifying wording and sentence structure. "
            "Preserve "
            "necessary technical terms, key conditions, meaning, tone, formatting, and source language.");
    case QyroAction::expand:
        return QStringLiteral("Expand the text with useful explanation, transitions, and structure that "
                              "follow from the source. "
                              "Preserve its intent, tone, formatting, and source language. Do not invent "
                              "facts, names, numbers, "
                              "examples, or claims.");
    case QyroAction::translate:
        // With no language given, the sentence reads "Translate the source text into English."
        return QStringLiteral("Translate the source text into ") +
               language.value_or(QStringLiteral("English")) +
               QStringLiteral(
                   ". Make the translation natural and idiomatic for its content type, audience, tone, and "
                   "level "
                   "of formality. Preserve meaning, formatting, names, numbers, links, and technical terms; "
                   "translate proper names only when an established target-language form exists.");
    case QyroAction::summarize: {
        // Here a missing or empty language simply drops the phrase; "French" gives "Summarize the
        // text concisely in French."
        const QString in = language && !language->isEmpty() ? QStringLiteral(" in ") + *language : QString();
        return QStringLiteral("Summarize the text concisely") + in +
               QStringLiteral(
                   ". Preserve its core purpose, key facts, conclusions, decisions, and action items. "
                   "Match the structure to the content instead of forcing a list.");
    }
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new action lacks its case.
    return {};
}

} // namespace

namespace qyroaction {

QString rawValue(QyroAction action) {
    return QString::fromLatin1(textOf(action).raw);
}

std::optional<QyroAction> fromRawValue(const QString& raw) {
    for (QyroAction action : all)
        if (raw == QLatin1String(textOf(action).raw)) return action;
    return std::nullopt;
}

// Looked up on each call, so a translator installed later takes effect. The context string must
// equal the one in the table, or the lookup misses and the English source is returned.
QString title(QyroAction action) {
    return QCoreApplication::translate("velmora::QyroAction", textOf(action).title);
}

QString detail(QyroAction action) {
    return QCoreApplication::translate("velmora::QyroAction", textOf(action).detail);
}

QString symbol(QyroAction action) {
    return QString::fromLatin1(textOf(action).symbol);
}

QString systemPrompt(QyroAction action, const std::optional<QString>& targetLanguage) {
    return QString::fromLatin1(preamble) + paragraph(action, targetLanguage) + QString::fromLatin1(closing);
}

// An instruction takes precedence over the action: actionID is then not looked at, and a blank
// instruction gives nothing rather than falling back to the action. Custom instructions are sent
// without the preamble and closing.
std::optional<QString> prompt(const QString& actionID, const std::optional<QString>& instruction,
                              const std::optional<QString>& targetLanguage) {
    if (instruction) {
        const QString trimmed = instruction->trimmed();
        if (trimmed.isEmpty()) return std::nullopt;
        if (!targetLanguage || targetLanguage->isEmpty()) return trimmed;
        // " Make it rhyme " with "French" becomes "Make it rhyme", a line break and "Respond in
        // French."
        return trimmed + QStringLiteral("\nRespond in ") + *targetLanguage + u'.';
    }
    const std::optional<QyroAction> action = fromRawValue(actionID);
    if (!action) return std::nullopt;
    return systemPrompt(*action, targetLanguage);
}

} // namespace qyroaction

namespace {

// Language code, script and region of a BCP 47 style identifier ("zh-Hant-TW", "pt_BR").
struct LanguageParts {
    QString language;
    QString script;
    QString region;
};

// Normalizes case so that callers can compare parts exactly: "zh_hant_tw" gives zh, Hant and TW,
// and "pt_BR" gives pt and BR with no script.
std::optional<LanguageParts> splitIdentifier(const QString& identifier) {
    // Cuts off a locale modifier: "de_DE@euro" is read as "de_DE".
    QString base = identifier.section(u'@', 0, 0);
    const QStringList tags = base.split(QRegularExpression(QStringLiteral("[-_]")));
    if (tags.isEmpty()) return std::nullopt;
    const QString language = tags.first();
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{2,3}$"));
    // Two or three ASCII letters are required, which turns away the empty string (split returns
    // one empty tag for it) and words such as "system".
    if (!letters.match(language).hasMatch()) return std::nullopt;
    LanguageParts parts{language.toLower(), {}, {}};
    for (qsizetype i = 1; i < tags.size(); ++i) {
        const QString& tag = tags[i];
        // isLetter() also accepts letters outside ASCII, hence the extra bound.
        const bool alpha = !tag.isEmpty() && std::all_of(tag.begin(), tag.end(), [](QChar c) {
            return c.isLetter() && c.unicode() < 128;
        });
        // A script counts only ahead of the region, and the first match of each kind is kept. Tags
        // of other shapes are passed over, so "es-419" yields es without a region.
        if (tag.size() == 4 && alpha && parts.script.isEmpty() && parts.region.isEmpty()) {
            parts.script = tag.left(1).toUpper() + tag.mid(1).toLower();
        } else if (tag.size() == 2 && alpha && parts.region.isEmpty()) {
            parts.region = tag.toUpper();
        }
    }
    return parts;
}

} // namespace

// Each id has to be written the way resolveIdentifier returns it, because the lookups compare for
// equality. An entry "pt-BR" would never match, since that identifier is reduced to "pt".
const std::vector<QyroTargetLanguage>& QyroTargetLanguage::all() {
    static const std::vector<QyroTargetLanguage> list{{"en", "English"},
                                                      {"zh-Hans", "Simplified Chinese"},
                                                      {"zh-Hant", "Traditional Chinese"},
                                                      {"ja", "Japanese"},
                                                      {"ko", "Korean"},
                                                      {"fr", "French"},
                                                      {"de", "German"},
                                                      {"es", "Spanish"},
                                                      {"ru", "Russian"},
                                                      {"id", "Indonesian"}};
    return list;
}

// A setting that is missing and one stored as an empty string both mean "system".
QString QyroTargetLanguage::appLanguageChoice() {
    const QString stored =
        UserDefaults::standard().stringValue(QStringLiteral("AppLanguage")).value_or(QString());
    return stored.isEmpty() ? QStringLiteral("system") : stored;
}

namespace {
// Returns a reference to the one stored function, so that the setter can replace it. The variable
// is created on first use, which avoids depending on the initialization order of other files. No
// lock protects it, so a replacement must not overlap with a read on another thread.
std::function<QStringList()>& preferredLanguagesSource() {
    static std::function<QStringList()> source = [] { return QLocale::system().uiLanguages(); };
    return source;
}
} // namespace

QStringList QyroTargetLanguage::preferredLanguages() {
    return preferredLanguagesSource()();
}

// The source must hold a callable: preferredLanguages() calls it unchecked, and an empty
// std::function throws std::bad_function_call.
void QyroTargetLanguage::setPreferredLanguagesSource(std::function<QStringList()> source) {
    preferredLanguagesSource() = std::move(source);
}

// Relies on the list being ordered by preference, and takes the first entry as it stands, for
// example "fr-CA", leaving normalization to resolveIdentifier.
QString QyroTargetLanguage::fallbackPreferredLanguage() {
    const QStringList preferred = preferredLanguages();
    return preferred.isEmpty() ? QStringLiteral("en") : preferred.first();
}

std::optional<QString> QyroTargetLanguage::resolveIdentifier(const QString& choice) {
    QString identifier = choice;
    if (identifier == QLatin1String("system")) {
        const std::optional<QString> app =
            UserDefaults::standard().stringValue(QStringLiteral("AppLanguage"));
        identifier = app ? *app : fallbackPreferredLanguage();
    }
    const std::optional<LanguageParts> parts = splitIdentifier(identifier);
    // An unreadable identifier is reported as nothing instead of a default, so each caller picks
    // its own fallback.
    if (!parts) return std::nullopt;
    // Only Chinese keeps more than its language code: "pt-BR" becomes "pt", while "zh-TW" becomes
    // "zh-Hant" and a bare "zh" becomes "zh-Hans".
    if (parts->language != QLatin1String("zh")) return parts->language;
    if (parts->script == QLatin1String("Hant")) return QStringLiteral("zh-Hant");
    const bool traditionalRegion = parts->region == QLatin1String("HK") ||
                                   parts->region == QLatin1String("MO") ||
                                   parts->region == QLatin1String("TW");
    return traditionalRegion ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
}

namespace {

// The first value that is not "system" wins, in the order choice, app language, preferred
// language. With "system", "ja" and "fr-CA" the result is "ja"; if the app language is "system"
// too, it is "fr-CA".
QString chooseAmong(const QString& choice, const QString& appLanguage, const QString& preferredLanguage) {
    if (choice != QLatin1String("system")) return choice;
    if (appLanguage != QLatin1String("system")) return appLanguage;
    return preferredLanguage;
}

} // namespace

// The list is searched first because its names tell Simplified from Traditional Chinese. Languages
// outside it are named by QLocale, so "it-IT" is reduced to "it" and gives "Italian".
QString QyroTargetLanguage::resolvePromptName(const QString& choice, const QString& appLanguage,
                                              const QString& preferredLanguage) {
    const std::optional<QString> id = resolveIdentifier(chooseAmong(choice, appLanguage, preferredLanguage));
    if (!id) return QStringLiteral("English");
    for (const QyroTargetLanguage& entry : all())
        if (entry.id == *id) return entry.promptName;
    const QLocale::Language language = QLocale::codeToLanguage(*id);
    // QLocale reports a code it does not know as AnyLanguage, and neither that nor the C locale
    // has a name that makes sense in an instruction.
    if (language == QLocale::AnyLanguage || language == QLocale::C) return QStringLiteral("English");
    return QLocale::languageToString(language);
}

// Picks the identifier as resolvePromptName does, but accepts listed targets only: "it-IT" gives
// "en" here although its prompt name is "Italian". The result therefore always matches an entry of
// all().
QString QyroTargetLanguage::resolveSupportedIdentifier(const QString& choice, const QString& appLanguage,
                                                       const QString& preferredLanguage) {
    const std::optional<QString> id = resolveIdentifier(chooseAmong(choice, appLanguage, preferredLanguage));
    if (!id) return QStringLiteral("en");
    for (const QyroTargetLanguage& entry : all())
        if (entry.id == *id) return *id;
    return QStringLiteral("en");
}

} // namespace velmora
