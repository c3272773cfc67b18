/*
 * Exercises the store context that sits on a SQLite file: typed rows go in through insert, update
 * and remove, stay pending until save or rollback, and come back through fetch and count. The
 * fixture owns a controller over a temporary file and borrows its context. Tests of what is on
 * disk drop that controller and open a second one, while tests of damaged data write to the file
 * through a separate raw connection. Saves are followed through the didSave signal, whose change
 * sets name rows by kind and row number.
 */
#include "core/AppLog.h"
#include "core/PersistenceController.h"
#include "core/StoreContext.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

#include <map>

using namespace velmora;

namespace {

// The 345 milliseconds are there on purpose: a store that kept whole seconds would fail the
// comparisons. As milliseconds since the epoch this is 1714552212345, the value the number test
// below uses.
const QDateTime t0(QDate(2024, 5, 1), QTime(8, 30, 12, 345), Qt::UTC);

// Builds a row without storing it. It gets a fresh id because insert refuses a row that has none,
// and its objectID is filled in by the insert.
ActionMapping mapping(const QString& name, const QString& triggerType = "mouse",
                      const QString& device = "dev-1") {
    ActionMapping row;
    row.id = QUuid::createUuid();
    row.name = name;
    row.triggerType = triggerType;
    row.deviceID = device;
    row.createdAt = t0;
    return row;
}

StoreChanges lastChanges(QSignalSpy& spy) {
    // Takes the signal out of the spy as well as reading it, so a later spy.count() covers the
    // signals that came after this call.
    return spy.takeLast().at(0).value<StoreChanges>();
}

struct ContextFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<PersistenceController> controller =
        std::make_unique<PersistenceController>(dir.path() + "/Velmora.sqlite");
    // Borrowed from the controller, so it must not be used after controller.reset(). Tests that
    // reset go on with the context of a newly opened controller.
    StoreContext& context = controller->viewContext();

    std::vector<QString> names() {
        std::vector<QString> out;
        for (const auto& row : context.fetch<ActionMapping>())
            out.push_back(row.name.value_or("<none>"));
        return out;
    }
    // Runs SQL on the store file through a second connection, as another writer would.
    void runRaw(const QStringList& statements) {
        {
            // The inner block ends the lifetime of db and query before removeDatabase is called.
            // Qt warns and leaves such objects unusable when a connection is removed while they
            // still exist.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(controller->storePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            for (const QString& s : statements)
                ASSERT_TRUE(query.exec(s)) << s.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
};

TEST_F(ContextFixture, FetchSeesUnsavedChangesAndIdentitySurvivesSave) {
    ASSERT_EQ(controller->loadOutcome(), StoreLoadOutcome::Loaded);
    auto row = mapping("a");
    const ObjectID id = context.insert(row);
    EXPECT_TRUE(id.isValid());
    EXPECT_EQ(row.objectID, id);
    EXPECT_TRUE(context.hasChanges());
    // The row is found before any save, so a fetch must take in the context's own pending writes.
    EXPECT_EQ(context.fetch<ActionMapping>(), std::vector<ActionMapping>{row});

    context.save();
    EXPECT_FALSE(context.hasChanges());
    const auto fetched = context.fetch<ActionMapping>(id);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(*fetched, row);
    // An ObjectID is a kind and a row number together: the same number under another kind finds
    // nothing.
    EXPECT_FALSE(context.fetch<AppGestureOverride>(ObjectID{EntityKind::AppGestureOverride, id.row}));
}

// Dropping the page cache in the middle of a unit of work loses nothing of it.
TEST_F(ContextFixture, ReleasingTheCacheKeepsSavedAndPendingRows) {
    // One row is saved and one is still pending when the cache is dropped, which covers both
    // states in a single pass.
    ActionMapping saved = mapping("saved"), pending = mapping("pending");
    context.insert(saved);
    context.save();
    context.insert(pending);
    context.releaseCache();
    EXPECT_TRUE(context.hasChanges());
    context.save();
    context.releaseCache();
    EXPECT_EQ(names(), (std::vector<QString>{"saved", "pending"}));
}

TEST_F(ContextFixture, RollbackRestoresRowsAsLastSaved) {
    auto kept = mapping("kept");
    auto edited = mapping("edited");
    auto removed = mapping("removed");
    for (auto* row : {&kept, &edited, &removed})
        context.insert(*row);
    context.save();

    edited.name = "changed";
    EXPECT_TRUE(context.update(edited));
    EXPECT_TRUE(context.remove(removed));
    auto added = mapping("added");
    context.insert(added);
    // The pending state shows the edit in place, the removal gone and the new row last. The
    // rollback has to undo all three kinds of change.
    EXPECT_EQ(names(), (std::vector<QString>{"kept", "changed", "added"}));

    context.rollback();
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(names(), (std::vector<QString>{"kept", "edited", "removed"}));
    // The restored row keeps its former objectID, so ids held elsewhere stay valid after a
    // rollback.
    EXPECT_EQ(context.fetch<ActionMapping>(removed.objectID)->objectID, removed.objectID);
    EXPECT_FALSE(context.fetch<ActionMapping>(added.objectID));

    // Work goes on normally after a rollback.
    context.insert(added);
    context.save();
    EXPECT_EQ(names().size(), 4u);
}

TEST_F(ContextFixture, DidSaveNamesWhatChanged) {
    QSignalSpy spy(&context, &StoreContext::didSave);
    auto existing = mapping("existing");
    AppScrollOverride scroll;
    scroll.id = QUuid::createUuid();
    context.insert(existing);
    context.insert(scroll);
    context.save();
    ASSERT_EQ(spy.count(), 1);
    // One save gives one signal, and its inserted set holds rows of different kinds together.
    EXPECT_EQ(lastChanges(spy).inserted, (std::set<ObjectID>{existing.objectID, scroll.objectID}));

    AppGestureOverride gesture;
    gesture.id = QUuid::createUuid();
    context.insert(gesture);
    existing.name = "renamed";
    context.update(existing);
    context.remove(scroll);
    context.save();
    // The count is 1 again, not 2, because lastChanges removed the first signal from the spy.
    ASSERT_EQ(spy.count(), 1);
    const StoreChanges changes = lastChanges(spy);
    EXPECT_EQ(changes.inserted, std::set<ObjectID>{gesture.objectID});
    EXPECT_EQ(changes.updated, std::set<ObjectID>{existing.objectID});
    EXPECT_EQ(changes.deleted, std::set<ObjectID>{scroll.objectID});

    // Inserted and deleted before saving: nothing happened as far as anyone else can tell.
    auto transient = mapping("transient");
    context.insert(transient);
    context.remove(transient);
    EXPECT_FALSE(context.hasChanges());
    // With nothing pending, a save sends no signal, however often it is called.
    context.save();
    context.save();
    EXPECT_EQ(spy.count(), 0);

    // An update followed by a delete in the same save is reported as a delete alone, so a listener
    // is not sent to read a row that no longer exists.
    existing.name = "again";
    context.update(existing);
    context.remove(existing);
    context.save();
    ASSERT_EQ(spy.count(), 1);
    const StoreChanges last = lastChanges(spy);
    EXPECT_TRUE(last.updated.empty());
    EXPECT_EQ(last.deleted, std::set<ObjectID>{existing.objectID});
}

TEST_F(ContextFixture, EveryEntityRoundTripsEveryAttribute) {
    // The values sit on edges where a round trip can lose something: a negative number, an empty
    // string, a fraction, and some fields left unset.
    MouseDeviceModel mouse;
    mouse.id = "logical-1";
    mouse.vendorID = 0x046d;
    mouse.productID = -5;
    mouse.serialNumber = "";
    mouse.deviceName = "MX Master 3S";
    mouse.isConnected = true;
    mouse.profileBrand = "Logitech";
    mouse.firstConnectedAt = t0;
    mouse.lastConnectedAt = t0.addSecs(3600);
    mouse.connectionCount = 7;
    mouse.pointerSpeed = 1.25;
    mouse.userDPI = 1600;
    mouse.dpiCapabilityJSON = R"({"max":8000})";
    context.insert(mouse);

    // The mouse has to be inserted before this line, since the button refers to it by the objectID
    // that insert assigns.
    ButtonMapping button{ObjectID{}, 5, "thumb", t0, t0, mouse.objectID};
    AppGestureOverride gesture{ObjectID{},
                               QUuid::createUuid(),
                               "com.apple.Safari",
                               "logical-1",
                               R"({"gestureType":{}})",
                               "passthrough",
                               "{}",
                               t0,
                               t0};
    AppInputMapping appInput{ObjectID{}, "com.apple.Terminal", t0, "Terminal", "com.apple.keylayout.ABC", t0};
    AppScrollOverride scroll{ObjectID{}, QUuid::createUuid(), "com.example", true, t0, std::nullopt};
    WebInputMapping web{ObjectID{}, t0, "example.com", "Example", "com.apple.inputmethod.SCIM", t0};
    // The bytes start with a zero, so the length of 3 must be given. Without it QByteArray would
    // stop at the first byte and hold nothing.
    QyroActionPreferenceModel preference{ObjectID{}, "translate", "de", QByteArray("\x00\x01\xff", 3),
                                         "fr",       t0,          t0};
    QyroCustomActionModel custom{ObjectID{}, "c1", "Shorten", "Make it shorter", "en", "scissors", t0, t0};
    auto action = mapping("action");
    context.insert(button);
    context.insert(gesture);
    context.insert(appInput);
    context.insert(scroll);
    context.insert(web);
    context.insert(preference);
    context.insert(custom);
    context.insert(action);
    context.save();

    // A fresh controller reads what the file holds, not what the connection remembers.
    controller.reset();
    PersistenceController reopened(dir.path() + "/Velmora.sqlite");
    StoreContext& c = reopened.viewContext();
    EXPECT_EQ(c.fetch<MouseDeviceModel>(), std::vector{mouse});
    EXPECT_EQ(c.fetch<ButtonMapping>(), std::vector{button});
    EXPECT_EQ(c.fetch<AppGestureOverride>(), std::vector{gesture});
    EXPECT_EQ(c.fetch<AppInputMapping>(), std::vector{appInput});
    EXPECT_EQ(c.fetch<AppScrollOverride>(), std::vector{scroll});
    EXPECT_EQ(c.fetch<WebInputMapping>(), std::vector{web});
    EXPECT_EQ(c.fetch<QyroActionPreferenceModel>(), std::vector{preference});
    EXPECT_EQ(c.fetch<QyroCustomActionModel>(), std::vector{custom});
    EXPECT_EQ(c.fetch<ActionMapping>(), std::vector{action});
    const auto stored = c.fetch<MouseDeviceModel>().front();
    EXPECT_EQ(stored.serialNumber, QString("")) << "an empty string stays present";
    // Fields that were left unset come back as missing, not as an empty string or a zero date.
    EXPECT_FALSE(stored.profileModel.has_value());
    EXPECT_FALSE(stored.dpiCapabilityCachedAt.has_value());
}

TEST_F(ContextFixture, QueriesFilterWithBoundValuesOnly) {
    auto keyboard = mapping("keyboard", "keyboard", "");
    auto special = mapping("special", "keyboardSpecial", "");
    auto mouse1 = mapping("mouse1", "mouse", "dev-1");
    auto mouse2 = mapping("mouse2", "mouse", "dev-2");
    auto unbound = mapping("unbound", "mouse", "");
    // A missing device and an empty one are different values: keyboard and special hold "", while
    // this row holds nothing.
    unbound.deviceID.reset();
    for (auto* row : {&keyboard, &special, &mouse1, &mouse2, &unbound})
        context.insert(*row);

    auto fetchNames = [&](const StoreQuery& query) {
        std::vector<QString> out;
        for (const auto& row : context.fetch<ActionMapping>(query))
            out.push_back(*row.name);
        return out;
    };
    struct Case {
        const char* what;
        StoreQuery query;
        std::vector<QString> expected;
    };
    // In plain SQL a comparison with NULL is neither true nor false, so "not equal" has to add the
    // rows without a device itself, and a query for a missing value has to test for NULL. An empty
    // list matches no row, where dropping the condition would match all five. An id can be given
    // as text with braces or as a QUuid. All five rows share t0, so the limit of 2 leaves the
    // first two.
    const Case cases[] = {
        {"in", StoreQuery().whereIn("triggerType", {"keyboard", "keyboardSpecial"}), {"keyboard", "special"}},
        {"equal and in",
         StoreQuery().where("triggerType", "mouse").whereIn("deviceID", {"dev-2", "dev-9"}),
         {"mouse2"}},
        {"not equal keeps missing",
         StoreQuery().whereNot("deviceID", "dev-1").where("triggerType", "mouse"),
         {"mouse2", "unbound"}},
        {"missing value", StoreQuery().where("deviceID", QVariant()), {"unbound"}},
        {"empty in", StoreQuery().whereIn("triggerType", {}), {}},
        {"uuid", StoreQuery().where("id", mouse1.id->toString()), {"mouse1"}},
        {"uuid value", StoreQuery().where("id", QVariant::fromValue(*mouse2.id)), {"mouse2"}},
        {"date", StoreQuery().where("createdAt", t0).limit(2), {"keyboard", "special"}},
        {"injection is just text", StoreQuery().where("name", "x' OR '1'='1"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fetchNames(c.query), c.expected) << c.what;
    EXPECT_EQ(context.fetch<ActionMapping>().size(), 5u);
    // SQL can bind values but not column names. A name that is not an attribute of the entity is
    // therefore refused before it can become part of the statement.
    EXPECT_THROW(context.fetch<ActionMapping>(StoreQuery().where("name = name OR 1", "x")), StoreError);
}

// Text is read as stored, whatever its characters: beyond ASCII, and past a NUL inside it.
TEST_F(ContextFixture, TextReadsBackWhole) {
    // The last text needs its length, since fromUtf16 would otherwise stop at the NUL: six
    // characters of "before", the NUL and five of "after" make 12.
    const QString texts[] = {QStringLiteral("Größe ÆØÅ"), QStringLiteral("日本語のテキスト"),
                             QStringLiteral("\U0001F600 smile"), QString::fromUtf16(u"before\0after", 12)};
    for (const QString& text : texts) {
        auto row = mapping(text);
        row.triggerData = text;
        context.insert(row);
    }
    context.save();
    // The text is read back through a new controller, so it comes from the file and not from
    // anything the first connection kept.
    controller.reset();
    PersistenceController reopened(dir.path() + "/Velmora.sqlite");
    const auto rows = reopened.viewContext().fetch<ActionMapping>();
    ASSERT_EQ(rows.size(), std::size(texts));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, texts[i]);
        // Two columns of the same row hold the same text, which shows that reading one does not
        // disturb the other.
        EXPECT_EQ(rows[i].triggerData, rows[i].name);
    }
    EXPECT_EQ(rows[3].name->size(), 12) << "the text after the NUL is kept";
}

// A count sees the rows a fetch with the same query would read, the unreadable ones too, within the
// limit; a table the store lost is a clear error, not an empty answer.
TEST_F(ContextFixture, CountsAndFailedReads) {
    for (const auto& [name, device] : {std::pair{"a", "dev-1"}, {"b", "dev-1"}, {"c", "dev-2"}}) {
        auto row = mapping(name, "mouse", device);
        context.insert(row);
    }
    context.save();
    // The fourth row has an id that is not a UUID, so count includes it and fetch cannot return
    // it. For dev-1 that gives a count of 3, a count of 2 under the limit of 2, and a fetch of 2
    // rows.
    runRaw(
        {"INSERT INTO ActionMapping(id, name, deviceID, triggerType) VALUES ('bad', 'd', 'dev-1', 'mouse')"});
    EXPECT_EQ(context.count<ActionMapping>(StoreQuery()), 4);
    EXPECT_EQ(context.count<ActionMapping>(StoreQuery().where("deviceID", "dev-1")), 3);
    EXPECT_EQ(context.count<ActionMapping>(StoreQuery().where("deviceID", "dev-1").limit(2)), 2);
    EXPECT_EQ(context.count<ActionMapping>(StoreQuery().whereIn("deviceID", {})), 0);
    EXPECT_EQ(context.fetch<ActionMapping>(StoreQuery().where("deviceID", "dev-1")).size(), 2u);

    // The table is dropped behind the context's back, after the context opened the store, so the
    // error has to surface at the read itself.
    runRaw({"DROP TABLE AppScrollOverride"});
    try {
        context.fetch<AppScrollOverride>();
        ADD_FAILURE() << "a read of a missing table succeeded";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.localizedDescription().contains("no such table"))
            << e.localizedDescription().toStdString();
    }
    EXPECT_THROW(context.count<AppScrollOverride>(StoreQuery()), StoreError);
    EXPECT_EQ(context.fetch<ActionMapping>().size(), 3u) << "the other tables still read";
}

TEST_F(ContextFixture, ButtonMappingsFollowTheirMouse) {
    MouseDeviceModel mouse, other;
    mouse.id = "m1";
    other.id = "m2";
    context.insert(mouse);
    context.insert(other);
    // Buttons a and b belong to the first mouse and c to the other. a and c have the same number
    // and name, so the mouse alone tells them apart.
    ButtonMapping a{ObjectID{}, 3, "back", t0, t0, mouse.objectID};
    ButtonMapping b{ObjectID{}, 4, "forward", t0, t0, mouse.objectID};
    ButtonMapping c{ObjectID{}, 3, "back", t0, t0, other.objectID};
    for (auto* row : {&a, &b, &c})
        context.insert(*row);
    context.save();
    EXPECT_EQ(context.buttonMappings(mouse.objectID), (std::vector{a, b}));

    QSignalSpy spy(&context, &StoreContext::didSave);
    EXPECT_TRUE(context.remove(mouse));
    context.save();
    EXPECT_EQ(context.fetch<ButtonMapping>(), std::vector{c});
    // Removing a mouse takes its buttons with it, and didSave names them too, although remove was
    // called for the mouse alone. Listeners would otherwise keep rows that are gone.
    EXPECT_EQ(lastChanges(spy).deleted, (std::set<ObjectID>{mouse.objectID, a.objectID, b.objectID}));

    // A button's target must be a mouse that still exists. The first attempt gives the id of a
    // button, the second the id of the mouse just deleted, and both are refused at insert, before
    // any save.
    ButtonMapping wrongTarget{ObjectID{}, 1, "x", t0, t0, a.objectID};
    EXPECT_THROW(context.insert(wrongTarget), StoreError);
    ButtonMapping dangling{ObjectID{}, 1, "x", t0, t0, mouse.objectID};
    EXPECT_THROW(context.insert(dangling), StoreError) << "the mouse is gone";
}

// One attribute of many rows set at once (more rows than one statement takes): only those rows change,
// each is named in didSave, and a rollback or a bad request leaves the store as it was.
TEST_F(ContextFixture, OneAttributeOfManyRowsMovesTogether) {
    std::vector<ObjectID> moving;
    for (int i = 0; i < 1200; ++i) {
        auto row = mapping(QStringLiteral("m%1").arg(i), "mouse", i % 2 ? "old" : "other");
        // Odd numbers get "old" and even ones "other", so 600 of the 1200 rows move and the moved
        // rows alternate with those that must stay as they are.
        context.insert(row);
        if (i % 2) moving.push_back(row.objectID);
    }
    context.save();
    auto countOf = [&](const QString& device) {
        return context.fetch<ActionMapping>(StoreQuery().where(QStringLiteral("deviceID"), device)).size();
    };

    context.updateAttribute<ActionMapping>(moving, QStringLiteral("deviceID"), QStringLiteral("new"));
    // The change is pending like any other until a save, so the rollback has to undo it for all
    // 600 rows, even when it took several statements.
    context.rollback();
    EXPECT_EQ(countOf("old"), 600u);
    EXPECT_EQ(countOf("new"), 0u);

    QSignalSpy spy(&context, &StoreContext::didSave);
    context.updateAttribute<ActionMapping>(moving, QStringLiteral("deviceID"), QStringLiteral("new"));
    context.save();
    EXPECT_EQ(countOf("old"), 0u);
    EXPECT_EQ(countOf("new"), 600u);
    EXPECT_EQ(countOf("other"), 600u);
    ASSERT_EQ(spy.count(), 1);
    const StoreChanges changes = lastChanges(spy);
    // Each moved row is listed by its own id, so listeners can treat a bulk change like separate
    // updates.
    EXPECT_EQ(changes.updated, std::set<ObjectID>(moving.begin(), moving.end()));
    EXPECT_TRUE(changes.inserted.empty() && changes.deleted.empty());

    // Three requests that must fail: an attribute that does not exist, an id set to nothing, and
    // ids that belong to a different entity than the one named.
    EXPECT_THROW(context.updateAttribute<ActionMapping>(moving, QStringLiteral("nope"), QStringLiteral("x")),
                 StoreError);
    EXPECT_THROW(context.updateAttribute<ActionMapping>(moving, QStringLiteral("id"), QVariant()),
                 StoreError);
    EXPECT_THROW(
        context.updateAttribute<AppScrollOverride>(moving, QStringLiteral("bundleID"), QStringLiteral("x")),
        StoreError);
    // Clears anything a refused request might have left pending. The 600 rows still hold "new",
    // which was saved earlier.
    context.rollback();
    EXPECT_EQ(countOf("new"), 600u);
}

TEST_F(ContextFixture, WritesThatCannotStandAreRefused) {
    ActionMapping noID = mapping("no id");
    noID.id.reset();
    EXPECT_THROW(context.insert(noID), StoreError);
    // The refusal comes before anything is written, so the context has no pending change left over
    // from it.
    EXPECT_FALSE(context.hasChanges());

    auto row = mapping("row");
    context.insert(row);
    context.remove(row);
    // A row that is not in the store gives false and not an exception. Callers have to check the
    // result to learn that nothing was written.
    EXPECT_FALSE(context.update(row)) << "deleted";
    EXPECT_FALSE(context.remove(row));
    EXPECT_FALSE(context.update(mapping("never inserted")));
}

// Rows damaged outside the program are logged and left out; the readable ones still come back.
TEST_F(ContextFixture, UnreadableRowsAreLoggedAndSkipped) {
    auto good = mapping("good");
    context.insert(good);
    context.save();
    // The saved row has objectID 1, so the rows added here to ActionMapping get 2 to 5 in this
    // order, and "not-a-uuid" is the 3 that the log check below expects. The vendor id 99999999999
    // is above 2147483647, the largest 32-bit integer.
    runRaw({"INSERT INTO ActionMapping(id, name) VALUES (NULL, 'null id')",
            "INSERT INTO ActionMapping(id, name) VALUES ('not-a-uuid', 'bad id')",
            "INSERT INTO ActionMapping(id, name) VALUES (x'0102', 'blob id')",
            "INSERT INTO ActionMapping(id, name, createdAt) VALUES ('" + QUuid::createUuid().toString() +
                "', 'bad date', 'yesterday')",
            "INSERT INTO AppScrollOverride(id, smoothScroll) VALUES ('" +
                QUuid::createUuid().toString(QUuid::WithoutBraces) + "', 'maybe')",
            "INSERT INTO MouseDeviceModel(vendorID) VALUES (99999999999)"});

    EXPECT_EQ(names(), std::vector<QString>{"good"});
    EXPECT_TRUE(context.fetch<AppScrollOverride>().empty());
    EXPECT_TRUE(context.fetch<MouseDeviceModel>().empty());
    // The three fetches above leave six lines: four for ActionMapping, one for AppScrollOverride
    // and one for MouseDeviceModel. The mouse is last because it was fetched last, so the order of
    // the fetches matters to the checks.
    const QStringList log = DiagnosticLogStore::shared().lines(6);
    EXPECT_TRUE(log.filter("skipped unreadable ActionMapping").size() == 4) << log.join('\n').toStdString();
    EXPECT_TRUE(log.last().contains("MouseDeviceModel row objectID=1: vendorID: unreadable 32-bit integer"));
    EXPECT_TRUE(log.filter("ActionMapping row objectID=3: id: unreadable UUID \"not-a-uuid\"").size() == 1);
}

// Ids are read as Qt reads them, whatever form another writer gave them; the ones Qt cannot read are
// left out.
TEST_F(ContextFixture, StoredIdsReadAsQtReadsThemInEveryForm) {
    const QStringList texts{
        QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"),
        QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"),
        QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"),
        QStringLiteral("00000000-0000-0000-0000-000000000000"),
        QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9"),
        QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg"),
        QStringLiteral("0a1b2c3d-4e5f-6071-8293_a4b5c6d7e8f9"),
        QStringLiteral("0a1b2c3-d4e5f-6071-8293-a4b5c6d7e8f9"),
        QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"),
        QStringLiteral("(0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9)"),
        QStringLiteral(" 0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"),
        QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9a"),
    };
    QStringList statements;
    for (int i = 0; i < texts.size(); ++i)
        statements
            << QStringLiteral("INSERT INTO ActionMapping(id, name) VALUES ('%1', '%2')").arg(texts[i]).arg(i);
    runRaw(statements);
    std::map<QString, QUuid> read;
    for (const auto& row : context.fetch<ActionMapping>())
        read[*row.name] = *row.id;
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        // The expected result comes from Qt's own parser and is not written out by hand, so the
        // store is held to whatever Qt accepts.
        const QUuid qt = QUuid::fromString(texts[i]);
        // fromString returns the null id both for text it cannot read and for the all-zero id. The
        // all-zero text is valid, so it has to be named separately.
        const bool readable =
            !qt.isNull() || texts[i] == QStringLiteral("00000000-0000-0000-0000-000000000000");
        const auto found = read.find(QString::number(i));
        // An assertion, because the lines below use the iterator and may do so only when the row
        // was found.
        ASSERT_EQ(found != read.end(), readable);
        if (readable) {
            EXPECT_EQ(found->second, qt);
        }
    }
}

// Stored numbers far outside a field's range are refused while still doubles (the sanitizer build
// reports any conversion that would overflow); NaN reaches SQLite as NULL and reads as no date.
TEST_F(ContextFixture, OutOfRangeNumbersAreSkippedBeforeAnyConversion) {
    struct Case {
        const char* value; // SQL literal
        bool readable;
    };
    // 9e999 is too large for a double, and SQLite reads it as infinity. 9223372036854775808.0 is 2
    // to the power 63, one more than a signed 64-bit integer holds. 1e17 would fit such an integer
    // but is refused as a date, and 1.5 is refused for its fraction. A whole number stored as a
    // real is accepted, so the last two cases give the same date.
    const Case cases[] = {{"1e300", false},
                          {"-1e300", false},
                          {"9e999", false},
                          {"-9e999", false},
                          {"9223372036854775808.0", false},
                          {"-9223372036854775809.0", false},
                          {"1e17", false},
                          {"1.5", false},
                          {"1714552212345.0", true},
                          {"1714552212345", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Both tables are emptied first, so the row counts below belong to this case alone.
        runRaw({"DELETE FROM ActionMapping", "DELETE FROM MouseDeviceModel",
                QStringLiteral("INSERT INTO ActionMapping(id, name, createdAt) VALUES ('%1', 'n', %2)")
                    .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), QLatin1String(c.value)),
                QStringLiteral("INSERT INTO MouseDeviceModel(vendorID) VALUES (%1)")
                    .arg(QLatin1String(c.value))});
        const auto rows = context.fetch<ActionMapping>();
        ASSERT_EQ(rows.size(), c.readable ? 1u : 0u);
        if (c.readable) {
            EXPECT_EQ(rows.front().createdAt->toMSecsSinceEpoch(), 1714552212345);
        }
        // Even the two values that read as dates fail here: 1714552212345 is far above 2147483647.
        EXPECT_TRUE(context.fetch<MouseDeviceModel>().empty()) << "no value here fits a 32-bit vendor id";
    }

    auto row = mapping("nan");
    row.createdAt.reset();
    context.insert(row);
    context.save();
    {
        // Opened by hand because runRaw takes finished SQL text, and NaN has no SQL literal; it
        // has to be bound as a value. The block again ends before the connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(controller->storePath());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        query.prepare(QStringLiteral("UPDATE ActionMapping SET createdAt = ? WHERE name = 'nan'"));
        query.addBindValue(std::numeric_limits<double>::quiet_NaN());
        ASSERT_TRUE(query.exec());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    const auto nan = context.fetch<ActionMapping>(StoreQuery().where("name", "nan"));
    // The row itself must still be returned. A missing date is allowed, unlike an unreadable one,
    // which would have the whole row skipped.
    ASSERT_EQ(nan.size(), 1u);
    EXPECT_FALSE(nan.front().createdAt.has_value());
}

TEST(StoreContext, WithoutAConnectionEveryOperationFailsCleanly) {
    // Without a connection, reads and inserts throw, since they have no answer to give. Save and
    // rollback have nothing pending to act on, so they return quietly.
    StoreContext context(nullptr);
    auto row = mapping("x");
    EXPECT_THROW(context.fetch<ActionMapping>(), StoreError);
    EXPECT_THROW(context.insert(row), StoreError);
    EXPECT_NO_THROW(context.save());
    EXPECT_NO_THROW(context.rollback());
    EXPECT_FALSE(context.isInMemory());
}

} // namespace
