/*
 * Checks that a mouse configuration can be written to JSON, read back and imported into another
 * device. The full path runs from stored mappings through makeBundle and encode to bytes, through
 * decode to a bundle, and then through the importer's preview and commit into the store. Other
 * tests take single stages: the mapping between gestures and file fields, the refusal of damaged
 * or unsuitable files, the schema limit and the suggested file name. Each test gets a fresh store
 * from the fixture.
 */
#include "MouseConfigTransferFixture.h"

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "devices/MouseDeviceRepository.h"
#include "mouse_config/MouseConfigImporter.h"
#include "mouse_config/MouseConfigTransfer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace velmora;
using namespace velmora::MouseConfigTransfer;
using velmora::transfertest::fields;
using velmora::transfertest::TransferFixture;

namespace {

using Click = MouseTrigger::Click;
using Swipe = MouseTrigger::Swipe;
using Composed = MouseTrigger::Composed;

// All fifteen gestures the file can name, clicks with modifiers and a triple count among them.
std::vector<MouseTrigger::GestureType> transferAllGestures() {
    // The list has sixteen entries, which is where the counts of 16 in the round-trip test come
    // from; adding one means changing those too. The swipes cover four directions and between them
    // use onThreshold, onRelease and onInterval, so a mode lost in the file would show up.
    return {Click{3, 0x100, 1},
            Click{3, 0x20, 2},
            Click{4, 0, 3},
            Swipe{3, SwipeDirection::up, SwipeTriggerMode::onThreshold},
            Swipe{3, SwipeDirection::down, SwipeTriggerMode::onRelease},
            Swipe{3, SwipeDirection::left, SwipeTriggerMode::onInterval},
            Swipe{3, SwipeDirection::right, SwipeTriggerMode::onThreshold},
            MouseTrigger::LongPress{4},
            MouseTrigger::ModifierHold{5},
            MouseTrigger::HorizontalScroll{HorizontalScrollDirection::left},
            MouseTrigger::HorizontalScroll{HorizontalScrollDirection::right},
            Composed{5, ComposedPrimaryEvent::buttonClick(1)},
            Composed{4, ComposedPrimaryEvent::wheelUp()},
            Composed{4, ComposedPrimaryEvent::wheelDown()},
            Composed{4, ComposedPrimaryEvent::wheelLeft()},
            Composed{4, ComposedPrimaryEvent::wheelRight()}};
}

// Reduces rows to their normalised triggers, so that two devices can be compared without regard to
// row ids, device ids or order. Duplicates collapse in the set, so the test checks the counts
// separately.
std::set<QString> transferTriggerSet(const std::vector<ActionMapping>& rows) {
    std::set<QString> triggers;
    for (const auto& row : rows)
        triggers.insert(AppGestureOverrideStore::normalizedTriggerData(*row.triggerData));
    return triggers;
}

class Transfer : public TransferFixture {};

TEST_F(Transfer, AllFifteenGesturesWithModifiersSurviveExportAndImport) {
    const MouseDevice source = mouse("mouse:a", "runtime:a");
    for (const auto& gesture : transferAllGestures()) {
        // A modifier hold is stored with an action of its own kind. The other gestures pass an
        // empty string, which storeMapping turns into the default shortcut.
        const bool hold = std::holds_alternative<MouseTrigger::ModifierHold>(gesture);
        storeMapping(gesture, "mouse:a", hold ? "modifierHold" : "keyboardShortcut",
                     hold ? MouseAction{MouseAction::ModifierHold{ModifierKey::shift}}.actionData()
                          : QString());
    }
    // Going through bytes rather than handing the bundle straight to the importer makes the test
    // cover encode and decode as well.
    const QByteArray file = encode(makeBundle(source, context, "1.0", QDateTime::currentDateTimeUtc()));
    QString error;
    const auto bundle = decode(file, &error);
    ASSERT_TRUE(bundle) << error.toStdString();
    EXPECT_EQ(bundle->payload.globalGestures.size(), 16u);

    // This target has no profile and the test stores no record for it, so the expected
    // compatibility is unknownTarget. That result does not hold back any gesture: all sixteen stay
    // applicable and none is skipped.
    const MouseDevice target = mouse("mouse:b", "mouse:b");
    const auto preview = MouseConfigImporter::preview(*bundle, target, context);
    EXPECT_EQ(preview.compatibility, MouseConfigImporter::Compatibility::unknownTarget);
    EXPECT_EQ(preview.globalApplicable.size(), 16u);
    EXPECT_TRUE(preview.globalSkipped.empty());
    const auto result =
        MouseConfigImporter::commit(preview, MouseConfigImporter::Mode::overwrite, target, context, {});
    EXPECT_EQ(result.globalCount, 16);
    // The source rows are read again after the commit, so this also shows that the import left the
    // exported device's triggers in place.
    EXPECT_EQ(transferTriggerSet(mouseMappings("mouse:b")), transferTriggerSet(mouseMappings("mouse:a")));
}

TEST_F(Transfer, GestureFieldsFollowTheFileTable) {
    // One row of the table: a gesture and the fields it must turn into. An empty mode or primary
    // means that the field has to be absent, not that its value is ignored.
    struct Case {
        MouseTrigger::GestureType gesture;
        std::int16_t button;
        const char* name;
        std::optional<QString> mode;
        std::optional<std::int16_t> primary;
    };
    // Horizontal scrolls have no button, so the file gives them negative ids: -1 for right and -2
    // for left. The count of a click goes into the gesture name, so Click{2, 0, 2} becomes
    // doubleClick on button 2.
    const Case cases[] = {
        {Swipe{3, SwipeDirection::left, SwipeTriggerMode::onInterval}, 3, "dragLeft", "onInterval", {}},
        {Composed{5, ComposedPrimaryEvent::buttonClick(1)}, 5, "composedClick", {}, 1},
        {Composed{4, ComposedPrimaryEvent::wheelDown()}, 4, "composedWheelDown", {}, {}},
        {MouseTrigger::HorizontalScroll{HorizontalScrollDirection::right},
         -1,
         "horizontalScrollRight",
         {},
         {}},
        {MouseTrigger::HorizontalScroll{HorizontalScrollDirection::left}, -2, "horizontalScrollLeft", {}, {}},
        {Click{2, 0, 2}, 2, "doubleClick", {}, {}},
    };
    for (const auto& c : cases) {
        const GestureFields f = bindingFields(c.gesture);
        EXPECT_EQ(f.buttonID, c.button) << c.name;
        EXPECT_EQ(f.gesture, c.name);
        EXPECT_EQ(f.mode, c.mode) << c.name;
        EXPECT_EQ(f.primaryButtonID, c.primary) << c.name;
        // Reading the fields back must give the same gesture, so bindingFields and trigger have to
        // be changed together.
        EXPECT_EQ(trigger(f), c.gesture) << c.name;
    }
}

TEST_F(Transfer, OldFilesReadWithTheOldMeaningAndInvalidEntriesGiveNoTrigger) {
    // Without the optional click keys a click has no modifiers; a drag without mode fires on release.
    EXPECT_EQ(trigger(fields(3, "click")), MouseTrigger::GestureType(Click{3, 0, 1}));
    // An unknown mode is not an error: it falls back to onRelease, just as a missing one does.
    EXPECT_EQ(trigger(fields(3, "dragUp", QString("sideways"))),
              MouseTrigger::GestureType(Swipe{3, SwipeDirection::up, SwipeTriggerMode::onRelease}));
    // A composed click needs a primary button other than the held one. Here both are 5, and the
    // next line leaves the primary out; neither gives a trigger.
    EXPECT_FALSE(trigger(fields(5, "composedClick", {}, 5)));
    EXPECT_FALSE(trigger(fields(5, "composedClick")));
    // A composed wheel gesture needs a real held button, so the negative id that a horizontal
    // scroll may carry is refused here.
    EXPECT_FALSE(trigger(fields(-1, "composedWheelUp")));
    EXPECT_FALSE(trigger(fields(3, "tripleTap")));
    EXPECT_FALSE(trigger(fields(3, "click", {}, {}, std::int16_t(0)))); // a click count of 0
}

TEST_F(Transfer, TheFileIsSortedAndHoldsNoNulls) {
    const MouseDevice source = mouse("mouse:a", "mouse:a");
    ActionMapping row = storeMapping(Click{3, 0, 1}, "mouse:a");
    // Clearing the name gives the export an absent optional value. The file must then leave the
    // key out, which the checks for null and for the name key below confirm.
    row.name.reset();
    context.update(row);
    context.save();
    // The empty version must come out as unknown. The fixed UTC time makes the exported date
    // predictable down to the second.
    const QByteArray file =
        encode(makeBundle(source, context, "", QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7), Qt::UTC)));
    EXPECT_FALSE(file.contains("null"));
    // These searches work on the raw text, so they also depend on the space after the colon that
    // Qt's indented JSON writes.
    EXPECT_TRUE(file.contains("\"exportedAt\": \"2026-03-01T09:05:07Z\""));
    EXPECT_TRUE(file.contains("\"appVersion\": \"unknown\""));
    EXPECT_TRUE(file.contains("\"pointerSpeed\": 1")); // no record: the default speed, no DPI
    EXPECT_FALSE(file.contains("userDPI"));
    EXPECT_FALSE(file.contains("\"name\""));
    // Keys come out in alphabetical order, so appVersion stands before exportedAt.
    EXPECT_LT(file.indexOf("\"appVersion\""), file.indexOf("\"exportedAt\""));
}

TEST_F(Transfer, AMalformedFileIsRefusedAsAWholeNamingTheKey) {
    const MouseDevice source = mouse("mouse:a", "mouse:a");
    storeMapping(Click{3, 0, 1}, "mouse:a");
    // One valid export serves as the template. Each case damages a single thing in it, so a
    // refusal can be put down to that change.
    const QJsonObject good =
        QJsonDocument::fromJson(encode(makeBundle(source, context, "1", QDateTime::currentDateTimeUtc())))
            .object();
    struct Case {
        const char* what;
        // Changes the object in place; key is the text that the error must then contain, with the
        // path for nested values.
        std::function<void(QJsonObject&)> damage;
        const char* key;
    };
    const Case cases[] = {
        {"missing payload", [](QJsonObject& o) { o.remove("payload"); }, "payload"},
        {"bad date", [](QJsonObject& o) { o["exportedAt"] = "yesterday"; }, "exportedAt"},
        {"wrong type", [](QJsonObject& o) { o["appVersion"] = 3; }, "appVersion"},
        {"16-bit overflow",
         [](QJsonObject& o) {
             // QJsonObject and QJsonArray hand out nested values as copies, so each changed level
             // has to be written back into its parent, or the damage would never reach the file.
             QJsonObject payload = o["payload"].toObject();
             QJsonArray globals = payload["globalGestures"].toArray();
             QJsonObject first = globals[0].toObject();
             // The largest signed 16-bit value is 32767, so 40000 must be refused rather than
             // wrapped to a negative button.
             first["buttonID"] = 40000;
             globals[0] = first;
             payload["globalGestures"] = globals;
             o["payload"] = payload;
         },
         "globalGestures[0].buttonID"},
        {"negative schema", [](QJsonObject& o) { o["schemaVersion"] = -1; }, "schemaVersion"},
        {"fractional schema", [](QJsonObject& o) { o["schemaVersion"] = 1.5; }, "schemaVersion"},
        {"huge schema", [](QJsonObject& o) { o["schemaVersion"] = 1e300; }, "schemaVersion"},
        {"speed as text",
         [](QJsonObject& o) {
             QJsonObject payload = o["payload"].toObject();
             QJsonObject attributes = payload["deviceAttributes"].toObject();
             attributes["pointerSpeed"] = "fast";
             payload["deviceAttributes"] = attributes;
             o["payload"] = payload;
         },
         "deviceAttributes.pointerSpeed"},
    };
    for (const auto& c : cases) {
        // Works on a copy, so the damage of one case does not carry over into the next.
        QJsonObject damaged = good;
        c.damage(damaged);
        QString error;
        EXPECT_FALSE(decode(QJsonDocument(damaged).toJson(), &error)) << c.what;
        EXPECT_TRUE(error.contains(c.key)) << c.what << ": " << error.toStdString();
    }
    QString error;
    // Text that does not parse has no key to name, so the error speaks of the format instead.
    EXPECT_FALSE(decode("{not json", &error));
    EXPECT_TRUE(error.contains("not JSON"));
}

TEST_F(Transfer, AChosenFileIsReadOnlyWhenItIsARegularFileOfAConfigurationsSize) {
    // Hides the fixture's dir, which keeps these files apart from the store's own directory.
    QTemporaryDir dir;
    Bundle bundle;
    bundle.exportedAt = QDateTime::currentDateTimeUtc();
    const QString good = dir.filePath("good.json");
    const QString large = dir.filePath("large.json");
    const QString fifo = dir.filePath("fifo.json");
    // The large file is one byte over the limit, so it tests the boundary itself. Each QFile
    // closes at the end of its round, which writes the bytes out before readFile opens the path.
    for (const auto& [path, bytes] :
         {std::pair{good, encode(bundle)}, std::pair{large, QByteArray(maximumFileSize + 1, ' ')}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Nobody writes the FIFO: a reader that opened it blocking would wait for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString error;
    // Compares with the decoded encoding instead of the bundle itself, so anything the round trip
    // changes affects both sides alike.
    EXPECT_EQ(readFile(good, &error), decode(encode(bundle)));
    struct Case {
        QString path;
        const char* reason;
    };
    // The reason is checked as well as the refusal, since the large file holds just spaces and
    // would fail as JSON anyway.
    for (const Case& c :
         {Case{fifo, "not a regular file (a FIFO)"}, Case{dir.path(), "not a regular file (a folder)"},
          Case{large, "too large"}, Case{dir.filePath("gone.json"), "does not exist"}}) {
        EXPECT_FALSE(readFile(c.path, &error)) << c.reason;
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    }
}

TEST_F(Transfer, SchemaVersionsAboveTwoAreRefusedAndOldOnesRead) {
    Bundle bundle;
    bundle.exportedAt = QDateTime::currentDateTimeUtc();
    // A version 1 file decodes with appScrollBindings absent, and the preview must treat that as
    // nothing to apply.
    bundle.schemaVersion = 1;
    const auto old = decode(encode(bundle));
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->payload.appScrollBindings);
    EXPECT_TRUE(MouseConfigImporter::preview(*old, mouse("t", "t"), context).appScrollApplicable.empty());
    bundle.schemaVersion = 3;
    // The bundle goes to preview directly, without decode, so it is the importer's own version
    // check that has to throw. FAIL catches the case where it returns normally.
    try {
        MouseConfigImporter::preview(bundle, mouse("t", "t"), context);
        FAIL() << "a newer schema was previewed";
    } catch (const MouseConfigImporter::PreviewError& error) {
        EXPECT_EQ(error.localizedDescription(), "This configuration requires a newer version of Velmora.");
    }
}

TEST_F(Transfer, TheSuggestedNameUsesTheModelWithSlashesReplaced) {
    MouseDevice device = mouse("m", "m");
    // Without a profile the device name is used. Just the slash becomes a dash and the spaces
    // stay, so A/B turns into A-B.
    device.deviceName = "Desk Mouse A/B";
    const QDateTime local(QDate(2026, 3, 12), QTime(9, 5, 7), Qt::LocalTime);
    EXPECT_EQ(suggestedFileName(device, local), "Velmora-Mouse-Desk Mouse A-B-20260312-090507.json");
    // Once a profile with a model exists, the model takes the place of the device name, which is
    // still set here.
    device.profile = MouseProfile{};
    device.profile->model = "Alpha 3S / Pro";
    EXPECT_EQ(suggestedFileName(device, local), "Velmora-Mouse-Alpha 3S - Pro-20260312-090507.json");
}

TEST_F(Transfer, ExportReadsBothIdsPassthroughAndSlotsInOrder) {
    const MouseDevice source = mouse("mouse:a", "runtime:a");
    // One row is stored under the runtime id and one under the logical id. The export has to
    // collect both, hence the two global gestures expected below.
    storeMapping(Click{3, 0, 1}, "runtime:a");
    storeMapping(Click{4, 0, 1}, "mouse:a");
    MouseDeviceRepository repository(context);
    repository.ensureDevice("mouse:a", {"mouse:a"}, 1133, 42, "", "Desk Mouse");
    // Saved with 7 before 3 on purpose: the export must put the slots in button order, so button 3
    // comes first.
    repository.saveMappings({{7, "B7"}, {3, "S1"}}, "mouse:a");
    AppGestureOverrideStore overrides(context);
    // A passthrough has no action to carry. It is exported as a click override of type passthrough
    // with actionData absent.
    overrides.setPassthrough("mouse:a", "org.example.editor", 4);
    const Bundle bundle = makeBundle(source, context, "1", QDateTime::currentDateTimeUtc());
    EXPECT_EQ(bundle.payload.globalGestures.size(), 2u);
    ASSERT_EQ(bundle.payload.appOverrides.size(), 1u);
    EXPECT_EQ(bundle.payload.appOverrides[0].actionType, "passthrough");
    EXPECT_EQ(bundle.payload.appOverrides[0].fields.gesture, "click");
    EXPECT_FALSE(bundle.payload.appOverrides[0].actionData);
    ASSERT_EQ(bundle.payload.buttonSlotMappings.size(), 2u);
    EXPECT_EQ(bundle.payload.buttonSlotMappings[0].buttonID, 3);
}

} // namespace
