/*
 * Gives the transfer tests a SQLite store in a temporary directory, with builders for devices,
 * stored mappings and gesture fields. Tests put rows in through storeMapping, run the export or
 * import against the same context, and read the result back with mouseMappings. A test that needs
 * failing writes can install a database trigger through a second connection to the same file.
 */
#pragma once

#include "actions/MouseAction.h"
#include "actions/MouseTrigger.h"
#include "core/PersistenceController.h"
#include "core/StoreContext.h"
#include "devices/MouseDevice.h"
#include "mouse_config/MouseConfigTransfer.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace velmora::transfertest {

inline MouseConfigTransfer::GestureFields fields(std::int16_t button, const QString& gesture,
                                                 std::optional<QString> mode = {},
                                                 std::optional<std::int16_t> primary = {},
                                                 std::optional<std::int16_t> clickCount = {}) {
    MouseConfigTransfer::GestureFields f;
    f.buttonID = button;
    f.gesture = gesture;
    f.mode = mode;
    f.primaryButtonID = primary;
    f.clickCount = clickCount;
    return f;
}

// A store of its own and two mice: the one exported from and the one imported into.
class TransferFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The order of these members matters: the path comes from dir, and context is taken from
    // persistence, so each has to be initialised after the one it uses. Destruction runs
    // backwards, so the store goes before its directory.
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    StoreContext& context = persistence.viewContext();

    static MouseDevice mouse(const QString& logical, const QString& runtime, std::int64_t vendor = 1133) {
        MouseDevice device;
        device.id = runtime;
        device.logicalDeviceID = logical;
        device.vendorID = vendor;
        device.productID = 42;
        device.deviceName = "Desk Mouse";
        return device;
    }

    static QString shortcutData(std::int64_t keyCode = 11) {
        return MouseAction{MouseAction::KeyboardShortcut{KeystrokeSpec{keyCode, {ModifierKey::command}}}}
            .actionData();
    }

    // Saves at once, so the row is in the store when the call returns, and hands back a copy that
    // a test can change and pass to update. An empty actionData is replaced by the shortcutData
    // default.
    ActionMapping storeMapping(const MouseTrigger::GestureType& gesture, const QString& deviceID,
                               const QString& actionType = "keyboardShortcut", QString actionData = {}) {
        ActionMapping row;
        row.id = QUuid::createUuid();
        row.triggerType = "mouse";
        row.triggerData = *MouseTrigger(gesture).toJSONString();
        row.actionType = actionType;
        row.actionData = actionData.isEmpty() ? shortcutData() : actionData;
        row.deviceID = deviceID;
        row.name = "stored";
        context.insert(row);
        context.save();
        return row;
    }

    std::vector<ActionMapping> mouseMappings(const QString& deviceID) {
        return context.fetch<ActionMapping>(
            StoreQuery().where("triggerType", "mouse").where("deviceID", deviceID));
    }

    // Every later write of the kind on the table fails, as a damaged store would.
    void sabotage(const QString& trigger) {
        {
            // The inner block ends the lives of db and query before removeDatabase, because Qt
            // wants no handle to a connection left when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "transfer_saboteur");
            db.setDatabaseName(persistence.storePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(trigger));
        }
        QSqlDatabase::removeDatabase("transfer_saboteur");
    }
};

} // namespace velmora::transfertest
