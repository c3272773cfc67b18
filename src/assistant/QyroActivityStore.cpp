/*
 * Keeps recent assistant runs in memory and, as one JSON text, in the user defaults. Construction
 * loads the log, leaves out old entries, sorts the rest newest first and writes the result back.
 * Recording starts from the stored log rather than from memory, puts the new run in front, prunes
 * and saves.
 */
#include "assistant/QyroActivityStore.h"

#include "core/AppLog.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace velmora {

QyroActivityStore::QyroActivityStore(UserDefaults& defaults, Clock& clock)
    : defaults_(defaults), clock_(clock) {
    entries_ = load();
    // Stable, so runs with equal dates keep their stored order.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const QyroActivity& a, const QyroActivity& b) { return a.date > b.date; });
    save();
}

// The log is stored as its JSON text. One undecodable entry is skipped and logged; the rest survive.
std::vector<QyroActivity> QyroActivityStore::load() const {
    const std::optional<QString> stored = defaults_.stringValue(storageKey);
    if (!stored) {
        // Separates a value of the wrong type, which is logged, from a key that was never set,
        // which is normal.
        if (defaults_.contains(storageKey))
            logError(QStringLiteral("qyro-activity: stored log is not text; starting empty"));
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
    if (!document.isArray()) {
        logError(QStringLiteral("qyro-activity: stored log is not a JSON array; starting empty"));
        return {};
    }
    const QDateTime cutoff = clock_.now().addSecs(-keepSeconds);
    std::vector<QyroActivity> entries;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        std::optional<QyroActivity> activity = QyroActivity::fromJson(array.at(i));
        if (!activity) {
            logError(QStringLiteral("qyro-activity: skipped undecodable entry %1 of the stored log").arg(i));
            continue;
        }
        // An entry exactly keepSeconds old is dropped, matching the <= in record: at noon on 8
        // March, one from noon on 1 March goes.
        if (activity->date > cutoff) entries.push_back(std::move(*activity));
    }
    return entries;
}

void QyroActivityStore::record(const QyroActivity& activity) {
    entries_ = load();
    // No sort follows, so newest-first order relies on the recorded run being the latest.
    entries_.insert(entries_.begin(), activity);
    const QDateTime cutoff = clock_.now().addSecs(-keepSeconds);
    std::erase_if(entries_, [&cutoff](const QyroActivity& entry) { return entry.date <= cutoff; });
    save();
}

// Replaces the stored log with entries_ as it stands, without reading it again first.
void QyroActivityStore::save() {
    QJsonArray array;
    for (const QyroActivity& entry : entries_)
        array.append(entry.toJson());
    defaults_.set(storageKey, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

void QyroActivityStore::clear() {
    entries_.clear();
    defaults_.remove(storageKey);
}

} // namespace velmora
