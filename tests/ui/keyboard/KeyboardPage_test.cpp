/*
 * Tests the keyboard page from stored mappings to bound hot keys over a simulated desktop, and
 * then the recorder and the trigger texts without a page. Most page tests store shortcuts, open
 * the page, click a row or the add button, change the draft in the inspector, and compare the
 * store, the dispatcher, the simulated registrar and the drafts' flags afterwards. These must
 * agree: a successful save or delete reaches them together, a failed one leaves the store and the
 * hot keys as they were. Refusals by the desktop are set on the simulated registrar and must reach
 * the row, the overview and the inspector. What the desktop refuses at binding has to be set up
 * before the shortcut is stored, since storing it already binds it.
 */
#include "KeyboardPageFixture.h"

#include "actions/MediaControlAction.h"
#include "keyboard/HotKeyTable.h"
#include "platform/sim/SimHotKeyRegistrar.h"
#include "support/VisibleLabels.h"
#include "ui/keyboard/KeyboardShortcutCategory.h"
#include "ui/kit/ActionLink.h"
#include "ui/kit/ApplicationChooserField.h"
#include "ui/mouse/ActionEditors.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace velmora;
using namespace velmora::keyboardpagetest;

namespace {

// Puts the page on the simulated registrar, which can be asked what it holds and told what to
// refuse.
class KeyboardPage : public KeyboardPageFixture {
protected:
    KeyboardPage() { registrars.use(&sim); }
    // Asks the simulated desktop itself, so a test can tell a key that is really held from one the
    // dispatcher merely lists as registered.
    bool simHolds(std::int64_t keyCode, std::int64_t modifiers) const {
        return sim.idOf(std::uint32_t(keyCode), std::uint32_t(modifiers)).has_value();
    }
    // Section titles have no names to search by, so they are told by their looks: visible, all
    // capitals, starting with a letter and longer than three characters. "OTHER" passes, while a
    // key cap such as "K" is too short and "Ctrl" is not all capitals.
    QStringList sectionTitles() const {
        QStringList titles;
        for (auto* label : page->findChildren<QLabel*>())
            if (label->isVisibleTo(page.get()) && label->text() == label->text().toUpper() &&
                label->text().size() > 3 && label->text().at(0).isLetter())
                titles << label->text();
        return titles;
    }
};

TEST_F(KeyboardPage, TheListsLeaveInputSourceShortcutsOutAndGroupWhatTheyShow) {
    storedShortcut(keyK, carbonControl, "Mute it", R"({"controlType":"mute"})", 30);
    stored(
        mapping("keyboard", triggerJson(keyJ, carbonControl), "switchInputSource", R"({"sourceID":"us"})"));
    stored(mapping("keyboard", triggerJson(keyL, carbonControl), "modifierHold", "{}", std::nullopt, "Hold"));
    auto unknown =
        mapping("keyboard", triggerJson(keyL, carbonOption), "passthrough", "{}", std::nullopt, "Odd");
    unknown.triggerData.reset(); // no trigger: listed, not counted as active
    stored(unknown);
    stored(mapping("mouse", test::clickJson(3), "mediaControl", test::playPause)); // not a keyboard mapping
    openPage();

    // Five mappings are stored. The input source one and the mouse one drop out, which leaves
    // three: "Mute it" under media, "Hold" and "Odd" under the others. "Odd" has no trigger, so
    // two count as active.
    const auto listed = page->listedMappings();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(KeyboardShortcutLists::inCategory(listed, KeyboardShortcutCategory::mediaAndSystem).size(), 1u);
    EXPECT_EQ(KeyboardShortcutLists::others(listed).size(), 2u);
    EXPECT_EQ(KeyboardShortcutLists::activeCount(listed), 2);
    const QStringList sections = sectionTitles();
    EXPECT_TRUE(sections.contains("MEDIA & SYSTEM"));
    EXPECT_TRUE(sections.contains("OTHER"));
    // A category without shortcuts gets no title in the full list; opened by itself, it shows its
    // empty state instead.
    EXPECT_FALSE(sections.contains("APPS & CONTENT"));

    click(find<QAbstractButton>("category-appsAndContent"));
    EXPECT_TRUE(find("emptyCategory"));
    click(find<QAbstractButton>("addFirstShortcut"));
    ASSERT_TRUE(inspector());
    EXPECT_EQ(inspector()->selectedType(), ActionType::openApplication); // the category's first kind
}

TEST_F(KeyboardPage, RecordingAShortcutAndSavingStoresAndBindsIt) {
    openPage();
    click(find<QAbstractButton>("addShortcut"));
    ASSERT_TRUE(inspector());
    // Each kind in the Action Type menu carries its symbol.
    int kinds = 0;
    // Separators are actions of the menu too, so they are skipped before kinds are counted and
    // icons checked.
    for (QAction* entry : inspector()->typeField()->menu()->actions()) {
        if (entry->isSeparator()) continue;
        ++kinds;
        EXPECT_FALSE(entry->icon().isNull()) << entry->text().toStdString();
    }
    EXPECT_EQ(kinds, 6);
    EXPECT_TRUE(drafts.isEditing());
    chooseMenuEntry("controlTypeField", displayName(MediaControlType::mute));
    EXPECT_FALSE(inspector()->saveButton()->isEnabled()); // no trigger yet
    record(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(inspector()->triggerSelection());
    EXPECT_EQ(inspector()->recorder()->displayText(), "Ctrl+Alt+K");
    ASSERT_TRUE(inspector()->saveButton()->isEnabled());
    click(inspector()->saveButton());

    const auto rows = storedKeyboardMappings();
    ASSERT_EQ(rows.size(), 1u);
    // The recorded Qt key is stored as a key code with a Carbon modifier mask: Ctrl+Alt+K becomes
    // keyK with carbonControl | carbonOption.
    EXPECT_EQ(rows[0].triggerData, triggerJson(keyK, carbonControl | carbonOption));
    EXPECT_EQ(rows[0].actionType, "mediaControl");
    EXPECT_EQ(rows[0].actionData, R"({"controlType":"mute"})");
    // The dispatcher knows the mapping by its id, the desktop knows the key by its code and
    // modifiers. Both are checked, since either could be right without the other.
    EXPECT_TRUE(dispatcher->isRegistered(*rows[0].id));
    EXPECT_TRUE(simHolds(keyK, carbonControl | carbonOption));
    EXPECT_FALSE(drafts.isEditing());
    EXPECT_FALSE(inspector()); // back to the overview
    auto* shown = row(rows[0]);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->keyCaps()->tokens(), (QStringList{"Ctrl", "Alt", "K"}));
    EXPECT_FALSE(shown->problem());
}

// Open Application offers the running and the installed applications by name, as the other pages do;
// the choice is stored as its desktop entry, or as its id when nothing is installed for it.
TEST_F(KeyboardPage, OpenApplicationIsChosenFromTheApplicationList) {
    // Each choice has an id, a name, a desktop entry and whether it runs. Terminal has no desktop
    // entry, so it is the one whose id must end up in appPath.
    services.applicationChoices = {
        {"org.example.Term", "Terminal", {}, true},
        {"org.example.Editor", "Editor", "/apps/org.example.Editor.desktop", false}};
    const std::vector<std::tuple<QString, std::int64_t, QString>> cases = {
        {"Editor", keyK, R"({"appName":"Editor","appPath":"/apps/org.example.Editor.desktop"})"},
        {"Terminal", keyJ, R"({"appName":"Terminal","appPath":"org.example.Term"})"},
    };
    openPage();
    // Both rounds use the same page, so the second adds a shortcut while the one from the first is
    // already listed and stored.
    for (const auto& [name, key, stored] : cases) {
        click(find<QAbstractButton>("addShortcut"));
        ASSERT_TRUE(inspector());
        ASSERT_TRUE(trigger(inspector()->typeField()->menu(), "Open Application"));
        auto* field = find<ApplicationChooserField>("applicationChooser");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), "Choose Application\u2026");
        QStringList entries;
        // The headings "Running" and "Installed" are entries of the menu as well, which is why two
        // applications give four texts.
        for (QAction* action : field->menu()->actions())
            entries << action->text();
        EXPECT_EQ(entries, (QStringList{"Running", "Terminal", "Installed", "Editor"}));
        ASSERT_TRUE(trigger(field->menu(), name));
        field = find<ApplicationChooserField>("applicationChooser"); // shown anew with the choice
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), name);
        record(Qt::Key(key == keyK ? Qt::Key_K : Qt::Key_J), Qt::ControlModifier | Qt::AltModifier);
        ASSERT_TRUE(inspector()->saveButton()->isEnabled()) << name.toStdString();
        click(inspector()->saveButton());
        bool found = false;
        // In the second round the store also holds the first round's shortcut, so the row is
        // picked by its trigger and not by its position. The found flag catches the case where no
        // row matches, in which the checks inside would never run.
        for (const auto& row : storedKeyboardMappings())
            if (row.triggerData == triggerJson(key, carbonControl | carbonOption)) {
                found = true;
                EXPECT_EQ(row.actionType, "openApplication");
                // Compared as parsed JSON, so the order of the keys and the spacing do not matter.
                EXPECT_EQ(QJsonDocument::fromJson(row.actionData->toUtf8()),
                          QJsonDocument::fromJson(stored.toUtf8()));
            }
        EXPECT_TRUE(found) << name.toStdString();
    }
}

// Two rows share a trigger this program cannot read (a damaged or newer format): they still conflict,
// and the overview names the conflict instead of offering "Set".
TEST_F(KeyboardPage, AConflictWhoseTriggerCannotBeReadIsNamedAsAConflict) {
    // The key code is text where a number belongs, so no key can be made of it. Both rows carry
    // the same trigger text, and that is enough for them to conflict.
    for (const char* name : {"First", "Second"})
        stored(mapping(QStringLiteral("keyboard"), QStringLiteral(R"({"keyCode":"not a number"})"),
                       QStringLiteral("mediaControl"), test::playPause, std::nullopt,
                       QString::fromLatin1(name)));
    openPage();
    ASSERT_TRUE(find("shortcutConflicts"));
    // The name of a conflict link is "conflict-" and the mapping's id, so the prefix finds the
    // links whatever ids the rows were given.
    const auto links = page->findChildren<ActionLink*>(QRegularExpression("^conflict-"));
    ASSERT_EQ(links.size(), 2);
    for (ActionLink* link : links) {
        QStringList texts;
        for (QLabel* label : link->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains("Conflicting shortcut")) << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains("Set")) << texts.join('|').toStdString();
    }
}

TEST_F(KeyboardPage, TwoShortcutsOnOneTriggerAreShownAsConflictsAndResolvedInTheInspector) {
    const auto older = storedShortcut(keyK, carbonControl, "Play", test::playPause, 60);
    const auto newer = storedShortcut(keyK, carbonControl, "Louder", test::volumeUp, 10);
    // Shares K with the other two but not the modifiers, so it must stay out of the conflict:
    // three shortcuts are stored and two links expected.
    storedShortcut(keyK, carbonOption, "Same key, other modifiers", R"({"controlType":"mute"})", 5);
    openPage();

    ASSERT_TRUE(find("shortcutConflicts"));
    const QString newerLink = QStringLiteral("conflict-") + newer.id->toString(QUuid::WithoutBraces);
    const QString olderLink = QStringLiteral("conflict-") + older.id->toString(QUuid::WithoutBraces);
    ASSERT_TRUE(find<ActionLink>(newerLink));
    ASSERT_TRUE(find<ActionLink>(olderLink));
    EXPECT_EQ(page->findChildren<ActionLink*>(QRegularExpression("^conflict-")).size(), 2);

    // Opened from the newer one's link, the inspector names the other holder of Ctrl+K, "Play",
    // and not the shortcut being edited.
    click(find<ActionLink>(newerLink));
    ASSERT_TRUE(inspector());
    EXPECT_TRUE(inspector()->conflictLabel()->isVisible());
    EXPECT_EQ(inspector()->conflictLabel()->text(), "Already used by Play");
    EXPECT_FALSE(inspector()->saveButton()->isEnabled());
    EXPECT_FALSE(inspector()->typeField()->isEnabled()); // an existing shortcut keeps its kind

    // Ctrl+J is free, so the conflict text goes and saving is allowed at once, before anything is
    // written.
    record(Qt::Key_J, Qt::ControlModifier);
    EXPECT_FALSE(inspector()->conflictLabel()->isVisible());
    ASSERT_TRUE(inspector()->saveButton()->isEnabled());
    click(inspector()->saveButton());
    EXPECT_FALSE(find("shortcutConflicts")); // the section goes with the last conflict
    EXPECT_TRUE(simHolds(keyJ, carbonControl));
    // The older shortcut, set aside while both had Ctrl+K, has it to itself again and fires.
    EXPECT_TRUE(dispatcher->isRegistered(*older.id));
    EXPECT_TRUE(simHolds(keyK, carbonControl));
    // Each of the two now has a key of its own: Ctrl+J for the newer, Ctrl+K for the older. Saving
    // one shortcut therefore has to bind again the one it was in conflict with, not just itself.
    EXPECT_TRUE(dispatcher->isRegistered(*newer.id));
}

TEST_F(KeyboardPage, AFailedSaveLeavesStoreAndHotKeysAsTheyWereAndSaysSo) {
    const auto existing = storedShortcut(keyK, carbonControl, "Play");
    // Makes sure the hot key is held before the failure, or the same check afterwards would say
    // nothing about it having survived.
    ASSERT_TRUE(simHolds(keyK, carbonControl));
    openPage();
    click(row(existing));
    ASSERT_TRUE(inspector());
    record(Qt::Key_J, Qt::ControlModifier);
    // A database trigger aborts the update inside SQLite, so the save fails at the write itself,
    // after the page has accepted the edit. The text "disk full" is what has to come through to
    // the error label.
    sabotage(
        R"(CREATE TRIGGER fail_update BEFORE UPDATE ON "ActionMapping" BEGIN SELECT RAISE(ABORT, 'disk full'); END)");
    click(inspector()->saveButton());

    ASSERT_TRUE(inspector()); // still open, with the user's edit
    EXPECT_TRUE(inspector()->errorLabel()->isVisible());
    EXPECT_TRUE(inspector()->errorLabel()->text().contains("disk full"))
        << inspector()->errorLabel()->text().toStdString();
    EXPECT_EQ(inspector()->recorder()->displayText(), "Ctrl+J");
    // The rejected change must not stay pending in the context, where a later save of something
    // else would write it along. The edit lives on in the inspector alone.
    EXPECT_FALSE(context.hasChanges());
    const auto rows = storedKeyboardMappings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].triggerData, existing.triggerData);
    EXPECT_TRUE(dispatcher->isRegistered(*existing.id));
    EXPECT_TRUE(simHolds(keyK, carbonControl)); // the old key still fires
    EXPECT_FALSE(simHolds(keyJ, carbonControl));
    // Goes one step beyond holding the key: a press of the old combination is still taken.
    ASSERT_TRUE(sim.press(std::uint32_t(keyK), std::uint32_t(carbonControl)));
    EXPECT_TRUE(drafts.isEditing()); // a failed save keeps the draft flags

    // A failed delete alike.
    sabotage(
        R"(CREATE TRIGGER fail_delete BEFORE DELETE ON "ActionMapping" BEGIN SELECT RAISE(ABORT, 'locked'); END)");
    // The inspector is the one left open by the failed save, with Ctrl+J still in its recorder.
    // Its label must now give the new reason, "locked", and the record and its key must stay.
    click(inspector()->deleteButton());
    ASSERT_TRUE(inspector());
    EXPECT_TRUE(inspector()->errorLabel()->text().contains("locked"));
    EXPECT_EQ(storedKeyboardMappings().size(), 1u);
    EXPECT_TRUE(dispatcher->isRegistered(*existing.id));
    EXPECT_TRUE(simHolds(keyK, carbonControl));
}

TEST_F(KeyboardPage, ACombinationTheDesktopRefusesIsShownWithItsReasonOnItsRowAndInTheOverview) {
    // Set before the shortcut is stored, because storing it binds it and the refusal has to be in
    // place by then.
    sim.refuse(std::uint32_t(keyL), std::uint32_t(carbonControl));
    const auto refused = storedShortcut(keyL, carbonControl, "Held elsewhere");
    openPage();
    auto* shown = row(refused);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->problem());
    EXPECT_EQ(*shown->problem(), "The desktop already uses this key combination");
    EXPECT_TRUE(find<ActionLink>(QStringLiteral("conflict-") + refused.id->toString(QUuid::WithoutBraces)));
}

TEST_F(KeyboardPage, ACombinationTheDesktopDeclinesLaterIsShownAtOnceWhenItAnswers) {
    const auto declined = storedShortcut(keyL, carbonControl, "Held elsewhere");
    const auto taken = storedShortcut(keyK, carbonControl, "Play");
    openPage();
    // Kept to compare the pointers later: the answer concerns Ctrl+L alone, so the row for Ctrl+K
    // must remain the same object.
    auto* declinedRow = row(declined);
    auto* takenRow = row(taken);
    ASSERT_TRUE(declinedRow && takenRow);
    EXPECT_FALSE(declinedRow->problem()); // registering answered at once; the desktop has not yet

    // The list names the combinations the desktop declines; here that is Ctrl+L, and Ctrl+K counts
    // as bound. The row is looked up again right after, with no settling between, because the page
    // must follow the answer by itself.
    sim.answerFromDesktop({{std::uint32_t(keyL), std::uint32_t(carbonControl)}});
    auto* shown = row(declined);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->problem()) << "the answer waited for the page to be drawn again";
    EXPECT_EQ(*shown->problem(), "The desktop already uses this key combination");
    EXPECT_EQ(row(taken), takenRow) << "a row the answer does not touch was rebuilt";
    EXPECT_FALSE(row(taken)->problem());
    EXPECT_TRUE(find<ActionLink>(QStringLiteral("conflict-") + declined.id->toString(QUuid::WithoutBraces)));

    // The open inspector follows too, and an answer that binds it all takes the reason away again.
    click(row(declined));
    ASSERT_TRUE(inspector());
    EXPECT_EQ(inspector()->problemLabel()->text(), "The desktop already uses this key combination");
    // An empty list declines nothing, so the earlier reason has to disappear from the row and from
    // the open inspector.
    sim.answerFromDesktop({});
    settle();
    EXPECT_FALSE(inspector()->problemLabel()->isVisibleTo(inspector()));
    EXPECT_FALSE(row(declined)->problem());
    // The answer changed what the inspector shows, not what the user entered, so it must not count
    // as an unsaved edit.
    EXPECT_FALSE(drafts.isDirty());
}

// Whether the desktop takes hot keys at all decides the page's status, its card and every row: a
// portal that refused the session, or none, is said once in the overview and on each row, not as a
// conflict of each shortcut, and nothing counts the shortcuts as active.
TEST_F(KeyboardPage, TheDesktopsHotKeyServiceDecidesTheStatusAndEveryRowSaysIt) {
    // One state of the desktop's hot key service with what the page must say to it. Without a
    // reason, the rows are expected to show no problem.
    struct World {
        const char* name;
        HotKeyService service;
        const char* status;
        std::optional<const char*> reason;
    };
    const World worlds[] = {
        {"the portal offers hot keys", HotKeyService::offered, "Ready", std::nullopt},
        {"the portal refused the session", HotKeyService::refused, "Unavailable",
         "The desktop refused Velmora's global shortcuts"},
        {"no portal", HotKeyService::missing, "Unavailable",
         "This desktop offers no global shortcuts to programs"},
    };
    const auto shortcut = storedShortcut(keyK, carbonControl, "Play");
    services.granted = false; // the status is the desktop's, not the permission to post keys
    for (const World& w : worlds) {
        SCOPED_TRACE(w.name);
        // The service is set before the page is opened anew in each round, and the row is looked
        // up again each time, as it belongs to the page of that round.
        sim.setService(w.service);
        openPage();
        const QString shown = velmora::testing::visibleLabelTexts(*page).join('|');
        EXPECT_TRUE(shown.contains(QString::fromUtf8(w.status))) << shown.toStdString();
        // The two sides must agree: the count of active shortcuts appears exactly when there is no
        // reason against them. Both the singular and the plural wording are looked for.
        EXPECT_EQ(shown.contains("shortcuts active") || shown.contains("shortcut active"), !w.reason)
            << shown.toStdString();
        auto* shownRow = row(shortcut);
        ASSERT_TRUE(shownRow);
        EXPECT_EQ(shownRow->problem().has_value(), w.reason.has_value());
        if (w.reason) {
            EXPECT_EQ(*shownRow->problem(), QString::fromUtf8(*w.reason));
            EXPECT_TRUE(find<QLabel>(QStringLiteral("hotKeyServiceProblem")));
            EXPECT_FALSE(find(QStringLiteral("shortcutConflicts"))) << "said once, not as a conflict";
            EXPECT_FALSE(shown.contains("Global shortcuts ready")) << shown.toStdString();
        }
    }
    // The loop ends with no service, so the simulated desktop is set back to offering one before
    // the fixture is taken down.
    sim.setService(HotKeyService::offered);
}

TEST_F(KeyboardPage, DeletingRemovesTheRecordAndItsHotKey) {
    const auto existing = storedShortcut(keyK, carbonControl, "Play");
    openPage();
    click(row(existing));
    // Deleting from the inspector has to clear three places: the stored record, the dispatcher's
    // registration and the key held on the desktop. A key left behind would stay taken with no
    // shortcut to run.
    click(inspector()->deleteButton());
    EXPECT_TRUE(storedKeyboardMappings().empty());
    EXPECT_FALSE(dispatcher->isRegistered(*existing.id));
    EXPECT_FALSE(simHolds(keyK, carbonControl));
    EXPECT_FALSE(inspector());
}

TEST_F(KeyboardPage, LoadingAStoredShortcutIsNoEditButTheNextChangeIsAndLeavingDropsIt) {
    const auto existing = storedShortcut(keyK, carbonControl, "Play");
    openPage();
    click(row(existing));
    ASSERT_TRUE(inspector());
    EXPECT_TRUE(drafts.isEditing());
    EXPECT_FALSE(drafts.isDirty()); // the stored values went in without counting
    // The stored action is play/pause, so choosing mute is a real difference and makes the draft
    // dirty.
    chooseMenuEntry("controlTypeField", displayName(MediaControlType::mute));
    EXPECT_TRUE(drafts.isDirty());

    // Another category drops the unsaved edit without asking; nothing was written.
    click(find<QAbstractButton>("category-automation"));
    EXPECT_FALSE(drafts.isEditing());
    EXPECT_FALSE(drafts.isDirty());
    EXPECT_FALSE(inspector());
    // Still play/pause: the mute chosen above lived in the draft alone and went with it.
    EXPECT_EQ(storedKeyboardMappings()[0].actionData, test::playPause);
}

TEST_F(KeyboardPage, TheOverviewFollowsTheMasterSwitchAndThePermission) {
    services.masterOn = false;
    services.granted = false;
    openPage();
    auto* resume = find<QAbstractButton>("resumeShortcuts");
    ASSERT_TRUE(resume);
    click(find<QAbstractButton>("accessibilityLink"));
    EXPECT_EQ(services.accessibilityOpened, 1);
    click(resume);
    EXPECT_TRUE(services.masterOn);
    // Searched for again by name, since the button is gone from the overview once the shortcuts
    // run and the earlier pointer must not be used any more.
    EXPECT_FALSE(find("resumeShortcuts"));
    // The wording without a page: a missing second condition gives "Unavailable" although the
    // first holds, and with the first one off the status is "Paused".
    EXPECT_EQ(KeyboardShortcutOverview::statusText(true, false), "Unavailable");
    EXPECT_EQ(KeyboardShortcutOverview::statusText(false, true), "Paused");
}

TEST_F(KeyboardPage, TheScriptEditorStaysLockedUntilItsWarningIsDismissedOnceForEveryEditor) {
    UserDefaults& defaults = editorDefaults;
    int changes = 0;
    // Both editors are given the same defaults, which is where the dismissal is shared. The
    // callback counts the changes the first editor reports; the second gets none.
    CustomScriptEditor first("", "", defaults, [&](const QString&, const QString&) { ++changes; });
    CustomScriptEditor second("Stored", "echo stored", defaults, {});
    EXPECT_TRUE(first.isLocked());
    EXPECT_FALSE(first.contentEdit()->isEnabled());
    EXPECT_FALSE(first.templatesButton()->isEnabled());
    EXPECT_TRUE(first.nameEdit()->isEnabled());                    // the name can be typed meanwhile
    EXPECT_EQ(second.contentEdit()->toPlainText(), "echo stored"); // loads under the warning

    // Dismissed in the first editor alone. The second, already built, must unlock and hide its
    // banner without being touched.
    first.dismissButton()->click();
    EXPECT_FALSE(first.isLocked());
    EXPECT_TRUE(first.contentEdit()->isEnabled());
    EXPECT_TRUE(second.contentEdit()->isEnabled()); // at once, everywhere
    EXPECT_FALSE(second.riskBanner()->isVisibleTo(&second));

    first.applyTemplate(ScriptTemplate::clearClipboard);
    EXPECT_EQ(first.nameEdit()->text(), displayName(ScriptTemplate::clearClipboard));
    EXPECT_EQ(
        first.contentEdit()->toPlainText(),
        scriptText(ScriptTemplate::clearClipboard, ScriptTemplateSession::current()).value_or(QString()));
    // The count starts at zero and nothing is typed before the template, so 1 also shows that
    // dismissing the warning is not reported as a change of the script.
    EXPECT_EQ(changes, 1); // one change for both fields
}

TEST_F(KeyboardPage, ANewScriptShortcutCannotBeSavedWhileTheScriptIsLocked) {
    openPage();
    click(find<QAbstractButton>("category-automation"));
    click(find<QAbstractButton>("addShortcut"));
    ASSERT_TRUE(inspector());
    // Adding from the automation category starts with the script kind, so its editor is there
    // without a choice in the menu.
    EXPECT_EQ(inspector()->selectedType(), ActionType::customScript);
    auto* editor = inspector()->findChild<CustomScriptEditor*>();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor->nameEdit(), "Say hi");
    // F5 is accepted without modifiers, so the name and the trigger are both given when the save
    // button is checked.
    record(Qt::Key_F5, Qt::NoModifier);
    EXPECT_FALSE(inspector()->saveButton()->isEnabled());
    click(editor->dismissButton());
    // Both steps come before the next check: the warning is dismissed, which opens the text field,
    // and then the script gets its text.
    editor->contentEdit()->setPlainText("echo hi");
    settle();
    EXPECT_TRUE(inspector()->saveButton()->isEnabled());
}

TEST_F(KeyboardPage, TheMediaEditorLeavesOutWhatOtherShortcutsPerform) {
    // The shortcut named "Play" takes play/pause, the control a new media shortcut would otherwise
    // have been able to start with.
    storedShortcut(keyK, carbonControl, "Play");
    openPage();
    click(find<QAbstractButton>("addShortcut"));
    ASSERT_TRUE(inspector());
    // Play/Pause is taken: the editor moved to the next free control when it appeared.
    EXPECT_EQ(inspector()->mediaControlConfig().selectedControlType(), MediaControlType::next);
    auto* field = find<SettingsMenuField>("controlTypeField");
    ASSERT_TRUE(field);
    QStringList offered;
    for (QAction* action : field->menu()->actions())
        offered << action->text();
    EXPECT_FALSE(offered.contains(displayName(MediaControlType::playPause)));
    // The size is checked along with the missing entry, so a menu that is empty or lacks more than
    // the taken control fails too.
    EXPECT_EQ(offered.size(), 5);
}

// In the fixture: recording suspends the hot keys, which are the fixture's.
TEST_F(KeyboardPage, ASpecialKeyIsRecordedOnlyWhileRecording) {
    KeyboardSpecialKeyCenter& center = specialKeys;
    std::vector<std::optional<KeyboardTriggerSelection>> changes;
    // A recorder of its own, not the page's, connected to the fixture's special key center. Each
    // selection it reports is added to changes, so the size tells how often it reported.
    KeyboardTriggerRecorderField field(
        std::nullopt, [&](const auto& selection) { changes.push_back(selection); }, &center);
    // Publishes a key press and then runs the event loop a few times, so that a delivery by way of
    // queued events has arrived before changes is read.
    const auto press = [&](const QString& keyID) {
        center.publish({keyID, KeyboardSpecialKeyEvent::Phase::Down, QDateTime::currentDateTimeUtc()});
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    // The same key is sent twice, before and during recording. The first must leave no trace, so
    // the single change found later can come from the second alone.
    press("logi.consumer.calculator");
    EXPECT_TRUE(changes.empty());
    field.beginRecording();
    EXPECT_TRUE(field.isListeningForSpecialKeys());
    press("logi.consumer.calculator");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], KeyboardTriggerSelection::special("logi.consumer.calculator",
                                                            KeyboardSpecialKeyEvent::Phase::Down));
    EXPECT_EQ(field.displayText(), "Special: Calculator");
    // Listening ends with the recording; otherwise special keys pressed later would go on changing
    // the trigger.
    field.endRecording();
    EXPECT_FALSE(field.isListeningForSpecialKeys());
}

} // namespace

// --- The trigger recorder and its stored form.

TEST(KeyboardTriggerRecorder, KeysAreRecordedRefusedOrEditAsADesktopRecorderDoes) {
    using Outcome = KeyboardTriggerRecorderField::Outcome;
    // Modifier bits as they stand in the event. The recorded shortcut uses other values: Shift
    // comes in as 0x20000 and is recorded as 0x200.
    constexpr std::uint64_t ctrl = 0x40000, shift = 0x20000, alt = 0x80000, fn = 0x800000;
    // The Carbon mask is left at 0 for the outcomes that record nothing, where it is not compared.
    struct Case {
        const char* name;
        RecorderKeyEvent event;
        Outcome outcome;
        std::int64_t carbon = 0;
    };
    const Case cases[] = {
        {"Ctrl+K", {40, ctrl, Qt::Key_K}, Outcome::shortcut, carbonControl},
        {"Shift+K", {40, shift, Qt::Key_K}, Outcome::reject},
        {"K", {40, 0, Qt::Key_K}, Outcome::reject},
        {"F5", {96, 0, Qt::Key_F5}, Outcome::shortcut, 0},
        {"Shift+F5 keeps Shift", {96, shift, Qt::Key_F5}, Outcome::shortcut, 0x200},
        {"an arrow alone", {126, 0, Qt::Key_Up}, Outcome::shortcut, 0},
        {"Fn never enters", {40, ctrl | fn, Qt::Key_K}, Outcome::shortcut, carbonControl},
        {"Alt+Return", {36, alt, Qt::Key_Return}, Outcome::shortcut, carbonOption},
        {"Tab moves on", {48, 0, Qt::Key_Tab}, Outcome::moveFocus},
        {"Escape cancels", {53, 0, Qt::Key_Escape}, Outcome::cancel},
        {"Backspace clears", {51, 0, Qt::Key_Backspace}, Outcome::clear},
        {"Ctrl+Backspace is a shortcut", {51, ctrl, Qt::Key_Backspace}, Outcome::shortcut, carbonControl},
    };
    for (const auto& c : cases) {
        GlobalShortcuts::Shortcut recorded;
        EXPECT_EQ(KeyboardTriggerRecorderField::interpret(c.event, &recorded), c.outcome) << c.name;
        // The recorded shortcut is looked at for this outcome alone; for the others it is just the
        // empty one made above. With Ctrl and Fn held, the event carries 0x840000 and the result
        // must be carbonControl, with the Fn bit gone.
        if (c.outcome == Outcome::shortcut) {
            EXPECT_EQ(recorded.carbonKeyCode, c.event.keyCode) << c.name;
            EXPECT_EQ(recorded.carbonModifiers, c.carbon) << c.name;
        }
    }
}

TEST(KeyboardTriggerSelection, StoredTriggersReadBackAsTheRecorderShowsThem) {
    // A stored type and data with the selection they must give; an empty expectation means that
    // the pair is not readable as a keyboard trigger.
    struct Case {
        const char* name;
        std::optional<QString> type;
        std::optional<QString> data;
        std::optional<KeyboardTriggerSelection> expected;
    };
    // Modifiers are decimal in the JSON. 4352 is 0x1100 and comes back whole. 197888 is 0x30500,
    // of which 0x20000 and 0x100 are kept while 0x10000 and 0x400 are dropped. The mouse row has
    // well-formed data, so it is the type that rules it out.
    const Case cases[] = {
        {"a key combination", "keyboard", R"({"keyCode":40,"modifiers":4352})",
         KeyboardTriggerSelection::keyboard(GlobalShortcuts::Shortcut(40, 0x1100))},
        {"other mask bits dropped", "keyboard", R"({"keyCode":40,"modifiers":197888})",
         KeyboardTriggerSelection::keyboard(GlobalShortcuts::Shortcut(40, 0x100 | 0x20000))},
        {"a released special key keeps its phase", "keyboardSpecial",
         R"({"keyID":"logi.consumer.mute","phase":"up"})",
         KeyboardTriggerSelection::special("logi.consumer.mute", KeyboardSpecialKeyEvent::Phase::Up)},
        {"damaged JSON", "keyboard", "{\"keyCode\":", std::nullopt},
        {"a mouse trigger", "mouse", R"({"keyCode":40,"modifiers":0})", std::nullopt},
        {"no data", "keyboard", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyboardTriggerSelection::fromStored(c.type, c.data), c.expected) << c.name;

    // The way there and back: what stored() writes must be read by fromStored() as an equal
    // selection, or a saved shortcut would show up changed.
    const auto stored = KeyboardTriggerSelection::keyboard(GlobalShortcuts::Shortcut(40, 0x1100)).stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->triggerType, "keyboard");
    EXPECT_EQ(KeyboardTriggerSelection::fromStored(stored->triggerType, stored->triggerData),
              KeyboardTriggerSelection::keyboard(GlobalShortcuts::Shortcut(40, 0x1100)));
    // 0x10000 is 65536, one more than 16 bits can hold. Such a key code gets no stored form at all
    // instead of being cut down to 0, which would be another key.
    EXPECT_FALSE(
        KeyboardTriggerSelection::keyboard(GlobalShortcuts::Shortcut::asStored(0x10000, 0)).stored());
}

// The caps come in a fixed order, modifiers first and the key last: 0x1000 gives Ctrl, 0x200
// Shift, 0x100 Super, and key code 40 gives K.
TEST(KeyboardShortcutTexts, KeyCapsUseTheDesktopsNotation) {
    using KeyboardShortcutTexts::triggerTokens;
    EXPECT_EQ(triggerTokens(
                  KeyboardTriggerSelection::keyboard(GlobalShortcuts::Shortcut(40, 0x1000 | 0x200 | 0x100))),
              (QStringList{"Ctrl", "Shift", "Super", "K"}));
    // A special key without a known name is shown by its raw id, so the row still tells which key
    // it is bound to.
    EXPECT_EQ(triggerTokens(KeyboardTriggerSelection::special("logi.consumer.unknownKey",
                                                              KeyboardSpecialKeyEvent::Phase::Down)),
              QStringList{"Special: logi.consumer.unknownKey"});
    // No trigger yields the single word "Set", the invitation to choose one. The test of
    // unreadable triggers above relies on the difference: those have a trigger and must not read
    // "Set".
    EXPECT_EQ(triggerTokens(std::nullopt), QStringList{"Set"});
}
