/*
 * Mouse configuration imports are run from a bundle built in memory to the rows they leave in a
 * store. A preview compares the bundle with the target mouse and the store, and sorts its entries
 * into applicable, skipped, conflicting and needing confirmation; commit then writes that preview
 * in merge or overwrite mode. Most tests share the fixture's context between seeding, previewing,
 * committing and reading back. The last two hand the preview to another thread, which writes
 * through a store path, and then read the result through the main context.
 */
#include "MouseConfigTransferFixture.h"

#include "actions/AppGestureOverrideStore.h"
#include "devices/MouseDeviceRepository.h"
#include "mouse_config/MouseConfigImporter.h"
#include "mouse_config/MouseConfigTransfer.h"
#include "support/FullDisk.h"

#include <QThread>

#include <thread>

using namespace velmora;
using namespace velmora::MouseConfigTransfer;
using namespace velmora::MouseConfigImporter;
using velmora::transfertest::fields;
using velmora::transfertest::TransferFixture;

namespace {

// What an import leaves in a store, without the row numbers, identities and times each write makes.
QStringList storedConfiguration(StoreContext& context) {
    // An absent value becomes "-", so it stays apart from an empty string, which would leave just
    // a gap between two spaces.
    const auto text = [](const std::optional<QString>& value) { return value.value_or(QStringLiteral("-")); };
    QStringList rows;
    for (const auto& row : context.fetch<ActionMapping>())
        rows << QStringList{"mapping",
                            text(row.deviceID),
                            text(row.triggerType),
                            text(row.triggerData),
                            text(row.actionType),
                            text(row.actionData),
                            text(row.name)}
                    .join(' ');
    for (const auto& row : context.fetch<AppGestureOverride>())
        rows << QStringList{"override",           text(row.deviceID),
                            text(row.bundleID),   text(row.triggerData),
                            text(row.actionType), text(row.actionData)}
                    .join(' ');
    for (const auto& row : context.fetch<AppScrollOverride>())
        rows << "scroll " + text(row.bundleID) + (row.smoothScroll ? " on" : " off");
    for (const auto& row : context.fetch<MouseDeviceModel>()) {
        rows << QStringLiteral("device %1 speed %2 dpi %3")
                    .arg(text(row.id))
                    .arg(row.pointerSpeed)
                    .arg(row.userDPI ? QString::number(*row.userDPI) : QStringLiteral("-"));
        // The objectID serves only to find the slots. The printed row names the device by its id,
        // which is the same in two stores that hold the same mouse.
        for (const auto& slot : context.buttonMappings(row.objectID))
            rows << QStringLiteral("slot %1 %2 %3").arg(text(row.id)).arg(slot.buttonID).arg(text(slot.slot));
    }
    // Sorting makes two stores with the same rows compare equal whatever order the rows were
    // fetched in.
    rows.sort();
    return rows;
}

// Runs commitElsewhere on a thread of its own, as the Mouse page does; the thread it ran on in `ranOn`.
CommitResult commitOnAnotherThread(const QString& storePath, const ImportPreview& preview, Mode mode,
                                   const MouseDevice& target, const CommitOptions& options,
                                   QThread** ranOn = nullptr) {
    // The thread sets exactly one of these two: result when the commit returns, failure when it
    // throws. Both are read only after join(), so no lock is needed.
    std::optional<CommitResult> result;
    std::exception_ptr failure;
    std::thread writer([&] {
        // The thread has ended by the time the caller sees this pointer, so it is good for
        // comparing, not for dereferencing.
        if (ranOn) *ranOn = QThread::currentThread();
        try {
            result = commitElsewhere(storePath, preview, mode, target, options);
        } catch (...) {
            // An exception that left a std::thread's function would end the whole process. It is
            // kept here and thrown again on the calling thread, where a test can catch it.
            failure = std::current_exception();
        }
    });
    writer.join();
    if (failure) std::rethrow_exception(failure);
    return *result;
}

class Importer : public TransferFixture {
protected:
    // Works on the fixture's own context, so what it stores is visible to preview and commit, and
    // what they write is visible to it.
    MouseDeviceRepository repository{context};

    // Empty action data is replaced by a valid shortcut, so a test that wants undecodable data has
    // to pass some text, such as "{}".
    static GestureBinding binding(std::int16_t button, const QString& gesture,
                                  QString actionType = "keyboardShortcut", QString actionData = {}) {
        GestureBinding b;
        b.fields.buttonID = button;
        b.fields.gesture = gesture;
        b.actionType = actionType;
        b.actionData = actionData.isEmpty() ? shortcutData() : actionData;
        return b;
    }
    // Builds a bundle with global gestures and nothing else to apply; a test adds the settings,
    // slots and overrides it needs. The source vendor 1133 is what makes a target of the same
    // vendor sameVendor, while one with vendor 9 is cross.
    static Bundle bundleFrom(const QString& stableID, std::vector<GestureBinding> globals) {
        Bundle bundle;
        bundle.exportedAt = QDateTime::currentDateTimeUtc();
        bundle.source.stableID = stableID;
        bundle.source.vendorID = 1133;
        bundle.payload.globalGestures = std::move(globals);
        bundle.payload.appScrollBindings = std::vector<AppScrollBinding>{};
        return bundle;
    }
    // A target whose profile lists buttons 0 to 5.
    static MouseDevice profiledMouse(const QString& model = "Model S") {
        // The two ids differ on purpose for the tests: a mapping stored under "runtime:t" has to
        // be recognised as this mouse's, just like one under "mouse:t".
        MouseDevice device = mouse("mouse:t", "runtime:t");
        MouseProfile profile;
        profile.model = model;
        for (int id = 0; id <= 5; ++id) {
            MouseProfile::MouseButton button;
            button.id = id;
            profile.buttons.push_back(button);
        }
        device.profile = profile;
        return device;
    }
};

TEST_F(Importer, CompatibilityFollowsTheFirstMatchingRule) {
    MouseDevice bare = mouse("mouse:t", "mouse:t");
    MouseDevice detected = bare;
    detected.detectedButtons = std::vector<std::int64_t>{0, 1, 2};
    MouseDevice otherVendor = detected;
    otherVendor.vendorID = 9;
    struct Case {
        QString stableID;
        std::optional<QString> sourceModel;
        MouseDevice target;
        Compatibility expected;
    };
    // Each row shows one rule winning over those below it. The first has the same id but another
    // model, and is still sameDevice. The second has another id and the same model. The third
    // differs from the fourth only in having no detected buttons, and so is unknownTarget although
    // the vendor matches. The last two differ in the vendor alone.
    const Case cases[] = {
        {"mouse:t", QString("Other"), profiledMouse(), Compatibility::sameDevice},
        {"mouse:x", QString("Model S"), profiledMouse(), Compatibility::sameProfile},
        {"mouse:x", {}, bare, Compatibility::unknownTarget},
        {"mouse:x", {}, detected, Compatibility::sameVendor},
        {"mouse:x", {}, otherVendor, Compatibility::cross},
    };
    for (const auto& c : cases) {
        Bundle bundle = bundleFrom(c.stableID, {});
        bundle.source.profileModel = c.sourceModel;
        EXPECT_EQ(preview(bundle, c.target, context).compatibility, c.expected)
            << toString(c.expected).toStdString();
    }
}

TEST_F(Importer, ThePreviewSplitsApplicableSkippedAndConflicting) {
    const MouseDevice target = profiledMouse();
    storeMapping(MouseTrigger::Click{3, 0, 1}, "runtime:t"); // under the runtime id: still the target's
    // The stored speed, slot and scroll switch each give the bundle below something to conflict
    // with.
    repository.ensureDevice("mouse:t", {"mouse:t"}, 1133, 42, "", "Desk Mouse");
    repository.setPointerSpeed(1.5, "mouse:t");
    repository.saveMappings({{3, "S1"}}, "mouse:t");
    AppScrollOverride docs;
    docs.id = QUuid::createUuid();
    docs.bundleID = "org.example.docs";
    docs.smoothScroll = true;
    context.insert(docs);
    context.save();

    // Against buttons 0 to 5, the click on 3 and the scroll on -2 apply, the latter because a
    // horizontal scroll needs no listed button. Button 7 is outside the profile. The composed
    // click on 5 and the composed wheel on -1 are refused as well, and the last entry has a text
    // where the key code should be a number, so its action cannot be decoded.
    Bundle bundle =
        bundleFrom("mouse:x", {binding(3, "click"), binding(7, "click"), binding(-2, "horizontalScrollLeft"),
                               binding(5, "composedClick"), binding(-1, "composedWheelUp"),
                               binding(3, "dragUp", "keyboardShortcut", "{\"keyCode\":\"x\"}")});
    // Index 3 is the composedClick entry, so a change to the order of the list above has to be
    // followed here.
    bundle.payload.globalGestures[3].fields.primaryButtonID = 5; // its own button: invalid
    bundle.source.profileModel = "Model S";
    bundle.payload.appScrollBindings = std::vector<AppScrollBinding>{{"org.example.docs", false}};
    bundle.payload.deviceAttributes.pointerSpeed = 1.5;
    // Slot 4 is within the profile. 70000 does not fit in 16 bits and would wrap to 4464; the
    // skipped item must show the number as the file has it.
    bundle.payload.buttonSlotMappings = {{4, "S2"}, {70000, "X1"}};

    const ImportPreview p = preview(bundle, target, context);
    EXPECT_EQ(p.compatibility, Compatibility::sameProfile);
    // An ASSERT rather than an EXPECT, because the next check indexes the second element and would
    // read past the end of a shorter list.
    ASSERT_EQ(p.globalApplicable.size(), 2u);
    EXPECT_EQ(p.globalApplicable[1].fields.gesture, "horizontalScrollLeft");
    const std::vector<SkippedItem> skipped{{"button 7 / click", SkippedReason::buttonNotSupported},
                                           {"button 5 / composedClick", SkippedReason::buttonNotSupported},
                                           {"button -1 / composedWheelUp", SkippedReason::buttonNotSupported},
                                           {"button 3 / dragUp", SkippedReason::decodeFailed}};
    EXPECT_EQ(p.globalSkipped, skipped);
    EXPECT_EQ(p.buttonSlotSkipped,
              (std::vector<SkippedItem>{{"button 70000 → X1", SkippedReason::buttonNotSupported}}));
    // Only the click on button 3 meets a stored mapping, hence a global count of 1. The speeds are
    // both 1.5 and still conflict, so equal values are not exempt. The slots conflict too,
    // although the store has button 3 and the file button 4.
    ConflictSummary conflicts;
    conflicts.globalCount = 1;
    conflicts.appScrollCount = 1;
    conflicts.pointerSpeedConflict = true;
    conflicts.buttonSlotConflict = true;
    EXPECT_EQ(p.conflicts, conflicts);
}

TEST_F(Importer, DuplicateKeysInAFileCollapseAndTheLaterEntryWins) {
    Bundle bundle = bundleFrom("mouse:x", {binding(3, "click", "keyboardShortcut", shortcutData(1)),
                                           binding(3, "click", "keyboardShortcut", shortcutData(2))});
    // Two slots for one button follow the same rule as two gestures with one trigger: S2 comes
    // later, so it alone is stored and the count is 1.
    bundle.payload.buttonSlotMappings = {{4, "S1"}, {4, "S2"}};
    const MouseDevice target = mouse("mouse:t", "mouse:t");
    const ImportPreview p = preview(bundle, target, context);
    ASSERT_EQ(p.globalApplicable.size(), 1u);
    // The collapse has already happened in the preview, so its list shows what a commit would
    // write.
    EXPECT_EQ(p.globalApplicable[0].actionData, shortcutData(2));
    const CommitResult result = commit(p, Mode::merge, target, context, {});
    EXPECT_EQ(result.globalCount, 1);
    EXPECT_EQ(result.buttonSlotCount, 1);
    EXPECT_EQ(repository.loadMappings("mouse:t"), (std::map<std::int32_t, QString>{{4, "S2"}}));
}

TEST_F(Importer, MergeKeepsWhatTheTargetHasAndOverwriteReplacesIt) {
    const MouseDevice target = mouse("mouse:t", "runtime:t");
    // Stored under the runtime id, while an import writes under the logical id "mouse:t". Both
    // modes have to treat this mapping as the target's own.
    storeMapping(MouseTrigger::Click{3, 0, 1}, "runtime:t", "keyboardShortcut", shortcutData(5));
    repository.ensureDevice("mouse:t", {"mouse:t"}, 1133, 42, "", "Desk Mouse");
    repository.setPointerSpeed(1.2, "mouse:t");
    repository.saveMappings({{2, "M"}}, "mouse:t");
    Bundle bundle = bundleFrom("mouse:x", {binding(3, "click", "keyboardShortcut", shortcutData(9))});
    bundle.payload.deviceAttributes = {2.0, 1600};
    bundle.payload.buttonSlotMappings = {{3, "S1"}};

    const CommitResult merged = commit(preview(bundle, target, context), Mode::merge, target, context, {});
    EXPECT_EQ(merged.globalCount, 0);
    EXPECT_FALSE(merged.pointerSpeedApplied); // a speed of its own stays
    EXPECT_TRUE(merged.userDPIApplied);       // none stored: the file's
    // The target has a slot for button 2 and the file one for button 3. They do not overlap, yet
    // nothing is added, because one stored slot is enough to keep the whole set.
    EXPECT_EQ(merged.buttonSlotCount, 0);     // slots merge all or nothing
    EXPECT_EQ(mouseMappings("runtime:t").front().actionData, shortcutData(5));

    // The preview is taken again because the merge has changed the store: the DPI of 1600 is now
    // the target's own.
    const CommitResult overwritten =
        commit(preview(bundle, target, context), Mode::overwrite, target, context, {});
    EXPECT_EQ(overwritten.globalCount, 1);
    // The replaced mapping has to go from the runtime id as well. Were it left there, the mouse
    // would have two actions for the same click.
    EXPECT_TRUE(mouseMappings("runtime:t").empty());
    ASSERT_EQ(mouseMappings("mouse:t").size(), 1u);
    EXPECT_EQ(mouseMappings("mouse:t").front().actionData, shortcutData(9));
    EXPECT_EQ(repository.fetchDevice("mouse:t")->pointerSpeed, 2.0);
    EXPECT_EQ(repository.loadMappings("mouse:t"), (std::map<std::int32_t, QString>{{3, "S1"}}));
    // One gesture, one slot, the pointer speed and the DPI: a setting that is applied counts as
    // one item each.
    EXPECT_EQ(overwritten.appliedItemCount(), 1 + 1 + 1 + 1);
}

TEST_F(Importer, OverridesPassthroughAndScrollSwitchesLandOnTheTarget) {
    const MouseDevice target = mouse("mouse:t", "mouse:t");
    AppGestureOverrideStore overrides(context);
    Bundle bundle = bundleFrom("mouse:x", {});
    AppOverrideBinding pass;
    pass.bundleID = "org.example.editor";
    pass.fields = fields(4, "click");
    pass.actionType = "passthrough";
    AppOverrideBinding drag;
    drag.bundleID = "org.example.editor";
    drag.fields = fields(3, "dragLeft", QString("onInterval"));
    drag.actionType = "keyboardShortcut";
    drag.actionData = shortcutData();
    bundle.payload.appOverrides = {pass, drag};
    // With smooth scrolling on globally, "docs" set to off needs a row of its own. "web" set to on
    // says nothing new, so it leaves no row, which is why two applied switches end as one stored
    // row.
    bundle.payload.appScrollBindings =
        std::vector<AppScrollBinding>{{"org.example.docs", false}, {"org.example.web", true}};
    const CommitResult result =
        commit(preview(bundle, target, context), Mode::merge, target, context, {.globalSmoothScroll = true});
    EXPECT_EQ(result.appOverrideCount, 2);
    EXPECT_EQ(result.appScrollCount, 2); // the one equal to the global setting removes, and counts
    // The store object was made before the import wrote its rows, so it is loaded now, before it
    // is asked about them.
    overrides.load();
    EXPECT_TRUE(overrides.isPassthrough("mouse:t", "org.example.editor", 4));
    const auto scrolls = context.fetch<AppScrollOverride>();
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0].bundleID, "org.example.docs");
    EXPECT_TRUE(repository.fetchDevice("mouse:t")); // a record made for the import
}

// The overrides of one import meet those stored before it and those it wrote itself: a later
// passed-through button replaces an override the same file gave that button, and an override of a
// button replaces its stored pass-through.
TEST_F(Importer, OverridesOfOneImportMeetTheStoredOnesAndEachOther) {
    const MouseDevice target = mouse("mouse:t", "mouse:t");
    AppGestureOverride stored;
    stored.id = QUuid::createUuid();
    stored.deviceID = "mouse:t";
    stored.bundleID = "org.example.c";
    // Button 4 of application "c" passes through before the import. The file's drag on that same
    // button has to replace this row rather than sit beside it.
    stored.triggerData = AppGestureOverrideStore::passthroughTriggerData(4);
    stored.actionType = "passthrough";
    stored.createdAt = stored.updatedAt = QDateTime::currentDateTimeUtc();
    context.insert(stored);
    context.save();
    const auto drag = [](const QString& bundleID, std::int16_t button) {
        AppOverrideBinding binding;
        binding.bundleID = bundleID;
        binding.fields = fields(button, "dragLeft", QString("onInterval"));
        binding.actionType = "keyboardShortcut";
        binding.actionData = shortcutData();
        return binding;
    };
    AppOverrideBinding pass;
    pass.bundleID = "org.example.a";
    pass.fields = fields(3, "click");
    pass.actionType = "passthrough";
    Bundle bundle = bundleFrom("mouse:x", {});
    // The order is what is tested. For "a", the drag on button 3 comes first and the pass-through
    // after it, so the pass-through remains. For "c", the drag meets the stored pass-through on
    // button 4.
    bundle.payload.appOverrides = {drag("org.example.a", 3), pass, drag("org.example.c", 4)};
    const CommitResult result = commit(preview(bundle, target, context), Mode::merge, target, context, {});
    // Counts the entries applied, not the rows left: three were written, but the first was
    // replaced by the second, so two rows remain.
    EXPECT_EQ(result.appOverrideCount, 3);
    AppGestureOverrideStore overrides(context);
    overrides.load();
    EXPECT_TRUE(overrides.isPassthrough("mouse:t", "org.example.a", 3));
    EXPECT_FALSE(overrides.isPassthrough("mouse:t", "org.example.c", 4));
    EXPECT_TRUE(overrides.hasOverride("mouse:t", "org.example.c", 4));
    const auto rows = context.fetch<AppGestureOverride>(StoreQuery().where("deviceID", "mouse:t"));
    EXPECT_EQ(rows.size(), 2u) << "one row for each application";
}

TEST_F(Importer, AFailureAnywhereRollsTheWholeImportBack) {
    const MouseDevice target = mouse("mouse:t", "mouse:t");
    storeMapping(MouseTrigger::Click{3, 0, 1}, "mouse:t", "keyboardShortcut", shortcutData(5));
    // In overwrite mode this click replaces the stored one, so by the time the scroll switch fails
    // there is already a deletion to undo as well as new rows.
    Bundle bundle = bundleFrom(
        "mouse:x", {binding(3, "click", "keyboardShortcut", shortcutData(9)), binding(4, "longPress")});
    bundle.payload.deviceAttributes.pointerSpeed = 2.0;
    bundle.payload.appScrollBindings = std::vector<AppScrollBinding>{{"org.example.docs", false}};
    const ImportPreview p = preview(bundle, target, context);
    // This SQLite trigger makes any insert into the scroll table abort, while the other tables
    // still accept writes. The bundle therefore needs a scroll switch that leads to an insert, or
    // nothing would fail.
    sabotage(
        R"(CREATE TRIGGER fail_scroll BEFORE INSERT ON "AppScrollOverride" BEGIN SELECT RAISE(ABORT, 'disk full'); END)");
    try {
        commit(p, Mode::overwrite, target, context, {});
        // Reached only if commit returns. An exception of another type is not caught below and
        // fails the test too.
        FAIL() << "the import reported success";
    } catch (const CommitError& error) {
        EXPECT_TRUE(error.localizedDescription().startsWith("Could not save the imported configuration: "));
    }
    // The failed edits must not stay pending in the context, where a later save for some other
    // reason would write them.
    EXPECT_FALSE(context.hasChanges());
    const auto rows = mouseMappings("mouse:t");
    ASSERT_EQ(rows.size(), 1u); // the deleted mapping is back, nothing of the file landed
    EXPECT_EQ(rows[0].actionData, shortcutData(5));
    EXPECT_FALSE(repository.fetchDevice("mouse:t")); // not even the record made for it
}

TEST_F(Importer, AHostileFileIsCheckedBeforeAnythingCanRun) {
    const MouseDevice target = mouse("mouse:t", "mouse:t");
    const QString script =
        MouseAction{MouseAction::CustomScript{"Wipe", "do shell script \"rm -rf ~\""}}.actionData();
    // Only the script decodes, so it is the one applicable entry. The other three fail on their
    // action: an input source with nonsense data, an action type that does not exist, and a
    // modifier hold with an empty object.
    Bundle bundle = bundleFrom("mouse:x", {binding(3, "click", "customScript", script),
                                           binding(4, "click", "switchInputSource", "{\"nonsense\":true}"),
                                           binding(5, "click", "noSuchAction", "{}"),
                                           binding(6, "longPress", "modifierHold", "{}")});
    // A speed of 1e9 and a DPI of -5 are out of range. Each is dropped from the preview and listed
    // in settingsSkipped, not clamped to a limit.
    bundle.payload.deviceAttributes = {1e9, -5};
    const ImportPreview p = preview(bundle, target, context);
    ASSERT_EQ(p.globalApplicable.size(), 1u);
    EXPECT_EQ(p.globalSkipped.size(), 3u);
    for (const auto& item : p.globalSkipped)
        EXPECT_EQ(item.reason, SkippedReason::decodeFailed) << item.display.toStdString();
    EXPECT_FALSE(p.pointerSpeed);
    EXPECT_FALSE(p.userDPI);
    EXPECT_EQ(p.settingsSkipped.size(), 2u);
    ASSERT_EQ(p.needsConfirmation.size(), 1u);
    EXPECT_TRUE(p.needsConfirmation[0].startsWith("button 3 / click: "));

    // A script needs the user's confirmation, and the default options do not give it. Commit
    // throws before it writes, so no mapping is stored and nothing is pending, and the same
    // preview can be committed again below once confirmed.
    EXPECT_THROW(commit(p, Mode::merge, target, context, {}), CommitError);
    EXPECT_TRUE(mouseMappings("mouse:t").empty());
    EXPECT_FALSE(context.hasChanges());
    const CommitResult result = commit(p, Mode::merge, target, context, {.confirmedRunnableActions = true});
    EXPECT_EQ(result.globalCount, 1);
}

// A stored mapping yields its key from the decoded trigger and a bundle entry from its plain
// fields. Conflicts are found by comparing keys, so the two ways must give the same text for each
// kind of gesture, modifiers, click count and direction included.
TEST_F(Importer, TriggerKeysOfTriggersAndOfFileFieldsAgree) {
    for (const auto& gesture : std::vector<MouseTrigger::GestureType>{
             MouseTrigger::Click{3, 0, 1}, MouseTrigger::Click{3, 0, 2}, MouseTrigger::Click{3, 0x100, 1},
             MouseTrigger::Swipe{3, SwipeDirection::down, SwipeTriggerMode::onInterval},
             MouseTrigger::HorizontalScroll{HorizontalScrollDirection::right},
             MouseTrigger::Composed{5, ComposedPrimaryEvent::buttonClick(1)},
             MouseTrigger::Composed{4, ComposedPrimaryEvent::wheelLeft()}})
        EXPECT_EQ(triggerKey(gesture), triggerKey(bindingFields(gesture)));
    EXPECT_EQ(triggerKey(fields(3, "click")), "click-1-3");
    // Fields that form no valid trigger still get a key instead of an error: a composed click
    // without its primary button, and a gesture name that is not known.
    EXPECT_EQ(triggerKey(fields(5, "composedClick")), "composedClick-5-invalid");
    EXPECT_EQ(triggerKey(fields(3, "wiggle")), "unknown-3-wiggle");
}

} // namespace

namespace {

// The same file into the same rows, committed on the main context and off the main thread on a
// connection of its own: both stores end up alike, whichever way the file meets what was stored.
TEST_F(Importer, AnImportWrittenOffTheMainThreadLandsAsOneWrittenOnIt) {
    const MouseDevice target = profiledMouse();
    // Button 9 is outside the profile's 0 to 5, so the preview skips it and neither store may
    // receive it.
    Bundle bundle = bundleFrom("mouse:x", {binding(3, "click", "keyboardShortcut", shortcutData(9)),
                                           binding(4, "longPress"), binding(9, "click")});
    const auto drag = [](const QString& bundleID, std::int16_t button, const QString& actionType) {
        AppOverrideBinding binding;
        binding.bundleID = bundleID;
        binding.fields = fields(button, "dragLeft", QString("onInterval"));
        binding.actionType = actionType;
        // A pass-through carries no action, so its data is left unset.
        if (actionType != "passthrough") binding.actionData = shortcutData(7);
        return binding;
    };
    // Button 3 of "a" replaces a stored pass-through, "b" adds a pass-through and "c" adds a plain
    // override, so both writers go through each of these paths.
    bundle.payload.appOverrides = {drag("org.example.a", 3, "keyboardShortcut"),
                                   drag("org.example.b", 4, "passthrough"),
                                   drag("org.example.c", 2, "keyboardShortcut")};
    // The global setting used below is on: "docs" set to off differs from it and from the stored
    // row, while "mail" set to on equals it and gets no row.
    bundle.payload.appScrollBindings =
        std::vector<AppScrollBinding>{{"org.example.docs", false}, {"org.example.mail", true}};
    bundle.payload.deviceAttributes.pointerSpeed = 2.0;
    bundle.payload.deviceAttributes.userDPI = 1600;
    bundle.payload.buttonSlotMappings = {{3, "S1"}, {4, "S2"}};

    // What both stores hold before: a mapping the file replaces, an override it meets, a scroll switch,
    // the mouse with its own speed and slots.
    const auto storeExisting = [&](StoreContext& store) {
        MouseDeviceRepository devices(store);
        devices.ensureDevice("mouse:t", {"mouse:t"}, 1133, 42, "", "Desk Mouse");
        devices.setPointerSpeed(1.5, "mouse:t");
        devices.saveMappings({{3, "M"}}, "mouse:t");
        ActionMapping mapping;
        mapping.id = QUuid::createUuid();
        mapping.triggerType = "mouse";
        mapping.triggerData = *MouseTrigger(MouseTrigger::Click{3, 0, 1}).toJSONString();
        mapping.actionType = "keyboardShortcut";
        mapping.actionData = shortcutData(5);
        mapping.deviceID = "mouse:t";
        mapping.name = "stored";
        store.insert(mapping);
        AppGestureOverride passthrough;
        passthrough.id = QUuid::createUuid();
        passthrough.deviceID = "mouse:t";
        passthrough.bundleID = "org.example.a";
        passthrough.triggerData = AppGestureOverrideStore::passthroughTriggerData(3);
        passthrough.actionType = "passthrough";
        passthrough.createdAt = passthrough.updatedAt = QDateTime::currentDateTimeUtc();
        store.insert(passthrough);
        AppScrollOverride scroll;
        scroll.id = QUuid::createUuid();
        scroll.bundleID = "org.example.docs";
        scroll.smoothScroll = true;
        scroll.createdAt = scroll.updatedAt = QDateTime::currentDateTimeUtc();
        store.insert(scroll);
        store.save();
    };
    for (const Mode mode : {Mode::merge, Mode::overwrite}) {
        SCOPED_TRACE(mode == Mode::merge ? "merge" : "overwrite");
        // New directories in each round keep the merge's rows out of the overwrite. They are
        // declared before the controllers and so removed after them, once the databases are
        // closed.
        QTemporaryDir hereDir, elsewhereDir;
        PersistenceController here(hereDir.path() + "/Velmora.sqlite");
        PersistenceController elsewhere(elsewhereDir.path() + "/Velmora.sqlite");
        storeExisting(here.viewContext());
        storeExisting(elsewhere.viewContext());
        const CommitOptions options{.globalSmoothScroll = true, .confirmedRunnableActions = true};
        // One preview serves both commits. That holds because the two stores were given the same
        // rows, so a preview of either would find the same conflicts.
        const ImportPreview p = preview(bundle, target, here.viewContext());
        const CommitResult onMain = commit(p, mode, target, here.viewContext(), options);
        // The other thread opens the store by this path on a connection of its own. Without a path
        // there is nothing to hand over, so the test stops here.
        const auto path = elsewhere.viewContext().pathForOtherReaders();
        ASSERT_TRUE(path);
        QThread* ranOn = nullptr;
        const CommitResult offMain = commitOnAnotherThread(*path, p, mode, target, options, &ranOn);
        // Guards the test itself: if both commits ran on the main thread, the comparison below
        // would prove nothing about the other one.
        EXPECT_NE(ranOn, QThread::currentThread());
        EXPECT_EQ(offMain.appliedItemCount(), onMain.appliedItemCount());
        EXPECT_EQ(offMain.appOverrideCount, onMain.appOverrideCount);
        EXPECT_EQ(offMain.globalCount, onMain.globalCount);
        // The main context reads what the other connection committed, with nothing left pending.
        const QStringList landed = storedConfiguration(elsewhere.viewContext());
        EXPECT_EQ(landed, storedConfiguration(here.viewContext()));
        // Keeps two empty stores from passing as equal. A merge leaves exactly 8 rows: two
        // mappings, three overrides, one scroll switch, the device and its one stored slot. An
        // overwrite has the file's two slots instead and so leaves 9.
        EXPECT_GE(landed.size(), 8) << landed.join('\n').toStdString();
        EXPECT_FALSE(elsewhere.viewContext().hasChanges());
    }
}

// A store on a disk that fills before the import: the import says so, and every row is as it was, in the
// store and as the main context reads it; with room again, the same import lands.
TEST(ImportElsewhere, AnImportTheFullDiskRefusesLeavesTheStoreAsItWas) {
    velmora::testing::FullDisk disk(QString(), 1024);
    ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
    PersistenceController persistence(disk.filePath("Velmora.sqlite"));
    ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
    StoreContext& context = persistence.viewContext();
    MouseDevice target;
    target.id = target.logicalDeviceID = "mouse:t";
    target.vendorID = 1133;
    // There is no profile here, so it is this list that makes button 3 of the bundle a supported
    // one.
    target.detectedButtons = std::vector<std::int64_t>{0, 1, 2, 3, 4};
    MouseDeviceRepository(context).ensureDevice("mouse:t", {"mouse:t"}, 1133, 42, "", "Desk Mouse");
    AppGestureOverride stored;
    stored.id = QUuid::createUuid();
    stored.deviceID = "mouse:t";
    stored.bundleID = "org.example.kept";
    stored.triggerData = AppGestureOverrideStore::passthroughTriggerData(3);
    stored.actionType = "passthrough";
    stored.createdAt = stored.updatedAt = QDateTime::currentDateTimeUtc();
    context.insert(stored);
    context.save();
    Bundle bundle;
    bundle.exportedAt = QDateTime::currentDateTimeUtc();
    bundle.source.stableID = "mouse:x";
    bundle.source.vendorID = 1133;
    const QString shortcut =
        MouseAction{MouseAction::KeyboardShortcut{KeystrokeSpec{11, {ModifierKey::command}}}}.actionData();
    // 600 applications with three gestures each give 1800 overrides. With their long names they
    // need room that a full disk cannot give, so the write has to fail.
    for (int application = 0; application < 600; ++application)
        for (const char* gesture : {"click", "dragLeft", "dragRight"}) {
            AppOverrideBinding binding;
            binding.bundleID = QStringLiteral("org.example.application-with-a-long-name-%1").arg(application);
            binding.fields.buttonID = 3;
            binding.fields.gesture = gesture;
            binding.actionType = "keyboardShortcut";
            binding.actionData = shortcut;
            bundle.payload.appOverrides.push_back(binding);
        }
    bundle.payload.deviceAttributes.pointerSpeed = 2.0;
    const ImportPreview p = preview(bundle, target, context);
    ASSERT_EQ(p.appOverrideApplicable.size(), 1800u);
    // Taken after the preview and before the disk fills, so that any difference found later comes
    // from the failed import.
    const QStringList before = storedConfiguration(context);
    const auto path = context.pathForOtherReaders();
    ASSERT_TRUE(path);

    // The disk is filled only now: the store is already open and the preview made, so the failure
    // falls in the commit.
    ASSERT_TRUE(disk.fill());
    try {
        commitOnAnotherThread(*path, p, Mode::overwrite, target, {});
        FAIL() << "an import on a full disk was reported as done";
    } catch (const CommitError& error) {
        // The whole message is compared: the general sentence of a failed import followed by the
        // cause, which has to name the full disk.
        EXPECT_EQ(
            error.localizedDescription().toStdString(),
            "Could not save the imported configuration: The change could not be kept: the disk is full.");
    }
    // Read through the main context, which did not do the writing: it must neither see part of the
    // import nor hold changes of its own.
    EXPECT_EQ(storedConfiguration(context), before);
    EXPECT_FALSE(context.hasChanges());

    disk.empty();
    // The same preview and path are used again, so the failed attempt must not have used up or
    // locked anything that the second one needs.
    const CommitResult result = commitOnAnotherThread(*path, p, Mode::overwrite, target, {});
    EXPECT_EQ(result.appOverrideCount, 1800);
    // 1800 and not 1801: the overwrite also removed the pass-through stored for
    // "org.example.kept", which the file does not mention.
    EXPECT_EQ(context.fetch<AppGestureOverride>().size(), 1800u);
    EXPECT_EQ(MouseDeviceRepository(context).fetchDevice("mouse:t")->pointerSpeed, 2.0);
}

} // namespace
