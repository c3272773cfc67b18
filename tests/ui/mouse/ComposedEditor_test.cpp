/*
 * Walks through the page's editor for composed triggers, which join a button with a second input
 * such as a wheel turn or a click of another button. The tests open a new or existing binding,
 * pick an action, save, and then read the stored rows back instead of trusting the page. Reading
 * them also checks that the dispatcher has each one registered, so store and live binding are
 * compared together. Application overrides and a save rejected by the database are covered too.
 */
#include "MousePageFixture.h"

#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsSmallButton.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace velmora;
using namespace velmora::mousepagetest;

namespace {

class ComposedEditor : public MousePageFixture {
protected:
    // A failed ASSERT in here leaves only this helper, and the calling test goes on.
    void openNew() {
        click(find<QAbstractButton>("addComposed"));
        ASSERT_TRUE(page->isEditingComposed());
        ASSERT_TRUE(panel());
    }
    void chooseAndSave(const QString& entry) {
        ASSERT_TRUE(trigger(panel()->actionMenuField()->menu(), entry)) << entry.toStdString();
        click(panel()->saveButton());
    }
    // Rows with another kind of trigger are skipped. The dispatcher check sits in here so that
    // every caller also proves the stored bindings are live.
    std::vector<MouseTrigger::Composed> storedComposed() {
        std::vector<MouseTrigger::Composed> found;
        for (const auto& row : storedMouseMappings()) {
            const auto trigger =
                MouseTrigger::fromJson(QJsonDocument::fromJson(row.triggerData->toUtf8()).object());
            if (const auto* composed = std::get_if<MouseTrigger::Composed>(&trigger->gestureType)) {
                found.push_back(*composed);
                EXPECT_TRUE(dispatcher->isRegistered(*row.id));
            }
        }
        return found;
    }
};

TEST_F(ComposedEditor, ANewBindingStartsOnWheelUpAndIsStoredAndBound) {
    openPage();
    chooseSlot("S1");
    EXPECT_EQ(page->offeredComposedKinds().size(), 3u); // no wheel tilts on this mouse
    openNew();
    EXPECT_EQ(page->draftComposedKind(), ComposedKind::wheelUp);
    EXPECT_EQ(page->draftPrimaryButton(), 0); // the smallest other button
    EXPECT_TRUE(drafts.isEditing());
    chooseAndSave(displayName(MediaControlType::volumeUp));
    EXPECT_FALSE(page->isEditingComposed());
    const auto stored = storedComposed();
    ASSERT_EQ(stored.size(), 1u);
    // Slot S1 is button 3, and the wheel is the second input.
    EXPECT_EQ(stored[0], (MouseTrigger::Composed{3, ComposedPrimaryEvent::wheelUp()}));
    EXPECT_TRUE(find<QWidget>("composedRow-Wheel Up"));
}

TEST_F(ComposedEditor, TheSameSecondInputReplacesAndAChangedOneMovesTheBinding) {
    openPage();
    chooseSlot("S1");
    openNew();
    chooseAndSave(displayName(MediaControlType::volumeUp));
    openNew();
    chooseAndSave(displayName(MediaControlType::mute));
    ASSERT_EQ(storedComposed().size(), 1u); // replaced, never duplicated

    // The row opens the existing binding. After the save a single row is left, so the wheel
    // binding was moved and not copied.
    click(find<QAbstractButton>("composedRow-Wheel Up"));
    ASSERT_TRUE(trigger(find<SettingsMenuField>("composedKindField")->menu(), "Click another button"));
    EXPECT_TRUE(drafts.isDirty());
    ASSERT_TRUE(trigger(find<SettingsMenuField>("composedButtonField")->menu(), "Middle Button"));
    click(panel()->saveButton());
    const auto stored = storedComposed();
    ASSERT_EQ(stored.size(), 1u);
    // The middle button is number 2, so the wheel turn became a click of button 2 while button 3
    // stayed the first half.
    EXPECT_EQ(stored[0], (MouseTrigger::Composed{3, ComposedPrimaryEvent::buttonClick(2)}));
}

TEST_F(ComposedEditor, InAnApplicationScopeANewBindingIsThatApplicationsOverride) {
    services.applications = {{"org.example.editor", "Editor"}};
    openPage();
    chooseSlot("S1");
    // The scope is set before the editor opens, so the new draft belongs to the application.
    page->setConfigScope({QStringLiteral("org.example.editor")});
    openNew();
    auto* tag = page->findChild<SettingsScopeTag*>();
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->text(), "Editor: from Global"); // the scope it edits, not "Global"
    chooseAndSave(displayName(MediaControlType::next));
    // Nothing may reach the global mappings; the binding exists only as an override, which the
    // page then lists among the effective ones.
    EXPECT_TRUE(storedComposed().empty());
    const auto overrides = context.fetch<AppGestureOverride>();
    ASSERT_EQ(overrides.size(), 1u);
    EXPECT_EQ(overrides[0].bundleID, "org.example.editor");
    ASSERT_EQ(page->effectiveComposedMappings().size(), 1u);
    EXPECT_TRUE(page->effectiveComposedMappings()[0].isOverride);
}

TEST_F(ComposedEditor, AFailedSaveKeepsTheEditorAndTheOldBindingLive) {
    openPage();
    chooseSlot("S1");
    openNew();
    chooseAndSave(displayName(MediaControlType::volumeUp));
    {
        // A second connection to the same store file plants a trigger that aborts later inserts.
        // The first binding is already saved by then, so only the replacement fails.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "composed_saboteur");
        db.setDatabaseName(persistence.storePath());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(
            R"(CREATE TRIGGER fail_insert BEFORE INSERT ON "ActionMapping" BEGIN SELECT RAISE(ABORT, 'disk full'); END)"));
    }
    // Qt wants no open query or database object left on a connection when it is removed, hence the
    // block above.
    QSqlDatabase::removeDatabase("composed_saboteur");
    click(find<QAbstractButton>("composedRow-Wheel Up"));
    chooseAndSave(displayName(MediaControlType::mute));
    EXPECT_TRUE(page->isEditingComposed());
    // The failed replacement must not linger as a pending change, or a later save could write it.
    EXPECT_FALSE(context.hasChanges());
    ASSERT_EQ(storedComposed().size(), 1u); // and, checked inside, still bound in the dispatcher
}

} // namespace
