#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// The six built-in writing-assistant actions and the instruction texts sent to the model.
enum class QyroAction { polish, proofread, simplify, expand, translate, summarize };

namespace qyroaction {

constexpr std::array<QyroAction, 6> all{QyroAction::polish, QyroAction::proofread, QyroAction::simplify,
                                        QyroAction::expand, QyroAction::translate, QyroAction::summarize};

QString rawValue(QyroAction action);
std::optional<QyroAction> fromRawValue(const QString& raw); // exact, case-sensitive
QString title(QyroAction action);                           // localized
QString detail(QyroAction action);                          // localized
QString symbol(QyroAction action);                          // menu symbol name

// Preamble, the action's paragraph (with the language name for translate and summarize), closing.
QString systemPrompt(QyroAction action, const std::optional<QString>& targetLanguage);
// The run's instruction, or nothing when the run cannot be given one.
std::optional<QString> prompt(const QString& actionID, const std::optional<QString>& instruction,
                              const std::optional<QString>& targetLanguage);

} // namespace qyroaction

// A translation target and the English name the instructions use for it.
struct QyroTargetLanguage {
    QString id;
    QString promptName;

    static const std::vector<QyroTargetLanguage>& all();

    // "system" is replaced by the app language, else the first preferred language, else "en";
    // zh becomes zh-Hant (script Hant, or region HK/MO/TW) or zh-Hans; others keep only the language.
    static std::optional<QString> resolveIdentifier(const QString& choice);
    static QString resolvePromptName(const QString& choice, const QString& appLanguage,
                                     const QString& preferredLanguage);
    static QString resolveSupportedIdentifier(const QString& choice, const QString& appLanguage,
                                              const QString& preferredLanguage);

    // The environment the callers read: "AppLanguage" (else "system") and the first preferred
    // language (else "en").
    static QString appLanguageChoice();
    static QStringList preferredLanguages();
    static QString fallbackPreferredLanguage();
    // The system's preferred languages come from the locale settings; tests give their own list.
    static void setPreferredLanguagesSource(std::function<QStringList()> source);
};

} // namespace velmora
