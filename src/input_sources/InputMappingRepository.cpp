/*
 * Folds rows that share an application or a domain into one row, using the same template for both
 * tables. The rows are fetched, grouped by key and sorted by age; the newest takes over what it
 * lacks from the older ones, which are then removed. A run ends in one save, or in a rollback on
 * failure. Once observation has started, each remote change of the store runs both merges.
 */
#include "input_sources/InputMappingRepository.h"

#include "core/AppLog.h"
#include "core/PersistenceController.h"
#include "core/StoreContext.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace velmora {

namespace {

struct MergeTexts {
    QString saveFailed;
    QString merged;
};

QDateTime mappingTime(const auto& row) {
    if (row.updatedAt) return *row.updatedAt;
    if (row.createdAt) return *row.createdAt;
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC); // the distant past
}

// Older first; equal times by the identifier's text.
bool mappingPrecedes(const auto& a, const auto& b) {
    // Comparing the identifiers on equal times makes the choice of the kept row independent of the
    // order in which the store returned them.
    const QDateTime ta = mappingTime(a), tb = mappingTime(b);
    if (ta != tb) return ta < tb;
    return a.objectID.toString() < b.objectID.toString();
}

// An empty text counts as missing. When neither side has text the result is nullopt, so an empty
// string is not kept.
void takeWhenEmpty(std::optional<QString>& kept, const std::optional<QString>& other) {
    if (kept && !kept->isEmpty()) return;
    kept = other && !other->isEmpty() ? other : std::nullopt;
}

template <class Row, class KeyOf>
int mergeDuplicates(StoreContext& context, KeyOf keyOf, const MergeTexts& texts) {
    std::vector<Row> rows;
    try {
        rows = context.fetch<Row>();
    } catch (const StoreError&) {
        return 0;
    }
    std::map<QString, std::vector<Row>> groups;
    // Rows without a key gather under the empty string, a group the loop below skips, so they are
    // not mistaken for duplicates of one another.
    for (auto& row : rows)
        groups[keyOf(row).value_or(QString())].push_back(std::move(row));
    int deleted = 0;
    try {
        for (auto& [key, group] : groups) {
            if (key.isEmpty() || group.size() < 2) continue;
            std::stable_sort(group.begin(), group.end(),
                             [](const Row& a, const Row& b) { return mappingPrecedes(a, b); });
            Row& kept = group.back();
            // The older rows are visited from oldest to newest, so the oldest one with a value
            // fills a gap. With sources A, B and none, the newest row ends up with A.
            for (std::size_t i = 0; i + 1 < group.size(); ++i) {
                takeWhenEmpty(kept.sourceID, group[i].sourceID);
                takeWhenEmpty(kept.name, group[i].name);
                if (context.remove(group[i].objectID)) ++deleted;
            }
            context.update(kept);
        }
        if (deleted == 0) return 0;
        context.save();
    } catch (const StoreError& error) {
        // save() has rolled back; a failure before it leaves changes that must not wait for another save.
        context.rollback();
        logError(texts.saveFailed + error.localizedDescription());
        // The rollback has undone the removals, so a failed merge reports no deleted rows.
        deleted = 0;
    }
    logInfo(texts.merged.arg(deleted));
    return deleted;
}

} // namespace

InputMappingRepository::InputMappingRepository(StoreContext& context) : context_(context) {}

InputMappingRepository::~InputMappingRepository() {
    // The observer captures this object but is bound to the store context, which may live longer.
    // Without the disconnect, a later change would call into a destroyed repository.
    QObject::disconnect(remoteChangeToken_);
}

InputMappingRepository& InputMappingRepository::shared() {
    static InputMappingRepository repository(PersistenceController::shared().viewContext());
    return repository;
}

int InputMappingRepository::mergeDuplicateAppMappings() {
    return mergeDuplicates<AppInputMapping>(
        context_, [](const AppInputMapping& row) { return row.bundleID; },
        {QStringLiteral("合并重复应用输入源映射保存失败: "),
         QStringLiteral("🧹 [Repository] 合并同 bundleID 重复应用输入源映射 %1 条")});
}

int InputMappingRepository::mergeDuplicateWebMappings() {
    return mergeDuplicates<WebInputMapping>(
        context_, [](const WebInputMapping& row) { return row.domain; },
        {QStringLiteral("合并重复网页输入源映射保存失败: "),
         QStringLiteral("🧹 [Repository] 合并同 domain 重复网页输入源映射 %1 条")});
}

void InputMappingRepository::startObservingRemoteChanges() {
    // The token tests true while the connection exists, so a repeated call does not add a second
    // observer that would merge twice.
    if (remoteChangeToken_) return;
    remoteChangeToken_ = QObject::connect(&context_, &StoreContext::remoteChange, &context_, [this] {
        mergeDuplicateAppMappings();
        mergeDuplicateWebMappings();
    });
}

} // namespace velmora
