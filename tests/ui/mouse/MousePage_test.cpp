/*
 * Drives the mouse settings page the way a person would, with menu entries, key presses and button
 * clicks, and checks the traces that leaves. A typical test sets up the fake services, opens the
 * page, picks a slot, opens a gesture row, edits in the panel and saves. It then compares the
 * page's own state with the rows in the store, the bindings in the dispatcher, and the alerts and
 * reloads counted by the services. Services that shape a test, such as devices, applications,
 * alert answers and file paths, must be set before the step that reads them. Saving, importing and
 * changing scope can rebuild widgets, so rows and notes are looked up again by object name after
 * such a step.
 */
#include "MousePageFixture.h"
#include "support/AccessWorlds.h"
#include "support/VisibleLabels.h"

#include "actions/ActionType.h"
#include "devices/MouseDeviceRepository.h"
#include "mouse_config/MouseConfigTransfer.h"
#include "support/FullDisk.h"
#include "support/LogWatch.h"
#include "ui/kit/ApplicationChooserField.h"
#include "ui/kit/KeyboardFocusRing.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/mouse/ActionEditors.h"
#include "ui/mouse/MouseImportPreviewView.h"
#include "ui/recorder/KeystrokeRecorderField.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

using namespace velmora;
using namespace velmora::mousepagetest;

namespace {

// Adds to the shared fixture the steps and queries that several tests here repeat: two that edit
// through the panel, two that read back what was stored and bound, and one that damages the store
// from outside.
class MousePage : public MousePageFixture {
protected:
    // Picks the action menu entry, as a person would in the field's menu.
    void chooseAction(const QString& entry) {
        // A failed ASSERT leaves only this helper, not the calling test, so a test that goes on to
        // use the chosen action still checks the save button or the stored row itself.
        ASSERT_TRUE(panel());
        ASSERT_TRUE(trigger(panel()->actionMenuField()->menu(), entry)) << entry.toStdString();
    }
    // Sends the key straight to the recorder widget, so it must be called after an action that
    // shows a recorder has been chosen. The event loop turn lets anything the key press queued run
    // before the test looks at the panel.
    void recordKey(int key, Qt::KeyboardModifiers modifiers) {
        ASSERT_TRUE(panel()->recorder());
        QTest::keyClick(panel()->recorder(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
    // Both the wanted gesture and each stored row go through the same normalization, so the
    // comparison does not depend on how the JSON text was written. It looks at the whole trigger:
    // a drag stored with another timing mode is a different trigger and gives no match. Returns
    // nullopt when no row matches. Rows are expected to have trigger data, and the matching row a
    // type and data too.
    std::optional<MouseAction> storedAction(const MouseTrigger::GestureType& gesture) {
        const QString json =
            AppGestureOverrideStore::normalizedTriggerData(*MouseTrigger(gesture).toJSONString());
        for (const auto& row : storedMouseMappings())
            if (AppGestureOverrideStore::normalizedTriggerData(*row.triggerData) == json)
                return MouseAction::fromStored(*row.actionType, *row.actionData);
        return std::nullopt;
    }
    // Compares parsed gestures rather than text, and the first matching row decides. False
    // therefore means either that no row holds the gesture or that its row exists but its id is
    // not registered with the dispatcher; a test that needs to tell these apart must also look at
    // the rows.
    bool isBound(const MouseTrigger::GestureType& gesture) {
        for (const auto& row : storedMouseMappings())
            if (MouseTrigger::fromJson(QJsonDocument::fromJson(row.triggerData->toUtf8()).object())
                    ->gestureType == gesture)
                return dispatcher->isRegistered(*row.id);
        return false;
    }
    // Runs one SQL statement on the store's file through a second connection, behind the back of
    // the context that the page uses. Any statement will do: the tests pass both a CREATE TRIGGER
    // and table renames.
    void sabotage(const QString& trigger) {
        {
            // The database handle and the query live in an inner block because Qt wants no object
            // still using a connection when removeDatabase() is called. Removing it afterwards
            // frees the name, so the helper can run several times in one test.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "page_saboteur");
            db.setDatabaseName(persistence.storePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(trigger));
        }
        QSqlDatabase::removeDatabase("page_saboteur");
    }
};

// Button 2 is the one that choosing slot M selects, so this is the trigger under which the tests
// expect a plain click saved from that slot.
const MouseTrigger::GestureType middleClick = MouseTrigger::Click{2, 0, 1};

TEST_F(MousePage, WithoutAMouseThePageSaysSoAndBuildsNoColumns) {
    // Only the vendor and product ids differ from the ordinary page mouse, so those two alone must
    // make the page treat the device as no mouse, although the device list is not empty.
    MouseDevice builtIn = pageMouse();
    builtIn.vendorID = 0x05AC;
    builtIn.productID = 0x030D;
    services.devices = {builtIn};
    openPage();
    EXPECT_TRUE(find(QStringLiteral("noMouse")));
    EXPECT_FALSE(find(QStringLiteral("virtualMouse")));
    // Changes the list while the page is open, unlike the assignment above, which only sets what
    // the page finds on opening. The page has to swap its empty state for the mouse without being
    // reopened.
    services.setDevices({pageMouse()});
    EXPECT_TRUE(find(QStringLiteral("virtualMouse")));
}

TEST_F(MousePage, AMiddleButtonShortcutIsStoredAndBoundInTheRunningDispatcher) {
    openPage();
    chooseSlot("M");
    EXPECT_EQ(page->selectedButtonID(), 2);
    openGestureRow(GestureType::click);
    ASSERT_TRUE(panel());
    // Drafts count as being edited as soon as the editor opens, and as dirty only once something
    // has been recorded; the two states are checked apart.
    EXPECT_TRUE(drafts.isEditing());
    EXPECT_FALSE(panel()->saveButton()->isEnabled()); // nothing chosen yet
    chooseAction("Keyboard Shortcut");
    EXPECT_FALSE(panel()->saveButton()->isEnabled()); // nothing recorded yet
    recordKey(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(drafts.isDirty());
    ASSERT_TRUE(panel()->saveButton()->isEnabled());
    click(panel()->saveButton());

    const auto action = storedAction(middleClick);
    ASSERT_TRUE(action);
    // The stored key code is not Qt's: Key_K is 0x4B in Qt, while the recorder is expected to give
    // 0x28. The modifiers are translated too, from Qt flags to the ModifierKey set.
    const KeystrokeSpec expected{0x28, {ModifierKey::control, ModifierKey::shift}};
    EXPECT_EQ(*action, MouseAction{MouseAction::KeyboardShortcut{expected}});
    EXPECT_TRUE(isBound(middleClick));
    EXPECT_EQ(storedMouseMappings().front().deviceID, "mouse:1"); // rows carry the logical id
    EXPECT_FALSE(page->isEditingMapping());
    EXPECT_FALSE(drafts.isEditing());
    EXPECT_FALSE(context.hasChanges());
    // The row is fetched only now, after the save, so that it is the one showing the saved
    // mapping. Its subtitle must be the same text that the keystroke gives for itself.
    auto* row = find<GestureRowButton>("gestureRow-Click");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->subtitle(), expected.displayText());
}

// Enter on a row opens its editor and takes the keyboard there, to the editor's first control, with
// the ring showing: not ten Tabs away in the list.
TEST_F(MousePage, EnterOnAGestureRowMovesTheKeyboardToItsEditor) {
    openPage();
    page->activateWindow();
    chooseSlot("M");
    auto* row = find<GestureRowButton>("gestureRow-Click");
    ASSERT_TRUE(row);
    // The focus reason matters: TabFocusReason marks the focus as coming from the keyboard, which
    // is what makes the ring appear, whereas a mouse reason would not stand for this case.
    row->setFocus(Qt::TabFocusReason);
    QTest::keyClick(row, Qt::Key_Return);
    // Two turns of the event loop, so that work queued while the first one runs is also done
    // before the focus is read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel());
    // Asks the window for its focus widget rather than the application. A window remembers its
    // focus widget even while it is not the active one, so this works on a test platform that
    // never activates the window.
    QWidget* focused = page->window()->focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_TRUE(panel()->isAncestorOf(focused)) << focused->metaObject()->className();
    // The ring property is demanded only when the application has a focus widget at all. Where the
    // window could not be activated there is none, and the second half of the condition lets the
    // test pass on the focus position alone.
    EXPECT_TRUE(focused->property(KeyboardFocusRing::keyboardFocusProperty).toBool() ||
                !QApplication::focusWidget())
        << "the keyboard's focus shows its ring";
}

TEST_F(MousePage, EveryEditorSetsItsActionAndTheSavedActionRuns) {
    QTemporaryDir apps;
    const QString desktop = apps.path() + "/org.example.Editor.desktop";
    {
        // The block ends the file's life before the path is used, and the destructor closes the
        // file, so the desktop entry is completely written by the time anything may read it.
        QFile file(desktop);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=Example Editor\nExec=true\n");
    }
    services.applicationChoices = {{"org.example.Editor", "Example Editor", desktop, false}};
    services.shortcutNames = {"Alpha", "Beta"};
    openPage();
    chooseSlot("S1");
    // One gesture with the menu entry to pick, the further input the entry needs and the action
    // that must be stored. An empty edit function means that the menu entry alone already makes a
    // complete action.
    struct Case {
        GestureType gesture;
        QString entry;
        std::function<void(ButtonConfigPanel&)> edit;
        MouseAction expected;
    };
    // Each case uses another gesture of the same button, so no save replaces an earlier one. The
    // Shortcuts case types nothing and still expects "Alpha": the first of the two offered names
    // is taken by default. The application case expects the desktop file's path together with the
    // display name.
    const std::vector<Case> cases = {
        {GestureType::click,
         displayName(SystemSettingType::missionControl),
         {},
         MouseAction{MouseAction::SystemSetting{SystemSettingType::missionControl}}},
        {GestureType::doubleClick,
         displayName(MediaControlType::playPause),
         {},
         MouseAction{MouseAction::MediaControl{MediaControlType::playPause}}},
        {GestureType::longPress, "Open Application",
         [](ButtonConfigPanel& p) { ASSERT_TRUE(trigger(p.appPicker()->menu(), "Example Editor")); },
         MouseAction{MouseAction::OpenApplication{desktop, "Example Editor"}}},
        {GestureType::dragLeft, "Shortcuts Tool",
         [](ButtonConfigPanel&) { QCoreApplication::processEvents(); },
         MouseAction{MouseAction::SiriShortcut{"Alpha"}}},
        {GestureType::dragRight, "Custom Script",
         [](ButtonConfigPanel& p) {
             p.scriptNameEdit()->setText("Say");
             p.scriptContentEdit()->setPlainText("echo hi");
         },
         MouseAction{MouseAction::CustomScript{"Say", "echo hi"}}},
    };
    for (const auto& c : cases) {
        openGestureRow(c.gesture);
        chooseAction(c.entry);
        // Calling an empty std::function would throw, so the cases without extra input are skipped
        // here.
        if (c.edit) c.edit(*panel());
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(); // the Shortcuts list arrives on a later turn
        ASSERT_TRUE(panel()->saveButton()->isEnabled()) << c.entry.toStdString();
        click(panel()->saveButton());
    }
    // Slot S1 is button 3. All cases are checked after the last save, so a save that disturbed an
    // earlier gesture of the same button would show up here.
    const auto& config = page->buttonConfigs().at(3);
    for (const auto& c : cases)
        EXPECT_EQ(actionField(config, c.gesture), c.expected) << rawValue(c.gesture).toStdString();
    // Five cases on five gestures must give five rows; fewer would mean that one save overwrote
    // another.
    EXPECT_EQ(storedMouseMappings().size(), cases.size());
    EXPECT_TRUE(isBound(MouseTrigger::LongPress{3}));

    // A saved media action runs through the dispatcher.
    const auto rows = storedMouseMappings();
    // Only the double click case was saved with the type "mediaControl"; the window action is
    // stored as "systemSetting". The rows are held in a local so that the iterator found here
    // still belongs to a living container when it is used below.
    const auto media = std::find_if(rows.begin(), rows.end(),
                                    [](const ActionMapping& r) { return r.actionType == "mediaControl"; });
    // Must stay an ASSERT: the next step dereferences the iterator, which would be undefined at
    // end().
    ASSERT_NE(media, rows.end());
    const auto outcome = run(*media->id);
    EXPECT_TRUE(outcome.finished && !outcome.error);
}

TEST_F(MousePage, TheModifierHoldConflictAsksAndReplacesOnlyWhenConfirmed) {
    openPage();
    chooseSlot("S2");
    // Saves an ordinary click on button 4 first, so that the modifier hold chosen next has an
    // existing gesture to conflict with.
    openGestureRow(GestureType::click);
    chooseAction(displayName(MediaControlType::mute));
    click(panel()->saveButton());

    openGestureRow(GestureType::modifierHold);
    chooseAction(displayName(ModifierKey::command));
    // The fake alert does not wait for anyone: it returns this index as the pressed button, so it
    // must be set before the click that raises the alert.
    services.alertPresenter.answer = 0; // Cancel
    click(panel()->saveButton());
    ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
    EXPECT_EQ(services.alertPresenter.shown[0].message, "Replace existing gestures?");
    EXPECT_TRUE(page->isEditingMapping()); // still open, nothing stored
    EXPECT_EQ(storedMouseMappings().size(), 1u);

    services.alertPresenter.answer = 1; // Replace
    click(panel()->saveButton());
    // The editor was left open by the cancelled attempt, so a second click on Save is enough to
    // ask again. The row count is 1 both before and after; what proves the replacement is that the
    // click is gone from button 4 and that the single row now has the type "modifierHold".
    const auto& config = page->buttonConfigs().at(4);
    EXPECT_FALSE(config.clickAction);
    EXPECT_EQ(config.modifierHoldAction, MouseAction{MouseAction::ModifierHold{ModifierKey::command}});
    ASSERT_EQ(storedMouseMappings().size(), 1u);
    EXPECT_EQ(storedMouseMappings().front().actionType, "modifierHold");
}

TEST_F(MousePage, ReturnSavesOnlyWhenTheActionIsComplete) {
    openPage();
    chooseSlot("M");
    openGestureRow(GestureType::click);
    chooseAction("Keyboard Shortcut");
    // The key goes to the panel itself, not to the recorder, so it means "save" here. With no
    // keystroke recorded the action is incomplete, and Return must neither close the editor nor
    // store a row.
    QTest::keyClick(panel(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->isEditingMapping());
    EXPECT_TRUE(storedMouseMappings().empty());
    recordKey(Qt::Key_Return, Qt::MetaModifier); // Return recorded as a key, not taken as "save"
    EXPECT_TRUE(page->isEditingMapping());
    QTest::keyClick(panel(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->isEditingMapping());
    // Meta in Qt's terms is expected as ModifierKey::command, and the recorded Return as key code
    // 0x24. The Return that saved must not have replaced the recorded one.
    const MouseAction expected{MouseAction::KeyboardShortcut{KeystrokeSpec{0x24, {ModifierKey::command}}}};
    EXPECT_EQ(storedAction(middleClick), expected);
}

TEST_F(MousePage, DragsTakeTheirTimingAndTheDefaultFollowsTheAction) {
    openPage();
    chooseSlot("S1");
    openGestureRow(GestureType::dragUp);
    ASSERT_TRUE(panel()->timingMenuField());
    chooseAction(displayName(SystemSettingType::missionControl));
    // The timing was never touched here, so "Threshold" is the default that comes with the chosen
    // action.
    EXPECT_EQ(panel()->timingMenuField()->text(), "Threshold");
    // The menu entry and the closed field use different words for one choice: picking "Repeat"
    // leaves the field reading "Interval".
    ASSERT_TRUE(trigger(panel()->timingMenuField()->menu(), "Repeat"));
    EXPECT_EQ(panel()->timingMenuField()->text(), "Interval");
    click(panel()->saveButton());
    // The mode is part of the trigger that is looked up. Had the save kept the threshold mode, no
    // row would match, the lookup would give nullopt and the check would fail.
    EXPECT_TRUE(storedAction(MouseTrigger::Swipe{3, SwipeDirection::up, SwipeTriggerMode::onInterval}));
}

TEST_F(MousePage, ChangingTheScopeShowsThatScopesMappings) {
    services.applications = {{"org.example.editor", "Editor"}};
    openPage();
    chooseSlot("M");
    openGestureRow(GestureType::click);
    chooseAction(displayName(MediaControlType::playPause));
    click(panel()->saveButton());

    // Up to here the mapping was saved in the global scope. Switching to the application, which
    // has no override yet, must show that same mapping, marked as inherited.
    ASSERT_TRUE(trigger(find<SettingsMenuField>("scopeField")->menu(), "Editor"));
    EXPECT_EQ(page->configScope().bundleID, "org.example.editor");
    auto* row = find<GestureRowButton>("gestureRow-Click");
    EXPECT_EQ(row->badge(), "Inherited from Global");

    openGestureRow(GestureType::click);
    EXPECT_EQ(panel()->saveButton()->text(), "Save") << "one word for the one action in every scope";
    // Finds the tag anew at each call, because the editor is reopened between the calls. A missing
    // tag gives an empty text, so the comparison fails with a message instead of crashing the test
    // on a null pointer.
    auto scopeTag = [this] {
        auto* tag = panel()->findChild<SettingsScopeTag*>();
        return tag ? tag->text() : QString();
    };
    EXPECT_EQ(scopeTag(), "Editor: from Global") << "the editor names the scope it edits";
    chooseAction(displayName(MediaControlType::mute));
    click(panel()->saveButton());
    // The save may have rebuilt the list, so the row is looked up again before its badge is read.
    row = find<GestureRowButton>("gestureRow-Click");
    EXPECT_EQ(row->badge(), "App override");
    openGestureRow(GestureType::click);
    EXPECT_EQ(scopeTag(), "Editor: Override");
    EXPECT_EQ(row->subtitle(), displayName(MediaControlType::mute));
    EXPECT_EQ(storedMouseMappings().size(), 1u); // the global mapping is untouched
    // Overrides have their own table. One row in each shows that editing in the application scope
    // added an override and did not change or copy the global mapping.
    EXPECT_EQ(context.fetch<AppGestureOverride>().size(), 1u);

    // Going back must show the play/pause mapping again and no badge: the override with mute
    // counts only inside its application.
    ASSERT_TRUE(trigger(find<SettingsMenuField>("scopeField")->menu(), "Global"));
    row = find<GestureRowButton>("gestureRow-Click");
    EXPECT_EQ(row->badge(), "");
    EXPECT_EQ(row->subtitle(), displayName(MediaControlType::playPause));
}

TEST_F(MousePage, AFailedSaveRollsBackTellsTheUserAndKeepsTheOldBinding) {
    openPage();
    chooseSlot("M");
    openGestureRow(GestureType::click);
    chooseAction(displayName(MediaControlType::playPause));
    click(panel()->saveButton());
    // Keeps a copy of the id, since after the failed save the test must show that the very same
    // row survived and not a new row with equal content.
    const QUuid oldID = *storedMouseMappings().front().id;

    // The trigger makes SQLite abort each insert into ActionMapping, while reads of the table
    // still work. The replacement therefore fails while it is being stored, and the rows can still
    // be read back afterwards.
    sabotage(
        R"(CREATE TRIGGER fail_insert BEFORE INSERT ON "ActionMapping" BEGIN SELECT RAISE(ABORT, 'disk full'); END)");
    openGestureRow(GestureType::click);
    chooseAction(displayName(MediaControlType::mute));
    click(panel()->saveButton());
    // Checked with ASSERT because back() on an empty list is undefined.
    ASSERT_FALSE(services.alertPresenter.shown.empty());
    EXPECT_EQ(services.alertPresenter.shown.back().message, "Could not save the mapping");
    EXPECT_FALSE(context.hasChanges()); // nothing left pending for the next save
    // Store, dispatcher and editor are all checked: the old row with its id, its binding still
    // registered, and the editor still open. A rollback in the store alone would leave the running
    // dispatcher out of step with it.
    ASSERT_EQ(storedMouseMappings().size(), 1u);
    EXPECT_EQ(*storedMouseMappings().front().id, oldID);
    EXPECT_TRUE(dispatcher->isRegistered(oldID));
    EXPECT_EQ(storedAction(middleClick), MouseAction{MouseAction::MediaControl{MediaControlType::playPause}});
    EXPECT_TRUE(page->isEditingMapping()); // the user's input is still there
}

// A store whose mapping rows cannot be read: the page lists nothing for them, says why above the list
// and logs the cause once however often the rows are read again; a good read takes the note away.
TEST_F(MousePage, UnreadableMappingsAreShownAsAFailureAndLoggedOnce) {
    // Names the table to make unreadable and says whether it is the application's overrides or the
    // global mappings that it holds. That decides which parts of the page must go empty and which
    // must go on working.
    struct Case {
        const char* name;
        const char* table;
        bool inApplication;
    };
    for (const Case& c : {Case{"global rows", "ActionMapping", false},
                          Case{"application rows", "AppGestureOverride", true}}) {
        SCOPED_TRACE(c.name);
        services.applications = {{"org.example.editor", "Editor"}};
        // The second mouse is there only to be switched to: selecting it and then the first again
        // makes the page read the first one's rows anew.
        services.devices = {pageMouse(), pageMouse("runtime:2", "mouse:2")};
        // One global row on button 2 and one override on button 3. Different buttons let the later
        // checks tell which of the two tables was read.
        stored(mouseMapping(test::clickJson(2), QStringLiteral("mouse:1")));
        storeOverride("mouse:1", "org.example.editor", test::clickJson(3), "mediaControl", test::volumeUp);
        openPage();
        chooseSlot("M");
        ASSERT_TRUE(trigger(find<SettingsMenuField>("scopeField")->menu(), "Editor"));
        // The note must be absent while both tables are readable; otherwise its appearance below
        // would prove nothing.
        EXPECT_FALSE(find<QLabel>("mappingsReadFailure"));

        // Started inside the loop and after the page has opened, so that each case counts only the
        // messages from its own damage onwards.
        const velmora::testing::LogWatch log;
        // Renaming the table makes the queries fail with "no such table" but keeps its rows, so
        // that renaming it back restores exactly what was there.
        sabotage(QStringLiteral("ALTER TABLE \"%1\" RENAME TO Unreadable").arg(QLatin1String(c.table)));
        page->selectDevice("runtime:2");
        page->selectDevice("runtime:1");
        chooseSlot("M");
        const auto* note = find<QLabel>("mappingsReadFailure");
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->text().startsWith("The stored mappings could not be read: "))
            << note->text().toStdString();
        EXPECT_TRUE(note->text().contains("no such table")) << note->text().toStdString();
        const auto logged = log.matching("The mouse mappings could not be read from the store: ");
        // Several reads have failed by now, one for each time the rows of a mouse were asked for,
        // yet only one message may be in the log.
        ASSERT_EQ(logged.size(), 1) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(logged.front().contains("no such table"));
        // In the application scope the page needs both tables. Losing the overrides must empty
        // only the overrides, and switching to Global, which does not need them, must take the
        // note away. The scope is then set back to Editor so that the recovery below is checked in
        // the scope that failed.
        if (c.inApplication) {
            EXPECT_TRUE(page->appOverrideConfigs().empty());
            EXPECT_TRUE(page->buttonConfigs().contains(2)) << "the global rows still read";
            ASSERT_TRUE(trigger(find<SettingsMenuField>("scopeField")->menu(), "Global"));
            EXPECT_FALSE(find<QLabel>("mappingsReadFailure")) << "the global scope reads only global rows";
            ASSERT_TRUE(trigger(find<SettingsMenuField>("scopeField")->menu(), "Editor"));
        } else {
            EXPECT_TRUE(page->buttonConfigs().empty());
            EXPECT_EQ(find<GestureRowButton>("gestureRow-Click")->subtitle(), "Not Assigned");
        }

        // Undoes the rename and makes the page read again by the same detour over the second
        // mouse. The note must go, and the rows must be back without reopening the page.
        sabotage(QStringLiteral("ALTER TABLE Unreadable RENAME TO \"%1\"").arg(QLatin1String(c.table)));
        page->selectDevice("runtime:2");
        page->selectDevice("runtime:1");
        chooseSlot("M");
        EXPECT_FALSE(find<QLabel>("mappingsReadFailure"));
        EXPECT_TRUE(page->buttonConfigs().contains(2));
        if (c.inApplication) {
            EXPECT_TRUE(page->appOverrideConfigs().contains(3));
        }
        // Still one message: neither the later failed reads nor the good one added another.
        EXPECT_EQ(log.matching("The mouse mappings could not be read from the store: ").size(), 1);

        // The page goes first, so that none is showing these rows while they are deleted. With the
        // rows removed and saved, the second case starts from empty tables and its own two rows
        // are the only ones.
        page.reset();
        for (const auto& row : context.fetch<ActionMapping>())
            context.remove(row.objectID);
        for (const auto& row : context.fetch<AppGestureOverride>())
            context.remove(row.objectID);
        context.save();
    }
}

TEST_F(MousePage, ShowingAPointerSpeedBetweenStepsDoesNotRewriteIt) {
    MouseDeviceRepository repository(context);
    repository.ensureDevice("mouse:1", {"mouse:1"}, 1133, 49291, "", "Desk Mouse");
    // The slider counts tenths, as the step to 20 below shows: 20 stands for 2.0. A speed of 1.25
    // would be 12.5, which no position can show, so the page has to round for display. That
    // rounding must not travel back into the store.
    repository.setPointerSpeed(1.25, "mouse:1");
    openPage();
    auto* slider = find<QSlider>("pointerSpeedSlider");
    ASSERT_TRUE(slider);
    // Checked before the slider is touched: merely opening the page must neither write a rounded
    // speed nor apply one to the device.
    EXPECT_EQ(repository.fetchDevice("mouse:1")->pointerSpeed, 1.25);
    EXPECT_EQ(services.pointerSpeedApplied, 0);
    // A real change goes the whole way: 20 tenths are stored as 2.0 and the speed is applied
    // exactly once.
    slider->setValue(20);
    EXPECT_DOUBLE_EQ(repository.fetchDevice("mouse:1")->pointerSpeed, 2.0);
    EXPECT_EQ(services.pointerSpeedApplied, 1);
}

TEST_F(MousePage, UnpluggingTheSelectedMouseMovesToTheNextAndClosesTheEditor) {
    services.devices = {pageMouse(), pageMouse("runtime:2", "mouse:2")};
    openPage();
    EXPECT_EQ(page->selectedDeviceID(), "runtime:1");
    chooseSlot("M");
    openGestureRow(GestureType::click);
    // Leaves out the selected mouse while its editor is open. The page must move on to the mouse
    // that remains and drop the slot, the editor and the draft, since all three belonged to the
    // mouse that has gone.
    services.setDevices({pageMouse("runtime:2", "mouse:2")});
    EXPECT_EQ(page->selectedDeviceID(), "runtime:2");
    EXPECT_FALSE(page->selectedSlot());
    EXPECT_FALSE(page->isEditingMapping());
    EXPECT_FALSE(drafts.isEditing());
}

TEST_F(MousePage, ExportAndImportThroughThePreviewWindow) {
    QTemporaryDir files;
    // Takes the place of the file dialog's answer, so it must be set before the export button is
    // clicked.
    services.exportPath = files.path() + "/out.json";
    openPage();
    chooseSlot("M");
    openGestureRow(GestureType::click);
    chooseAction(displayName(MediaControlType::playPause));
    click(panel()->saveButton());
    click(find<QAbstractButton>("exportButton"));
    EXPECT_TRUE(services.suggestedName.startsWith("Velmora-Mouse-Desk Mouse-"));
    ASSERT_TRUE(QFile::exists(*services.exportPath));

    // Into a second mouse: the preview lists what applies, then Merge lands it.
    services.setDevices({pageMouse(), pageMouse("runtime:2", "mouse:2")});
    // The click selects the second mouse, which has no mappings of its own, so that whatever
    // appears on it later can only come from the imported file.
    click(find<QAbstractButton>("device-runtime:2"));
    services.importPath = services.exportPath;
    click(find<QAbstractButton>("importButton"));
    MouseImportPreviewView* preview = openedImportPreview();
    ASSERT_TRUE(preview);
    // The first table row counts gestures. The file holds the single one saved above, hence the 1.
    EXPECT_EQ(preview->tableRows()[0], (QStringList{"Gestures", "1", "0", "0"}));
    // A dialog of the settings window, opened in its middle rather than loose on the screen.
    EXPECT_TRUE(preview->isWindow());
    EXPECT_EQ(preview->parentWidget()->window(), page->window());
    // Compares the centres of the two frames. Two pixels in all are allowed, since a centre is a
    // whole pixel and halving an odd size rounds.
    const QPoint offset = preview->frameGeometry().center() - page->window()->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    click(preview->mergeButton());
    ASSERT_TRUE(importEnded());
    ASSERT_FALSE(services.alertPresenter.shown.empty());
    EXPECT_EQ(services.alertPresenter.shown.back().message, "Import complete");
    EXPECT_EQ(services.alertPresenter.shown.back().informativeText, "Applied 2 items."); // gesture + speed
    EXPECT_EQ(page->buttonConfigs().at(2).clickAction,
              MouseAction{MouseAction::MediaControl{MediaControlType::playPause}});
    // One reload for the whole import, although two items were applied.
    EXPECT_EQ(services.reloads, 1);
}

// An export the full disk refuses: a new file is not left empty, an earlier export it was to replace is
// kept byte for byte, and the alert says why in the user's words.
TEST_F(MousePage, AnExportOnAFullDiskKeepsAnEarlierExportAndSaysTheDiskIsFull) {
    velmora::testing::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
    const QString earlier = disk.filePath("earlier.json");
    const QByteArray earlierBytes = "{\"an earlier export\": true}\n";
    // The earlier export has to be written before the disk is filled, as there would be no room
    // for it afterwards.
    ASSERT_TRUE(velmora::testing::writeBytes(earlier, earlierBytes));
    ASSERT_TRUE(disk.fill());
    openPage();
    for (const QString& path : {disk.filePath("new.json"), earlier}) {
        SCOPED_TRACE(path.toStdString());
        // Cleared for each path so that the count below refers to this attempt alone; the log
        // watch is made anew for the same reason.
        services.alertPresenter.shown.clear();
        services.exportPath = path;
        velmora::testing::LogWatch log;
        click(find<QAbstractButton>("exportButton"));
        ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
        EXPECT_EQ(services.alertPresenter.shown.back().message, "Export failed");
        EXPECT_EQ(services.alertPresenter.shown.back().informativeText,
                  "The configuration could not be saved: the disk is full.");
        EXPECT_TRUE(log.contains("Mouse configuration not exported to " + path));
    }
    // Checked after both attempts. The new file must not exist at all, not even with zero length,
    // and the old one must still have its exact bytes.
    EXPECT_FALSE(QFile::exists(disk.filePath("new.json")));
    EXPECT_EQ(velmora::testing::fileBytes(earlier), earlierBytes);
}

// Choosing a gesture rebuilds the columns: the gesture list stays where it was scrolled to, the chosen
// row is the selected one, and a row reached with the keyboard keeps the focus.
TEST_F(MousePage, OpeningAGestureKeepsTheListScrolledAndTheRowFocused) {
    openPage();
    // A window this low makes the gesture list taller than its view, and the ASSERT on the maximum
    // confirms it. Without something to scroll the position would be kept trivially.
    page->resize(1000, 330);
    chooseSlot("M");
    // A lambda rather than a stored pointer: opening the gesture replaces the columns, so the
    // scroll bar must be found again afterwards.
    const auto listBar = [this] {
        auto* list = find<SettingsList>(QString());
        return list ? list->findChild<QScrollArea*>()->verticalScrollBar() : nullptr;
    };
    ASSERT_TRUE(listBar());
    ASSERT_GT(listBar()->maximum(), 60) << "the list must scroll for this test";
    listBar()->setValue(60);
    const QString rowName = QStringLiteral("gestureRow-") + rawValue(GestureType::dragDown);
    auto* row = find<GestureRowButton>(rowName);
    ASSERT_TRUE(row);
    row->setFocus(Qt::TabFocusReason);
    // Space presses the focused row from the keyboard, so the focus should come back to the row
    // itself.
    QTest::keyClick(row, Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->isEditingMapping());
    EXPECT_EQ(listBar()->value(), 60);
    auto* reopened = find<GestureRowButton>(rowName);
    ASSERT_TRUE(reopened);
    // The row is another object than before, so the columns really were rebuilt. Selection, focus
    // and scroll position were therefore restored and not just left alone.
    EXPECT_NE(reopened, row);
    EXPECT_TRUE(reopened->isSelectedRow());
    EXPECT_TRUE(reopened->hasFocus());
}

TEST_F(MousePage, BadFilesAreRefusedWithAClearMessage) {
    QTemporaryDir files;
    struct Case {
        const char* what;
        QByteArray content;
        const char* detail;
    };
    // One file for each stage of checking: the first stops in the middle of an object and cannot
    // be parsed, the second parses but has a text where the version number belongs, and the third
    // is a single byte over the limit, the smallest size that must be refused. Each message has to
    // contain its own detail.
    const Case cases[] = {
        {"not JSON", "{\"schemaVersion\": 2,", "not JSON"},
        {"wrong shape", "{\"schemaVersion\": \"two\"}", "schemaVersion"},
        {"too large", QByteArray(MouseConfigTransfer::maximumFileSize + 1, ' '), "over 1 MiB"},
    };
    openPage();
    for (const auto& c : cases) {
        const QString path = files.path() + "/" + c.what + ".json";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        // Closing flushes the buffered content; the page reads the file by its path and would
        // otherwise see it empty or cut short.
        file.close();
        services.importPath = path;
        services.alertPresenter.shown.clear();
        click(find<QAbstractButton>("importButton"));
        ASSERT_EQ(services.alertPresenter.shown.size(), 1u) << c.what;
        EXPECT_EQ(services.alertPresenter.shown[0].message, "Invalid config file") << c.what;
        EXPECT_TRUE(services.alertPresenter.shown[0].informativeText.contains(c.detail)) << c.what;
        EXPECT_FALSE(page->importPreview());
    }
}

// What the page must refuse before anything is stored: a path that would block a reader, a schema that
// no writer made, a speed no mouse can have.
TEST_F(MousePage, HostileFilesAreRefusedWithoutBlockingAndNothingIsStored) {
    QTemporaryDir files;
    const QString fifo = files.path() + "/config.json";
    // Opening a FIFO for reading in the ordinary way blocks until someone opens it for writing,
    // and here no one does. A page that simply opened the path would hang this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    openPage();
    services.importPath = fifo;
    click(find<QAbstractButton>("importButton")); // returns: nobody ever writes the FIFO
    ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
    EXPECT_EQ(services.alertPresenter.shown[0].message, "Invalid config file");
    EXPECT_TRUE(services.alertPresenter.shown[0].informativeText.contains("not a regular file (a FIFO)"));
    EXPECT_FALSE(page->importPreview());

    // A bundle with one good gesture serves as the base of both files below, so that each is
    // refused or trimmed for the one value that was changed and for nothing else.
    MouseConfigTransfer::Bundle bundle;
    bundle.exportedAt = QDateTime::currentDateTimeUtc();
    MouseConfigTransfer::GestureBinding play;
    play.fields.buttonID = 2;
    play.fields.gesture = "click";
    play.actionType = "mediaControl";
    play.actionData = MouseAction{MouseAction::MediaControl{MediaControlType::playPause}}.actionData();
    bundle.payload.globalGestures = {play};
    // The encoder writes the version itself, so the bad one is put in afterwards: encode, parse,
    // change the field, write again. The bundle itself stays as it was for the next file.
    QJsonObject negative = QJsonDocument::fromJson(MouseConfigTransfer::encode(bundle)).object();
    negative["schemaVersion"] = -1;
    const QString path = files.path() + "/negative.json";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(negative).toJson());
    file.close();
    services.importPath = path;
    services.alertPresenter.shown.clear();
    click(find<QAbstractButton>("importButton"));
    ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
    EXPECT_TRUE(services.alertPresenter.shown[0].informativeText.contains("schemaVersion"));
    EXPECT_FALSE(page->importPreview());

    // A speed out of every range is listed as skipped; merging stores the gesture but never the speed.
    MouseDeviceRepository repository(context);
    // Creates the device's row, so that fetchDevice() below has something to return and the speed
    // can be seen to have kept its starting value of 1.0.
    repository.ensureDevice("mouse:1", {"mouse:1"}, 1133, 49291, "", "Desk Mouse");
    // A finite number on purpose: it can be written as JSON, which infinity cannot, so it gets
    // through parsing and has to be stopped by the check of its range.
    bundle.payload.deviceAttributes.pointerSpeed = 1e300;
    const QString fast = files.path() + "/fast.json";
    QFile fastFile(fast);
    ASSERT_TRUE(fastFile.open(QIODevice::WriteOnly));
    fastFile.write(MouseConfigTransfer::encode(bundle));
    fastFile.close();
    services.importPath = fast;
    click(find<QAbstractButton>("importButton"));
    MouseImportPreviewView* preview = openedImportPreview();
    ASSERT_TRUE(preview);
    click(preview->mergeButton());
    ASSERT_TRUE(importEnded());
    // The gesture from the same file is stored, so the bad speed is left out alone and does not
    // cost the rest of the import.
    EXPECT_EQ(storedMouseMappings().size(), 1u);
    EXPECT_EQ(repository.fetchDevice("mouse:1")->pointerSpeed, 1.0);
    EXPECT_EQ(services.pointerSpeedApplied, 0);
}

TEST_F(MousePage, TheProgramsReaderReadsOffTheMainThreadAndAnswersOnIt) {
    QTemporaryDir files;
    const QString fifo = files.path() + "/config.json";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Switches the fake services to the reader that the program itself uses. With it the answer
    // comes later through the event loop, hence the wait below instead of a check straight after
    // the click.
    services.programReader = true;
    openPage();
    services.importPath = fifo;
    click(find<QAbstractButton>("importButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !services.alertPresenter.shown.empty(); }, 10'000));
    ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
    EXPECT_TRUE(services.alertPresenter.shown[0].informativeText.contains("a FIFO"));
    // The two halves of the rule: the file is read on another thread, while the answer, which
    // touches widgets, must arrive on the thread that runs this test.
    EXPECT_NE(services.readThread, QThread::currentThread());
    EXPECT_EQ(services.answerThread, QThread::currentThread());
}

TEST_F(MousePage, AScriptInAnImportedFileWaitsForTheUsersConfirmation) {
    QTemporaryDir files;
    MouseConfigTransfer::Bundle bundle;
    bundle.exportedAt = QDateTime::currentDateTimeUtc();
    bundle.source.stableID = "mouse:elsewhere";
    MouseConfigTransfer::GestureBinding script;
    script.fields.buttonID = 2;
    script.fields.gesture = "click";
    script.actionType = "customScript";
    // The command is only text to be stored and compared. Nothing in this test runs the saved
    // action.
    script.actionData = MouseAction{MouseAction::CustomScript{"Wipe", "rm -rf ~"}}.actionData();
    bundle.payload.globalGestures = {script};
    const QString path = files.path() + "/script.json";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MouseConfigTransfer::encode(bundle));
    file.close();
    services.importPath = path;
    openPage();
    click(find<QAbstractButton>("importButton"));
    MouseImportPreviewView* preview = openedImportPreview();
    ASSERT_TRUE(preview && preview->confirmation());
    // The confirmation box starts unchecked and holds the merge button back. Ticking it is the
    // only thing done between this check and the next, so it alone enables the merge.
    EXPECT_FALSE(preview->mergeButton()->isEnabled());
    preview->confirmation()->setChecked(true);
    EXPECT_TRUE(preview->mergeButton()->isEnabled());
    click(preview->mergeButton());
    ASSERT_TRUE(importEnded());
    EXPECT_EQ(storedMouseMappings().size(), 1u);
}

// A file of three overrides for each of `applications` applications, on button 3: an import that takes
// a while to write.
MouseConfigTransfer::Bundle manyOverrides(int applications) {
    MouseConfigTransfer::Bundle bundle;
    bundle.exportedAt = QDateTime::currentDateTimeUtc();
    bundle.source.stableID = "mouse:elsewhere";
    bundle.source.vendorID = 1133;
    const QString play = MouseAction{MouseAction::MediaControl{MediaControlType::playPause}}.actionData();
    for (int application = 0; application < applications; ++application)
        for (const char* gesture : {"click", "dragLeft", "dragRight"}) {
            // The gesture is the only thing that differs within one application, and the bundle id
            // the only thing that differs between applications, so no two bindings collide and
            // none is merged away.
            MouseConfigTransfer::AppOverrideBinding binding;
            binding.bundleID = QStringLiteral("org.example.application-%1").arg(application);
            binding.fields.buttonID = 3;
            binding.fields.gesture = gesture;
            binding.actionType = "mediaControl";
            binding.actionData = play;
            bundle.payload.appOverrides.push_back(binding);
        }
    return bundle;
}

// Counts the rows of one device only, by asking the store and not the page.
std::size_t storedOverrides(StoreContext& context, const QString& deviceID) {
    return context.fetch<AppGestureOverride>(StoreQuery().where("deviceID", deviceID)).size();
}

// Merge pressed: until the import, written off the main thread, has landed, the page says it is importing
// and takes no edit and no second import; then it is the page it was, and the program applies the file.
TEST_F(MousePage, WhileAnImportIsWrittenThePageSaysSoAndTakesNoEditOrSecondImport) {
    QTemporaryDir files;
    const QString path = files.path() + "/many.json";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MouseConfigTransfer::encode(manyOverrides(200)));
    file.close();
    // Needed for the import to be written on another thread; only then is there a time in between
    // during which the page is busy.
    services.programReader = true;
    services.importPath = path;
    openPage();
    click(find<QAbstractButton>("importButton"));
    MouseImportPreviewView* preview = openedImportPreview();
    ASSERT_TRUE(preview);
    preview->mergeButton()->click(); // no turn of the event loop yet: the import cannot have ended
    EXPECT_TRUE(page->isImporting());
    EXPECT_FALSE(page->isEnabled());
    auto* importButton = find<SettingsSmallButton>("importButton");
    ASSERT_TRUE(importButton);
    EXPECT_EQ(importButton->text(), "Importing…");
    EXPECT_FALSE(importButton->isEnabled());
    // Calls the page directly, past the disabled button. The number of times a file was asked for
    // must stay at 1, so the page itself turns the second import down before it reaches the file
    // chooser.
    page->importConfiguration(); // asked for anyway
    EXPECT_EQ(services.importChoices, 1);

    ASSERT_TRUE(importEnded());
    EXPECT_TRUE(page->isEnabled());
    // Found again because the button shown while importing need not be the one shown now.
    ASSERT_TRUE(find<SettingsSmallButton>("importButton"));
    EXPECT_EQ(find<SettingsSmallButton>("importButton")->text(), "Import");
    ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
    EXPECT_EQ(services.alertPresenter.shown.back().message, "Import complete");
    EXPECT_EQ(services.alertPresenter.shown.back().informativeText, "Applied 600 items.");
    EXPECT_NE(services.readThread, QThread::currentThread()) << "the import was written on the main thread";
    EXPECT_EQ(storedOverrides(context, "mouse:1"), 600u);
    EXPECT_EQ(services.reloads, 1);
    // Application 199 is the last in the file. Finding it in the shared override store shows that
    // the store was loaded again after the import, not only that the rows are on the disk.
    EXPECT_TRUE(overrides.hasOverride("mouse:1", "org.example.application-199", 3));
}

// A disk that fills before the import, while the store is open (the import is written off the main thread)
// or before it opened (the store is read-only; the import is tried on the main thread): the page says the
// import failed and why, takes edits again, and the store holds what it held.
TEST_F(MousePage, AnImportTheStoreRefusesSaysSoAndLeavesTheStoreAsItWas) {
    for (const bool fullBeforeOpening : {false, true}) {
        SCOPED_TRACE(fullBeforeOpening ? "read-only store" : "full disk");
        // A new disk and a new store for each round, since the first round leaves its disk full.
        velmora::testing::FullDisk disk(QString(), 1024);
        ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
        const QString path = disk.filePath("Velmora.sqlite");
        {
            // A first controller creates the store and one known override, then closes at the end
            // of the block. The store must exist before the disk can be full, and the second
            // controller must open it afresh to find out whether it can be written.
            PersistenceController first(path);
            StoreContext& store = first.viewContext();
            MouseDeviceRepository(store).ensureDevice("mouse:1", {"mouse:1"}, 1133, 49291, "", "Desk Mouse");
            AppGestureOverride kept;
            kept.id = QUuid::createUuid();
            kept.deviceID = "mouse:1";
            kept.bundleID = "org.example.kept";
            kept.triggerData = AppGestureOverrideStore::passthroughTriggerData(3);
            kept.actionType = "passthrough";
            kept.createdAt = kept.updatedAt = QDateTime::currentDateTimeUtc();
            store.insert(kept);
            store.save();
        }
        if (fullBeforeOpening) {
            ASSERT_TRUE(disk.fill());
        }
        PersistenceController full(path);
        // Pins down that the two rounds really differ: opened with room left the store loads
        // normally, and opened on a full disk it comes up degraded. The expected messages below
        // depend on this.
        ASSERT_EQ(full.loadOutcome(),
                  fullBeforeOpening ? StoreLoadOutcome::Degraded : StoreLoadOutcome::Loaded);
        StoreContext& fullContext = full.viewContext();
        const auto before = fullContext.fetch<AppGestureOverride>();
        ASSERT_EQ(before.size(), 1u);
        // The fixture's own page and services work on another store, so this test builds its own
        // set around the store on the small disk. The dispatcher and the overrides are shared with
        // the fixture.
        FakeMousePageServices fullServices(fullContext, *dispatcher, overrides);
        fullServices.programReader = true;
        fullServices.devices = {pageMouse()};
        MouseView fullPage(fullServices, drafts);
        fullPage.show();
        // The preview of 1800 overrides is made before the disk is filled in the first round, so
        // that only the commit meets the full disk.
        const auto preview = MouseConfigImporter::preview(manyOverrides(600), pageMouse(), fullContext);

        if (!fullBeforeOpening) {
            ASSERT_TRUE(disk.fill());
        }
        fullPage.commitImport(preview, MouseConfigImporter::Mode::overwrite, pageMouse(), true);
        // The commit returns before the result is known when the writing happens on another
        // thread, so the test runs the event loop until the page says that it has finished.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fullPage.isImporting(); }, 10'000));
        ASSERT_EQ(fullServices.alertPresenter.shown.size(), 1u);
        EXPECT_EQ(fullServices.alertPresenter.shown[0].message, "Import failed");
        EXPECT_EQ(
            fullServices.alertPresenter.shown[0].informativeText,
            fullBeforeOpening
                ? "Could not save the imported configuration: the store is read-only; the change is not kept"
                : "Could not save the imported configuration: The change could not be kept: the disk is "
                  "full.");
        EXPECT_TRUE(fullPage.isEnabled());
        // Compares whole rows with the copy taken before the import, so a partly written import
        // would be noticed and so would a change to the kept row. No pending changes may stay
        // behind either, as the next save would carry them along.
        EXPECT_EQ(fullContext.fetch<AppGestureOverride>(), before);
        EXPECT_FALSE(fullContext.hasChanges());
        EXPECT_EQ(fullServices.reloads, 0);
    }
}

// The program quitting while an import is written, before its answer came: the page going waits for the
// import's one transaction, so the store holds the whole file, and the program is told to apply it.
TEST_F(MousePage, AQuitDuringAnImportLeavesTheWholeImportStoredAndApplied) {
    services.programReader = true;
    openPage();
    const auto preview = MouseConfigImporter::preview(manyOverrides(1000), pageMouse(), context);
    // Counts how often the context hears of changes written elsewhere. One import in one
    // transaction must give exactly one such signal, however many rows it has.
    int remoteChanges = 0;
    QObject::connect(&context, &StoreContext::remoteChange, [&] { ++remoteChanges; });
    page->commitImport(preview, MouseConfigImporter::Mode::merge, pageMouse(), true);
    // Makes sure that the import is still under way when the page is destroyed; otherwise the test
    // would not reach the case it is about.
    ASSERT_TRUE(page->isImporting());
    page.reset(); // as the settings window goes at a quit
    // No event loop turn has run since the commit, so the answer cannot have been delivered. The
    // rows and the reload seen next are therefore the work of the page's destruction.
    EXPECT_EQ(services.answerThread, nullptr) << "the import's answer came before the quit";
    EXPECT_EQ(storedOverrides(context, "mouse:1"), 3000u);
    EXPECT_EQ(remoteChanges, 1);
    EXPECT_EQ(services.reloads, 1);
    EXPECT_TRUE(overrides.hasOverride("mouse:1", "org.example.application-999", 3));
    // Its answer, when it comes, finds no page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return services.answerThread != nullptr; }, 10'000));
    // The late answer must not touch the page that is gone, raise an alert or apply the import a
    // second time: the reload count stays at 1.
    EXPECT_TRUE(services.alertPresenter.shown.empty());
    EXPECT_EQ(services.reloads, 1);
}

TEST_F(MousePage, ACommitForAMouseNoLongerSelectedWritesNothing) {
    openPage();
    MouseConfigTransfer::Bundle bundle;
    bundle.exportedAt = QDateTime::currentDateTimeUtc();
    const auto preview = MouseConfigImporter::preview(bundle, pageMouse(), context);
    // The preview was made for the selected mouse but the commit names another one, as happens
    // when the selection changes while the preview is open.
    page->commitImport(preview, MouseConfigImporter::Mode::merge, pageMouse("runtime:2", "mouse:2"), false);
    ASSERT_EQ(services.alertPresenter.shown.size(), 1u);
    EXPECT_EQ(services.alertPresenter.shown[0].informativeText, "Target device changed. Please retry.");
    // Not even a row for the device may be created, so the refusal has to come before the first
    // write.
    EXPECT_TRUE(context.fetch<MouseDeviceModel>().empty());
}

TEST_F(MousePage, ClearAllAsksFirstAndKeepsPointerSpeed) {
    MouseDeviceRepository repository(context);
    openPage();
    chooseSlot("M");
    openGestureRow(GestureType::click);
    chooseAction(displayName(MediaControlType::playPause));
    click(panel()->saveButton());
    // Gives the device three kinds of stored data: the gesture saved above, a pointer speed, and a
    // slot assignment of button 3 to S1. Clearing must remove the first and the last but leave the
    // speed.
    repository.ensureDevice("mouse:1", {"mouse:1"}, 1133, 49291, "", "Desk Mouse");
    repository.setPointerSpeed(1.5, "mouse:1");
    repository.saveMappings({{3, "S1"}}, "mouse:1");
    // Copied now because the row will be gone when the dispatcher is asked about it.
    const QUuid id = *storedMouseMappings().front().id;

    // Index 0 is Cancel, as in the other alerts here: the question is asked, and the mapping must
    // still be there.
    services.alertPresenter.answer = 0;
    click(find<QAbstractButton>("clearAllButton"));
    EXPECT_EQ(services.alertPresenter.shown.back().message,
              "Clear all button configurations for Desk Mouse?");
    EXPECT_EQ(storedMouseMappings().size(), 1u);

    services.alertPresenter.answer = 1;
    click(find<QAbstractButton>("clearAllButton"));
    EXPECT_TRUE(storedMouseMappings().empty());
    EXPECT_FALSE(dispatcher->isRegistered(id));
    EXPECT_TRUE(repository.loadMappings("mouse:1").empty());
    EXPECT_EQ(repository.fetchDevice("mouse:1")->pointerSpeed, 1.5);
    EXPECT_TRUE(page->buttonConfigs().empty());
}

TEST_F(MousePage, AnApplicationsModifierHoldNeverSharesAButtonAndMarksItOverridden) {
    const QString app = "org.example.editor";
    services.applications = {{app, "Editor"}};
    // Fixes the mouse and the application and takes type and data from a real action, so that the
    // stored texts match what the program writes. The fixture's function has to be named with its
    // class, since the lambda's own name hides it.
    auto storeOverride = [&](const MouseTrigger::GestureType& gesture, const MouseAction& action) {
        test::DispatcherFixture::storeOverride("mouse:1", app, *MouseTrigger(gesture).toJSONString(),
                                               toString(action.actionType()), action.actionData());
    };
    const MouseAction hold{MouseAction::ModifierHold{ModifierKey::option}};
    const MouseAction mute{MouseAction::MediaControl{MediaControlType::mute}};
    // Button 3: the application holds and clicks; button 4: a global hold, an application click.
    storeOverride(MouseTrigger::ModifierHold{3}, hold);
    storeOverride(MouseTrigger::Click{3, 0, 1}, mute);
    storeOverride(MouseTrigger::Click{4, 0, 1}, mute);
    overrides.setPassthrough("mouse:1", app, 2);
    overrides.load(); // as every writer of the shared store does
    openPage();
    chooseSlot("S2");
    // The global hold on button 4 is saved through the page, in the global scope, after the
    // application's overrides already exist.
    openGestureRow(GestureType::modifierHold);
    chooseAction(displayName(ModifierKey::shift));
    click(panel()->saveButton());
    ASSERT_TRUE(page->buttonConfigs().at(4).modifierHoldAction);

    page->setConfigScope({app});
    // The application's own settings are laid over the global ones. On button 3 its hold and its
    // click both exist and the hold wins; on button 4 its click pushes out the global hold. In
    // neither case do a hold and a click remain on one button.
    const auto effective = page->effectiveButtonConfigs();
    EXPECT_EQ(effective.at(3).modifierHoldAction, hold);
    EXPECT_FALSE(effective.at(3).clickAction);
    EXPECT_EQ(effective.at(4).clickAction, mute);
    EXPECT_FALSE(effective.at(4).modifierHoldAction);
    // Button 2 has no action in this application, only a passthrough, and it counts as overridden
    // just like the two with actions.
    EXPECT_EQ(page->overriddenButtons(), (std::set<std::int16_t>{2, 3, 4}));
    auto* chip = find<SlotButtonView>("slot-M");
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->isOverridden()); // passed through in this application
    // An empty scope is the global one, where nothing can be overridden.
    page->setConfigScope({});
    EXPECT_TRUE(page->overriddenButtons().empty());
}

} // namespace

namespace {

// Searches the menu and its submenus in depth and returns the first entry with exactly this text,
// or nullptr. A submenu's contents are searched before its own title is compared. Disabled entries
// are found as well, which the tests need in order to ask for their state and tool tip.
QAction* menuEntry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->menu())
            if (QAction* found = menuEntry(action->menu(), text)) return found;
        if (action->text() == text) return action;
    }
    return nullptr;
}

// A desktop without a window overview: the action shows why and cannot be chosen; one with it
// offers it as usual.
TEST_F(MousePage, AnActionTheDesktopCannotCarryOutIsDisabledWithItsReason) {
    const QString reason = QStringLiteral("This desktop offers no window overview to other programs.");
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "offered" : "not offered");
        // Both reasons are reset at the start of each round, so the result does not depend on the
        // order in which the two cases run.
        services.desktop.unavailable.clear();
        services.shortcutsUnavailable.reset();
        if (!offered) services.desktop.unavailable[DesktopCommand::overview] = reason;
        if (!offered) services.shortcutsUnavailable = QStringLiteral("This system has no Shortcuts tool.");
        openPage();
        chooseSlot("M");
        openGestureRow(GestureType::click);
        QAction* entry = menuEntry(panel()->actionMenuField()->menu(), "Window Overview");
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->isEnabled(), offered);
        if (!offered) {
            EXPECT_EQ(entry->toolTip(), reason);
        }
        // Triggering a disabled QAction does nothing, so the field must still show its prompt in
        // that case, while the enabled entry is taken over as usual.
        entry->trigger();
        EXPECT_EQ(panel()->actionMenuField()->text(),
                  offered ? QStringLiteral("Window Overview") : QStringLiteral("Choose an action…"));
        EXPECT_FALSE(panel()->unavailableNote()->isVisibleTo(panel()));
        // Without the Shortcuts tool its entry is left out rather than shown dead.
        EXPECT_EQ(menuEntry(panel()->actionMenuField()->menu(), "Shortcuts Tool") != nullptr, offered);
    }
}

// Menus read "&" as a mnemonic; the category reads as written.
TEST_F(MousePage, MenuTitlesKeepTheirAmpersands) {
    openPage();
    chooseSlot("M");
    openGestureRow(GestureType::click);
    QStringList titles;
    for (QAction* action : panel()->actionMenuField()->menu()->actions())
        if (action->menu()) titles << action->menu()->title();
    // Qt draws a doubled "&" as one and takes a single one as the mark of a shortcut letter. The
    // title must therefore hold two for the user to read "Apps & Windows".
    EXPECT_TRUE(titles.contains("Apps && Windows")) << titles.join(", ").toStdString();
    EXPECT_TRUE(titles.contains("Screenshot && Recording"));
    EXPECT_FALSE(titles.contains("Finder Actions"));
}

// A stored action the session cannot carry out stays stored; its row warns and its editor says why.
TEST_F(MousePage, AStoredActionTheDesktopLostWarnsOnItsRowAndInItsEditor) {
    openPage();
    chooseSlot("M");
    openGestureRow(GestureType::click);
    chooseAction("Window Overview");
    click(panel()->saveButton());
    auto* row = find<GestureRowButton>(QStringLiteral("gestureRow-Click"));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->warning().isEmpty());

    const QString reason = QStringLiteral("This desktop offers no window overview to other programs.");
    // The reason is set only after the action has been saved, and the page is opened again so that
    // it judges the stored action by what the desktop offers now.
    services.desktop.unavailable[DesktopCommand::overview] = reason;
    openPage();
    chooseSlot("M");
    row = find<GestureRowButton>(QStringLiteral("gestureRow-Click"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->warning(), reason);
    EXPECT_EQ(row->toolTip(), reason);
    EXPECT_EQ(row->subtitle(), "Window Overview");
    openGestureRow(GestureType::click);
    ASSERT_TRUE(panel()->unavailableNote()->isVisibleTo(panel()));
    EXPECT_TRUE(panel()->unavailableNote()->text().endsWith(reason));
    // Showing the warning must not remove or rewrite anything: the one row is still there with its
    // type.
    ASSERT_EQ(storedMouseMappings().size(), 1u);
    EXPECT_EQ(storedMouseMappings().front().actionType, "systemSetting");
}

// In each world the banner over a connected mouse, and the page without one, say the one truth the
// permission check gives: no "Connect a mouse" where the mice cannot be read.
TEST_F(MousePage, EveryWorldShowsItsOneStepInTheBannerOrInPlaceOfTheMouse) {
    services.permissionsGranted = false;
    for (const auto& world : velmora::testing::accessWorlds()) {
        SCOPED_TRACE(world.name);
        // Each world supplies the sentence the page has to show; the services hand it to the page
        // as the missing access. The same text is then looked for twice, first in the banner above
        // a mouse and then in the page without one.
        services.accessMissing = world.truth();
        services.devices = {pageMouse()};
        openPage();
        auto* detail = find<QLabel>(QStringLiteral("permissionBannerDetail"));
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->text(), world.truth());
        services.setDevices({});
        ASSERT_TRUE(find(QStringLiteral("noMouse")));
        EXPECT_FALSE(page->permissionBanner()->isVisibleTo(page.get())) << "said once, in the page";
        const QStringList shown = velmora::testing::visibleLabelTexts(*page);
        EXPECT_TRUE(shown.contains(world.truth())) << shown.join('|').toStdString();
        EXPECT_FALSE(shown.contains("No Mouse Connected")) << shown.join('|').toStdString();
        // Sentences that belong to other situations must not appear in any label, not even as part
        // of a longer text, which is why the labels are searched joined together.
        for (const char* other : world.notSaid)
            EXPECT_FALSE(shown.join('|').contains(QString::fromUtf8(other))) << shown.join('|').toStdString();
    }
    // The counterpart: with access granted and still no mouse, "No Mouse Connected" is the right
    // text, so its absence above was due to the missing access.
    services.permissionsGranted = true;
    services.accessMissing.clear();
    openPage();
    ASSERT_TRUE(find(QStringLiteral("noMouse")));
    EXPECT_TRUE(velmora::testing::visibleLabelTexts(*page).contains("No Mouse Connected"));
}

TEST_F(MousePage, TheWarningBannerComesAndGoesWithTheInputPermissions) {
    services.permissionsGranted = false;
    openPage();
    ASSERT_TRUE(page->permissionBanner());
    // isVisibleTo() asks whether the banner would show if the page were shown, so the answer does
    // not depend on the state of the window around it.
    EXPECT_TRUE(page->permissionBanner()->isVisibleTo(page.get()));
    services.permissionsGranted = true;
    // Changing the flag alone tells the page nothing; the signal is what makes it look again. Both
    // directions are tested on the same open page.
    emit services.permissionsChanged();
    EXPECT_FALSE(page->permissionBanner()->isVisibleTo(page.get()));
    services.permissionsGranted = false;
    emit services.permissionsChanged();
    EXPECT_TRUE(page->permissionBanner()->isVisibleTo(page.get()));
}

} // namespace
