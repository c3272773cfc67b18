/*
 * Tests the pool that keeps hot keys off during a recording, then the keystroke field that uses
 * it. Each recording holds a lease: the first lease turns hot keys off, and releasing the last
 * puts them back. The field reports each recorded or cleared keystroke through onChange, which the
 * fixture collects in changes, so a test can tell a cancelled recording from a cleared one.
 */
#include "ui/recorder/KeystrokeRecorderField.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Hot keys as a flag the pool reads and writes.
struct RecorderHotKeys final : RecorderHotKeySwitch {
    bool enabled = true;
    int writes = 0;
    // The pool refers back to this object, so it comes after the two fields it causes to be read
    // and written and is destroyed before them.
    RecorderShortcutSuspensionPool pool{*this};
    bool isEnabled() const override { return enabled; }
    void setEnabled(bool value) override {
        enabled = value;
        // Counts each call, even one that changes nothing, so a test can show that the pool writes
        // no more than needed.
        ++writes;
    }
};

TEST(RecorderSuspension, LeasesKeepHotKeysOffUntilTheLastIsReleased) {
    RecorderHotKeys keys;
    auto first = keys.pool.acquireLease();
    auto second = keys.pool.acquireLease();
    EXPECT_FALSE(keys.enabled);
    first->release();
    // If this counted again, hot keys would come back while second still holds its lease.
    first->release(); // once only
    EXPECT_FALSE(keys.enabled);
    second.reset(); // destroying releases
    EXPECT_TRUE(keys.enabled);
    // One write for turning off and one for turning on; the second lease and the repeated release
    // add none.
    EXPECT_EQ(keys.writes, 2);
}

TEST(RecorderSuspension, HotKeysAlreadyOffStayOffAndNothingIsWritten) {
    RecorderHotKeys keys;
    // Set directly and not through setEnabled(), so the write count is still 0 when the pool
    // starts.
    keys.enabled = false;
    auto lease = keys.pool.acquireLease();
    lease.reset();
    EXPECT_EQ(keys.writes, 0);
    EXPECT_FALSE(keys.enabled);
}

TEST(RecorderSuspension, ALeaseOutlivingItsPoolReleasesNothing) {
    // Declared outside the block so that it outlives keys and the pool inside it.
    std::unique_ptr<RecorderShortcutSuspensionLease> lease;
    {
        RecorderHotKeys keys;
        lease = keys.pool.acquireLease();
    }
    lease.reset(); // must not touch the gone pool
}

class RecorderWindow : public ::testing::Test {
protected:
    RecorderWindow() {
        auto* layout = new QVBoxLayout(&window);
        other = new QWidget();
        other->setFixedSize(100, 40);
        other->setFocusPolicy(Qt::StrongFocus);
        // The field gets this fixture's pool, so a test sees in keys.enabled whether a recording
        // holds hot keys off. The layout hands the field to the window.
        field = new KeystrokeRecorderField(nullptr, &keys.pool);
        field->onChange = [this](const std::optional<KeystrokeSpec>& k) { changes.push_back(k); };
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }
    void clickAt(QWidget* target, QPoint point) {
        QTest::mouseClick(target, Qt::LeftButton, {}, point);
        QCoreApplication::processEvents();
    }

    // Declared before the window, so the field is deleted while its pool still exists.
    RecorderHotKeys keys;
    QWidget window;
    QWidget* other;
    KeystrokeRecorderField* field;
    std::vector<std::optional<KeystrokeSpec>> changes;
};

TEST_F(RecorderWindow, ClickingRecordsWithHotKeysOffAndAKeyEndsIt) {
    EXPECT_EQ(field->titleText(), "Record Shortcut");
    EXPECT_EQ(field->accessibleName(), "Record Shortcut");
    clickAt(field, field->rect().center());
    ASSERT_TRUE(field->isRecording());
    // The first recording of a new field has the number 1.
    EXPECT_EQ(field->currentSessionID(), 1u);
    EXPECT_FALSE(keys.enabled);
    EXPECT_EQ(field->titleText(), "Press a shortcut");
    EXPECT_EQ(field->accessibleName(), "Press a shortcut") << "a screen reader hears what it shows";
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(changes.size(), 1u); // the key reached the recorder once
    EXPECT_EQ(changes[0], (KeystrokeSpec{0x28, {ModifierKey::control}}));
    EXPECT_FALSE(field->isRecording());
    EXPECT_TRUE(keys.enabled);
    EXPECT_EQ(field->titleText(), changes[0]->displayText());
    EXPECT_EQ(field->accessibleName(), field->titleText()) << "still named Record Shortcut once recorded";
}

TEST_F(RecorderWindow, AClickNearTheEdgeKeepsRecordingAndOneFartherAwayEndsIt) {
    clickAt(field, field->rect().center());
    ASSERT_TRUE(field->isRecording());
    // The point lies two pixels left of the field, outside its rectangle but near enough to count
    // as a click on it.
    QMouseEvent near(QEvent::MouseButtonPress, QPointF(-2, 5), field->mapToGlobal(QPointF(-2, 5)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent to the window, because a press beside the field would not be delivered to the field
    // itself.
    QApplication::sendEvent(&window, &near);
    EXPECT_TRUE(field->isRecording());
    clickAt(other, other->rect().center());
    EXPECT_FALSE(field->isRecording());
    EXPECT_TRUE(keys.enabled);
}

TEST_F(RecorderWindow, EscapeCancelsDeleteClearsAndModifiersAloneRecordAHold) {
    field->setKeystroke(KeystrokeSpec{0x28, {ModifierKey::command}});
    clickAt(field, field->rect().center());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isRecording());
    // Neither setKeystroke() nor Escape calls onChange, so the next entry in changes must come
    // from Backspace.
    EXPECT_TRUE(changes.empty());
    clickAt(field, field->rect().center());
    QTest::keyClick(field, Qt::Key_Backspace);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0]);
    // Clearing leaves the recording on, so the field shows its prompt and takes the Shift press
    // that follows without another click.
    EXPECT_EQ(field->titleText(), "Press a shortcut");
    // Shift goes down and up with no other key between, which gives a keystroke with a modifier
    // and no key code.
    QTest::keyPress(field, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyRelease(field, Qt::Key_Shift, Qt::NoModifier);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], (KeystrokeSpec{std::nullopt, {ModifierKey::shift}}));
}

TEST_F(RecorderWindow, TheClearButtonWidensTheControlAndClearsAfterFocusing) {
    // Measured while the field is empty and the clear button takes no room. The minimum is 90 here
    // and 110 once there is something to clear.
    const int bare = field->sizeHint().width();
    EXPECT_GE(bare, 90);
    field->setKeystroke(KeystrokeSpec{0x28, {ModifierKey::command}});
    EXPECT_FALSE(field->clearButton()->isHidden());
    EXPECT_GE(field->sizeHint().width(), 110);
    field->clearButton()->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0]);
    EXPECT_TRUE(field->isRecording()); // focused first, so recording goes on
    field->endRecording();
    // The lease must be given back once only, so hot keys are on after both calls.
    field->endRecording(); // twice does nothing
    EXPECT_TRUE(keys.enabled);
}

} // namespace
