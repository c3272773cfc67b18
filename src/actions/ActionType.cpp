#include "actions/ActionType.h"

#include <QCoreApplication>

namespace velmora {

namespace {

struct ActionTypeRow {
    const char* name;
    const char* displayName;
    const char* icon;
};

const ActionTypeRow& row(ActionType type) {
    static const ActionTypeRow rows[] = {
        {"switchInputSource", QT_TRANSLATE_NOOP("ActionType", "Switch Input Source"), "keyboard"},
        {"openApplication", QT_TRANSLATE_NOOP("ActionType", "Open Application"), "app.fill"},
        {"pastePresetText", QT_TRANSLATE_NOOP("ActionType", "Paste Text"), "doc.on.clipboard.fill"},
        {"mediaControl", QT_TRANSLATE_NOOP("ActionType", "Media Control"), "playpause"},
        {"systemSetting", QT_TRANSLATE_NOOP("ActionType", "System Setting"), "gearshape.fill"},
        {"customScript", QT_TRANSLATE_NOOP("ActionType", "Custom Script"), "applescript.fill"},
        {"keyboardShortcut", QT_TRANSLATE_NOOP("ActionType", "Keyboard Shortcut"), "command"},
        {"modifierHold", QT_TRANSLATE_NOOP("ActionType", "Modifier Hold"), "command"},
        {"siriShortcut", QT_TRANSLATE_NOOP("ActionType", "Apple Shortcuts"), "sparkles"},
        {"scrollWheelMode", QT_TRANSLATE_NOOP("ActionType", "Toggle Scroll Wheel Mode"),
         "arrow.up.arrow.down"},
    };
    return rows[static_cast<int>(type)];
}

} // namespace

QString toString(ActionType type) {
    return QString::fromLatin1(row(type).name);
}

std::optional<ActionType> actionTypeFromString(const QString& raw) {
    for (auto type : allActionTypes)
        if (raw == QLatin1String(row(type).name)) return type;
    return std::nullopt;
}

QString displayName(ActionType type) {
    return QCoreApplication::translate("ActionType", row(type).displayName, "Action type");
}

QString icon(ActionType type) {
    return QString::fromLatin1(row(type).icon);
}

} // namespace velmora
