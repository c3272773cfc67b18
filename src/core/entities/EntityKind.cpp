/*
 * Translates entity kinds to names and back through one table, so the two directions cannot
 * disagree.
 */
#include "core/entities/EntityKind.h"

#include <array>
#include <utility>

namespace velmora {

namespace {
// A new kind needs a line here and a larger count; without them toString() gives it an empty name,
// which descriptorOf() would use as its table name.
constexpr std::array<std::pair<EntityKind, const char*>, 9> entityNames{{
    {EntityKind::ActionMapping, "ActionMapping"},
    {EntityKind::AppGestureOverride, "AppGestureOverride"},
    {EntityKind::AppInputMapping, "AppInputMapping"},
    {EntityKind::AppScrollOverride, "AppScrollOverride"},
    {EntityKind::ButtonMapping, "ButtonMapping"},
    {EntityKind::MouseDeviceModel, "MouseDeviceModel"},
    {EntityKind::WebInputMapping, "WebInputMapping"},
    {EntityKind::QyroActionPreferenceModel, "QyroActionPreferenceModel"},
    {EntityKind::QyroCustomActionModel, "QyroCustomActionModel"},
}};
} // namespace

QString toString(EntityKind kind) {
    for (const auto& [k, name] : entityNames)
        if (k == kind) return QString::fromLatin1(name);
    return {};
}

std::optional<EntityKind> entityKindFromString(const QString& raw) {
    for (const auto& [k, name] : entityNames)
        if (raw == QLatin1String(name)) return k;
    // The match is exact, including case: "actionmapping" gives nothing.
    return std::nullopt;
}

QString ObjectID::toString() const {
    return velmora::toString(entity) + '/' + QString::number(row);
}

} // namespace velmora
