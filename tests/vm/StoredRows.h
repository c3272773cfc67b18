#pragma once

#include "core/PersistenceController.h"
#include "core/entities/ActionMapping.h"

#include <QString>
#include <QUuid>

#include <vector>

// Rows of the program's store that the real-kernel tests start the program with.
namespace velmora::testing {

// The shortcut the tests map: Command+C (Command is the Meta key on Linux).
inline const QString kTypesCopy = QStringLiteral(R"({"keystroke":{"keyCode":8,"modifiers":["command"]}})");

inline ActionMapping storedMapping(const QString& deviceID, const QString& triggerData,
                                   const QString& actionType, const QString& actionData,
                                   const QString& triggerType = QStringLiteral("mouse")) {
    ActionMapping row;
    row.id = QUuid::createUuid();
    row.name = QStringLiteral("kernel road");
    row.deviceID = deviceID;
    row.triggerType = triggerType;
    row.triggerData = triggerData;
    row.actionType = actionType;
    row.actionData = actionData;
    return row;
}

// A click of the button (the program's numbering) types Command+C.
inline ActionMapping clickTypesCopy(const QString& deviceID, int button) {
    return storedMapping(
        deviceID,
        QStringLiteral(R"({"gestureType":{"button":%1,"clickCount":1,"modifiers":0,"type":"click"}})")
            .arg(button),
        QStringLiteral("keyboardShortcut"), kTypesCopy);
}

// Writes the rows into the store before the program starts; whether the store loaded.
template <typename Row> bool storeRows(const QString& storePath, std::vector<Row> rows) {
    PersistenceController persistence(storePath);
    if (persistence.loadOutcome() != StoreLoadOutcome::Loaded) return false;
    for (Row& row : rows)
        persistence.viewContext().insert(row);
    persistence.viewContext().save();
    return true;
}

} // namespace velmora::testing
