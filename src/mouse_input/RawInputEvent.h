#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// Where a raw button transition came from; stored by name.
enum class InputSourceKind { hidppStream, report, unknown };

QString toString(InputSourceKind kind);
std::optional<InputSourceKind> inputSourceKindFromString(const QString& name);

// A button transition that never became a mouse event (HID++-diverted or raw-report buttons).
// Both cases carry the same payload, so a kind field stands in for the two enum cases.
struct RawInputEvent {
    enum class Kind { buttonDown, buttonUp };
    Kind kind = Kind::buttonDown;
    QString logicalDeviceID;
    std::int16_t button = 0;
    InputSourceKind source = InputSourceKind::unknown;
    QDateTime timestamp;

    static RawInputEvent buttonDown(QString deviceID, std::int16_t button, InputSourceKind source,
                                    QDateTime at) {
        return {Kind::buttonDown, std::move(deviceID), button, source, std::move(at)};
    }
    static RawInputEvent buttonUp(QString deviceID, std::int16_t button, InputSourceKind source,
                                  QDateTime at) {
        return {Kind::buttonUp, std::move(deviceID), button, source, std::move(at)};
    }
    bool operator==(const RawInputEvent&) const = default;
};

} // namespace velmora
