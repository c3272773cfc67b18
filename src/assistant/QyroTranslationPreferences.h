#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace velmora {

class Clock;
class StoreContext;

// Where the translate action translates to: a fixed target, or "auto" following learned routes,
// the last explicit target, the app language and the preferred languages, never into the text's own.
struct QyroTranslationPreferences {
    QString targetLanguage = QStringLiteral("auto");
    std::map<QString, QString> languageRoutes; // resolved source id -> target id
    std::optional<QString> lastExplicitTargetLanguage;

    bool operator==(const QyroTranslationPreferences&) const = default;

    QString resolvedTarget(const std::optional<QString>& source, const QString& appLanguage,
                           const QStringList& preferredLanguages) const;

    QJsonObject toJson() const;
    static QByteArray encodeRoutes(const std::map<QString, QString>& routes);
    static std::map<QString, QString> decodeRoutes(const std::optional<QByteArray>& data);
};

// One preference row per action id in the store ("translate", "summarize"). Main thread only.
class QyroTranslationPreferenceStore final {
public:
    QyroTranslationPreferenceStore(StoreContext& context, Clock& clock);

    QyroTranslationPreferences load(const QString& actionID);
    void save(const QyroTranslationPreferences& preferences, const QString& actionID);

private:
    struct Row;
    std::optional<Row> fetchModel(const QString& actionID);

    StoreContext& context_;
    Clock& clock_;
};

} // namespace velmora
