#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// One mouse model of the profile database: its names, picture and physical buttons.
struct MouseProfile {
    struct MouseButton {
        // Place of the button on the model's picture, as fractions of its width and height.
        struct ButtonPosition {
            double x = 0;
            double y = 0;
            bool operator==(const ButtonPosition&) const = default;
        };

        std::optional<std::int64_t> id;  // the system's button number
        std::optional<std::int64_t> cid; // HID++ control id
        QString name;
        std::optional<QString> slot; // short slot code ("L", "R", "T", "SM", ...)
        QString icon;
        bool configurable = false;
        std::optional<ButtonPosition> position;

        bool operator==(const MouseButton&) const = default;
    };

    std::int64_t vendorID = 0;
    std::int64_t productID = 0;
    QString vendorIDHex;  // display text, never parsed
    QString productIDHex; // display text, never parsed
    QString brand;
    QString model;
    // Other names the mouse reports over HID++ that do not end with `model` ("aliases", optional).
    std::vector<QString> aliases;
    std::optional<QString> imageName; // the drawing of the model's family
    std::vector<MouseButton> buttons;

    bool operator==(const MouseProfile&) const = default;

    // Optional keys without a value are left out.
    QJsonObject toJson() const;
    // Nothing when a required key is missing or a value has the wrong type; unknown keys are ignored.
    static std::optional<MouseProfile> fromJson(const QJsonObject& object);
};

// The whole profile database file: {"devices": [profile, ...]}.
struct MouseDatabaseRoot {
    std::vector<MouseProfile> devices;

    static std::optional<MouseDatabaseRoot> fromJson(const QJsonObject& object);
};

} // namespace velmora
