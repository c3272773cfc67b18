/*
 * Turns a mouse's DPI abilities into compact JSON text and back, and judges whether they are
 * complete enough to use. Unset optional fields are left out of the text, which keeps "unset"
 * apart from any number. fromJson() refuses the whole text at the first malformed field instead of
 * returning a partial result. isUsable() is a separate step because well-formed text can still
 * hold an incomplete or reversed range.
 */
#include "devices/DPICapabilitySnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora {

namespace {
void putOptional(QJsonObject& object, const char* key, const std::optional<int>& value) {
    if (value) object.insert(QLatin1String(key), *value);
}

// False when the key is there but holds no whole number.
bool takeOptional(const QJsonObject& object, const char* key, std::optional<int>& out) {
    const QJsonValue value = object.value(QLatin1String(key));
    // Missing and null both mean unset: this succeeds and leaves `out` as it was.
    if (value.isUndefined() || value.isNull()) return true;
    // toInt() falls back to 0 for a fraction or a number beyond int, so the comparison catches
    // both: 1.5 and 3000000000 each differ from 0, while a real 0 passes.
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInt())) return false;
    out = value.toInt();
    return true;
}
} // namespace

QString DPICapabilitySnapshot::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("supported"), supported);
    putOptional(object, "rangeLow", rangeLow);
    putOptional(object, "rangeHigh", rangeHigh);
    putOptional(object, "step", step);
    putOptional(object, "defaultDPI", defaultDPI);
    // An empty list is written as [] and read back as an empty list, which is not the same as
    // having no list.
    if (discrete) {
        QJsonArray values;
        for (int value : *discrete)
            values.append(value);
        object.insert(QStringLiteral("discrete"), values);
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<DPICapabilitySnapshot> DPICapabilitySnapshot::fromJson(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue supported = object.value(QStringLiteral("supported"));
    // The only required field: {} is refused, {"supported":false} is enough.
    if (!supported.isBool()) return std::nullopt;
    DPICapabilitySnapshot snapshot;
    snapshot.supported = supported.toBool();
    if (!takeOptional(object, "rangeLow", snapshot.rangeLow) ||
        !takeOptional(object, "rangeHigh", snapshot.rangeHigh) ||
        !takeOptional(object, "step", snapshot.step) ||
        !takeOptional(object, "defaultDPI", snapshot.defaultDPI)) {
        return std::nullopt;
    }
    const QJsonValue discrete = object.value(QStringLiteral("discrete"));
    if (!discrete.isUndefined() && !discrete.isNull()) {
        if (!discrete.isArray()) return std::nullopt;
        std::vector<int> values;
        for (const QJsonValue& value : discrete.toArray()) {
            // The same whole-number test as in takeOptional(); one bad entry refuses everything,
            // so [400, 800.5] gives no snapshot at all.
            if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInt()))
                return std::nullopt;
            values.push_back(value.toInt());
        }
        snapshot.discrete = std::move(values);
    }
    return snapshot;
}

// `discrete` takes no part, so a snapshot with only a list of values is not usable. A range of 400
// to 1600 with step 50 and default 800 passes, as does one whose low equals its high.
bool DPICapabilitySnapshot::isUsable() const {
    if (!supported || !rangeLow || !rangeHigh || !step || !defaultDPI) return false;
    // The dereferences rely on the line above having ruled out empty values. A step of at least 1
    // also keeps zero away from callers that divide by it.
    return *rangeLow >= 1 && *step >= 1 && *defaultDPI >= 1 && *rangeLow <= *rangeHigh;
}

} // namespace velmora
