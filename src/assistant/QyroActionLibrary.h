/*
 * Defines the data and the interface through which the assistant's actions are listed, edited,
 * pinned and given target languages. User-defined actions are the stored form; choices are values
 * built on request from them and the built-ins, so a choice that is kept does not follow later
 * edits. The accessors that return references do follow them, so copy the result if it must
 * survive a change.
 */
#pragma once

#include "assistant/QyroTranslationPreferences.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

// Forward declarations are enough because these types appear here just as references or inside a
// shared_ptr.
class Clock;
class QyroLanguageRecognizer;
class StoreContext;
class UserDefaults;

// One menu entry of the writing assistant.
struct QyroActionChoice {
    QString id;
    QString title;
    QString symbol;
    std::optional<QString> instruction;    // custom actions only
    std::optional<QString> targetLanguage; // the language name handed to the prompt

    bool operator==(const QyroActionChoice&) const = default;
};

// A user-defined action.
struct QyroCustomAction {
    QString id;
    QString name;
    QString instruction;
    // Unset means the action names no language of its own, and it is then stored without that key.
    std::optional<QString> targetLanguage;
    // Same name as QyroActionSymbolPicker::defaultSymbol; keep the two equal, so that an action
    // without a symbol and one with an unknown symbol look alike.
    QString symbol = QStringLiteral("text.badge.star");

    bool operator==(const QyroCustomAction&) const = default;
};

enum class QyroActionDisplayMode { text, icon };

// The catalogue of actions (six built-in, then the custom ones), the at most three pinned actions
// of the selection toolbar, and the translate and summarize language settings. Main thread only.
class QyroActionLibrary final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* customActionsKey = "qyro.customActions.v1";
    static constexpr const char* pinnedActionsKey = "qyro.pinnedActions.v1";
    static constexpr const char* displayModeKey = "qyro.selectionActionDisplay";
    // Applied by normalizePins and setPinned; code that adds pins elsewhere has to respect it too.
    static constexpr int maxPins = 3;

    QyroActionLibrary(UserDefaults& defaults, StoreContext& context, Clock& clock,
                      std::shared_ptr<QyroLanguageRecognizer> recognizer, QObject* parent = nullptr);
    static QyroActionLibrary& shared();

    const std::vector<QyroCustomAction>& customActions() const { return customActions_; }
    const QStringList& pinnedIDs() const { return pinnedIDs_; }
    const QyroTranslationPreferences& translationPreferences() const { return translationPreferences_; }
    const QString& summaryTargetLanguage() const { return summaryTargetLanguage_; }

    std::vector<QyroActionChoice> allChoices() const;
    std::optional<QyroActionChoice> choice(const QString& id) const;
    std::vector<QyroActionChoice> pinnedChoices() const;
    std::vector<QyroActionChoice> moreChoices() const;
    QyroActionDisplayMode displayMode() const;

    void saveCustomAction(const QyroCustomAction& action);
    void deleteCustomAction(const QString& id);
    void setPinned(const QString& id, bool pinned);
    void movePinnedActions(const QStringList& ids);
    // Stores actions and pins without emitting a signal; the four editing methods above call it
    // themselves.
    void save();

    QString translationTarget(const QString& text);
    void setTranslationTarget(const QString& target);
    void learnTranslationRoute(const QString& source, const QString& target);
    void setSummaryTargetLanguage(const QString& target);

    static QByteArray encodeCustomActions(const std::vector<QyroCustomAction>& actions);
    // Nothing when the data is not an array of valid actions.
    static std::optional<std::vector<QyroCustomAction>> decodeCustomActions(const QByteArray& data);

signals:
    void customActionsChanged();
    void pinnedIDsChanged();
    void translationPreferencesChanged();
    void summaryTargetLanguageChanged();

private:
    void normalizePins();
    void storeTranslationPreferences(const QyroTranslationPreferences& preferences);

    // Not owned; it has to outlive the library.
    UserDefaults& defaults_;
    QyroTranslationPreferenceStore translationPreferenceStore_;
    std::shared_ptr<QyroLanguageRecognizer> recognizer_;
    std::vector<QyroCustomAction> customActions_;
    QStringList pinnedIDs_;
    QyroTranslationPreferences translationPreferences_;
    // With "auto", the summarize choice carries no target language.
    QString summaryTargetLanguage_ = QStringLiteral("auto");
};

} // namespace velmora
