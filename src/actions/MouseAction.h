#pragma once

#include "actions/ActionType.h"
#include "actions/MediaControlAction.h"
#include "actions/SystemSettingType.h"
#include "keyboard/KeystrokeSpec.h"
#include "keyboard/ModifierKey.h"

#include <QString>

#include <optional>
#include <variant>

namespace velmora {

// The action bound to one gesture of a mouse button, as the mouse views edit it. Never stored by
// itself: a row holds its actionType and the action record's JSON.
struct MouseAction {
    struct SystemSetting {
        SystemSettingType settingType;
        bool operator==(const SystemSetting&) const = default;
    };
    struct MediaControl {
        MediaControlType controlType;
        bool operator==(const MediaControl&) const = default;
    };
    struct KeyboardShortcut {
        KeystrokeSpec keystroke;
        bool operator==(const KeyboardShortcut&) const = default;
    };
    struct ModifierHold {
        ModifierKey modifier;
        bool operator==(const ModifierHold&) const = default;
    };
    struct OpenApplication {
        QString appPath;
        QString appName;
        bool operator==(const OpenApplication&) const = default;
    };
    struct SiriShortcut {
        QString name;
        bool operator==(const SiriShortcut&) const = default;
    };
    struct ScrollWheelMode {
        bool operator==(const ScrollWheelMode&) const = default;
    };
    struct CustomScript {
        QString scriptName;
        QString scriptContent;
        bool operator==(const CustomScript&) const = default;
    };
    using Value = std::variant<SystemSetting, MediaControl, KeyboardShortcut, ModifierHold, OpenApplication,
                               SiriShortcut, ScrollWheelMode, CustomScript>;

    Value value;

    // From a row's two texts; nothing for the kinds a gesture cannot carry or undecodable JSON.
    static std::optional<MouseAction> fromStored(const QString& actionType, const QString& actionData);
    ActionType actionType() const;
    // The action record's JSON; a wheel-mode toggle is written without a target ("{}").
    QString actionData() const;

    bool operator==(const MouseAction&) const = default;
};

} // namespace velmora
