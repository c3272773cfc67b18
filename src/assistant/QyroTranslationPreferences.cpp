#include "assistant/QyroTranslationPreferences.h"

#include "assistant/QyroAction.h"
#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "core/entities/QyroActionPreferenceModel.h"
#include "core_kit/Clock.h"
#include "core_kit/Error.h"

#include <QJsonDocument>

#include <algorithm>

namespace velmora {

QString QyroTranslationPreferences::resolvedTarget(const std::optional<QString>& source,
                                                   const QString& appLanguage,
                                                   const QStringList& preferredLanguages) const {
    const QString fallback = preferredLanguages.isEmpty() ? QStringLiteral("en") : preferredLanguages.first();
    auto supported = [&](const QString& choice) {
        return QyroTargetLanguage::resolveSupportedIdentifier(choice, appLanguage, fallback);
    };
    if (targetLanguage != QLatin1String("auto")) return supported(targetLanguage);

    const std::optional<QString> s = source ? QyroTargetLanguage::resolveIdentifier(*source) : std::nullopt;
    auto differs = [&s](const QString& id) { return !s || *s != id; };
    if (s) {
        const auto route = languageRoutes.find(*s);
        if (route != languageRoutes.end() && route->second != *s) return supported(route->second);
    }
    if (lastExplicitTargetLanguage && differs(*lastExplicitTargetLanguage))
        return supported(*lastExplicitTargetLanguage);
    const QString app = appLanguage == QLatin1String("system") ? fallback : appLanguage;
    if (const auto a = QyroTargetLanguage::resolveIdentifier(app); a && differs(*a)) return *a;
    for (const QString& preferred : preferredLanguages)
        if (const auto p = QyroTargetLanguage::resolveIdentifier(preferred); p && differs(*p)) return *p;
    if (!s) return QStringLiteral("en");
    return *s == QLatin1String("en") ? QStringLiteral("zh-Hans") : QStringLiteral("en");
}

QJsonObject QyroTranslationPreferences::toJson() const {
    QJsonObject routes;
    for (const auto& [source, target] : languageRoutes)
        routes.insert(source, target);
    QJsonObject object{{QStringLiteral("targetLanguage"), targetLanguage},
                       {QStringLiteral("languageRoutes"), routes}};
    if (lastExplicitTargetLanguage)
        object.insert(QStringLiteral("lastExplicitTargetLanguage"), *lastExplicitTargetLanguage);
    return object;
}

QByteArray QyroTranslationPreferences::encodeRoutes(const std::map<QString, QString>& routes) {
    QJsonObject object;
    for (const auto& [source, target] : routes)
        object.insert(source, target);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::map<QString, QString> QyroTranslationPreferences::decodeRoutes(const std::optional<QByteArray>& data) {
    if (!data) return {};
    const QJsonDocument document = QJsonDocument::fromJson(*data);
    if (!document.isObject()) return {};
    std::map<QString, QString> routes;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) return {};
        routes.emplace(it.key(), it.value().toString());
    }
    return routes;
}

struct QyroTranslationPreferenceStore::Row {
    QyroActionPreferenceModel model;
};

QyroTranslationPreferenceStore::QyroTranslationPreferenceStore(StoreContext& context, Clock& clock)
    : context_(context), clock_(clock) {}

// The newest row of the action id; a failed fetch is logged and counts as none.
std::optional<QyroTranslationPreferenceStore::Row>
QyroTranslationPreferenceStore::fetchModel(const QString& actionID) {
    try {
        std::vector<QyroActionPreferenceModel> rows = context_.fetch<QyroActionPreferenceModel>(
            StoreQuery().where(QStringLiteral("actionID"), actionID));
        if (rows.empty()) return std::nullopt;
        auto newest = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.updatedAt.value_or(QDateTime()) < b.updatedAt.value_or(QDateTime());
        });
        return Row{*newest};
    } catch (const Error& error) {
        logError(QStringLiteral("Qyro action preference load failed: ") + error.localizedDescription());
        return std::nullopt;
    }
}

QyroTranslationPreferences QyroTranslationPreferenceStore::load(const QString& actionID) {
    const std::optional<Row> row = fetchModel(actionID);
    if (!row) return {};
    QyroTranslationPreferences preferences;
    preferences.languageRoutes = QyroTranslationPreferences::decodeRoutes(row->model.languageRoutesData);
    preferences.targetLanguage = row->model.targetLanguage.value_or(QStringLiteral("auto"));
    preferences.lastExplicitTargetLanguage = row->model.lastExplicitTargetLanguage;
    return preferences;
}

void QyroTranslationPreferenceStore::save(const QyroTranslationPreferences& preferences,
                                          const QString& actionID) {
    const QDateTime now = clock_.now();
    std::optional<Row> existing = fetchModel(actionID);
    QyroActionPreferenceModel model = existing ? existing->model : QyroActionPreferenceModel{};
    if (!model.actionID) {
        model.actionID = actionID;
        model.createdAt = now;
    }
    model.targetLanguage = preferences.targetLanguage;
    model.languageRoutesData = QyroTranslationPreferences::encodeRoutes(preferences.languageRoutes);
    model.lastExplicitTargetLanguage = preferences.lastExplicitTargetLanguage;
    model.updatedAt = now;
    try {
        if (existing)
            context_.update(model);
        else
            context_.insert(model);
        context_.save();
    } catch (const Error& error) {
        logError(QStringLiteral("Qyro action preference save failed: ") + error.localizedDescription());
    }
}

} // namespace velmora
