#pragma once

#include <QMetaType>
#include <QString>

#include <compare>
#include <optional>

namespace velmora {

// The nine stored entities; each name is also its table name.
enum class EntityKind {
    ActionMapping,
    AppGestureOverride,
    AppInputMapping,
    AppScrollOverride,
    ButtonMapping,
    MouseDeviceModel,
    WebInputMapping,
    QyroActionPreferenceModel,
    QyroCustomActionModel,
};
QString toString(EntityKind kind);
std::optional<EntityKind> entityKindFromString(const QString& raw);

// Stable identity of one stored row: assigned at insert, unchanged by save.
struct ObjectID {
    EntityKind entity = EntityKind::ActionMapping;
    qint64 row = 0; // 0 until the row is inserted

    bool isValid() const { return row > 0; }
    QString toString() const; // "ActionMapping/12"
    friend auto operator<=>(const ObjectID&, const ObjectID&) = default;
};

} // namespace velmora

Q_DECLARE_METATYPE(velmora::ObjectID)
