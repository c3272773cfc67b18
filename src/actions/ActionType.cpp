/*
 * Answers the name, title and symbol lookups of the action kinds from one static table. The names
 * are what mappings store, so renaming one leaves rows saved under the old name without a type;
 * titles and symbols can change freely.
 */
#include "actions/ActionType.h"

#include <QCoreApplication>

namespace velmora {

namespace {

struct ActionTypeRow {
    const char* name;
    const char* displayName;
    const char* icon;
};

// The enum value is the index, so the rows must follow the enum's order and cover it completely:
// mediaControl is 3 and takes the fourth row. A new kind needs its row at the same position.
const ActionTypeRow& row(ActionType type) {
    static const ActionTypeRow rows[] = {
        {"switchInputSource", QT_TRANSLATE_NOOP("velmora::ActionType", "Switch Input Source"), "keyboard"},
        {"openApplication", QT_TRANSLATE_NOOP("velmora::ActionType", "Open Application"), "app.fill"},
        {"pastePresetText", QT_TRANSLATE_NOOP("velmora::ActionType", "Paste Text"), "doc.on.clipboard.fill"},
        {"mediaControl", QT_TRANSLATE_NOOP("velmora::ActionType", "Media Control"), "playpause"},
        {"systemSetting", QT_TRANSLATE_NOOP("velmora::ActionType", "System Setting"), "gearshape.fill"},
        {"customScript", QT_TRANSLATE_NOOP("velmora::ActionType", "Custom Script"), "applescript.fill"},
        {"keyboardShortcut", QT_TRANSLATE_NOOP("velmora::ActionType", "Keyboard Shortcut"), "command"},
        {"modifierHold", QT_TRANSLATE_NOOP("velmora::ActionType", "Modifier Hold"), "command"},
        {"siriShortcut", QT_TRANSLATE_NOOP("velmora::ActionType", "Shortcuts Tool"), "sparkles"},
        {"scrollWheelMode", QT_TRANSLATE_NOOP("velmora::ActionType", "Toggle Scroll Wheel Mode"),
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
    // The context must equal the one in the table's QT_TRANSLATE_NOOP marks; otherwise no
    // translation is found and the English text is returned.
    return QCoreApplication::translate("velmora::ActionType", row(type).displayName);
}

QString icon(ActionType type) {
    return QString::fromLatin1(row(type).icon);
}

} // namespace velmora
