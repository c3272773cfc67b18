/*
 * Tests the shortcut recorder field in a shown window, with clicks and keys sent by QTest and with
 * the registrar, the alerts and the hot key switch simulated. A click starts a recording, which
 * pauses the named shortcuts and turns hot keys off. The typed combination is then refused with a
 * beep, questioned in an alert, or stored under the field's name and reported to the callback that
 * fills changes. Each outcome is checked in the store, in changes and in the recording state,
 * because a refusal must leave the old shortcut in place. One test deletes the field while its
 * alert is up.
 */
#include "core/UserDefaults.h"
#include "core_kit/NotificationCenter.h"
#include "keyboard/HotKeyTable.h"
#include "keyboard/NamedShortcuts.h"
#include "platform/AlertPresenter.h"
#include "platform/sim/SimHotKeyRegistrar.h"
#include "ui/recorder/GlobalShortcutRecorderField.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace velmora;
using GlobalShortcuts::Name;
using GlobalShortcuts::RecorderField;
using GlobalShortcuts::Shortcut;

namespace {

// Stored key codes and Carbon modifier bits.
constexpr std::int64_t fieldCodeA = 0, fieldCodeQ = 12, fieldCodeT = 17, fieldCodeF5 = 96, fieldCodeF12 = 111;
// Each value is a separate bit, so modifiers are joined with |. Control with Option is 0x1800 and
// Control with Shift is 0x1200.
constexpr std::int64_t fieldControl = 0x1000, fieldOption = 0x800, fieldShift = 0x200;

// Answers with a scripted button; can do something while the alert is up, as its event loop would.
class RecorderFieldScriptedAlerts final : public AlertPresenter {
public:
    std::optional<int> runModal(const AlertRequest& request) override {
        // Recorded before whileShown runs, so the alert is counted even when the callback deletes
        // the field that asked for it.
        shown.push_back(request);
        // An empty std::function throws when called, so it is tested first. Most tests leave it
        // empty.
        if (whileShown) whileShown();
        return answer;
    }

    // The index of the pressed button: 0 is OK, and 1 is "use it anyway" in the system shortcut
    // alert.
    std::optional<int> answer = 0;
    std::vector<AlertRequest> shown;
    std::function<void()> whileShown;
};

// Hot keys as a flag.
struct RecorderFieldHotKeys final : RecorderHotKeySwitch {
    bool enabled = true;
    bool isEnabled() const override { return enabled; }
    void setEnabled(bool on) override { enabled = on; }
};

class ShortcutField : public ::testing::Test {
protected:
    // Fills the environment completely before the field is made from it, then shows the window so
    // that the field can take focus and keys.
    ShortcutField() {
        fileMenu.addAction(QStringLiteral("&Open"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        auto* sub = fileMenu.addMenu(QStringLiteral("Program"));
        // Placed in a submenu on purpose: the field finds Ctrl+Q only if it searches below the top
        // level of the menu.
        sub->addAction(QStringLiteral("&Quit"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        environment.shortcuts = &named;
        environment.notifications = &notifications;
        environment.alerts = &alerts;
        // Reads the member at each call, so a test can fill system after the field has been built.
        environment.systemShortcuts = [this] { return system; };
        environment.menuActions = [this] { return QList<QAction*>{fileMenu.menuAction()}; };
        environment.beep = [this] { ++beeps; };
        environment.suspender = &pool;
        auto* layout = new QVBoxLayout(&window);
        // Made without a parent. Adding it to the layout hands it to the window, which deletes it,
        // so the plain pointer in the fixture owns nothing.
        field = new RecorderField(
            name, [this](const std::optional<Shortcut>& s) { changes.push_back(s); }, environment);
        other = new QWidget();
        // other must accept focus, because the Tab test expects the focus to land there.
        other->setFocusPolicy(Qt::StrongFocus);
        other->setFixedSize(80, 30);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // Makes the window the active one for Qt, which the focus checks need.
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }
    void startRecording() {
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QCoreApplication::processEvents();
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(field->isRecording());
    }
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(field, key, modifiers);
        QCoreApplication::processEvents();
    }

    // Members are destroyed from the bottom up, so the window and its field go first, while the
    // pool, the alerts and the named shortcuts they use still exist. The directory comes first
    // because the defaults file lies in it.
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    NotificationCenter notifications;
    SimHotKeyRegistrar registrar;
    HotKeyTable table{registrar};
    NamedShortcuts named{table, defaults, notifications};
    RecorderFieldHotKeys hotKeys;
    RecorderShortcutSuspensionPool pool{hotKeys};
    RecorderFieldScriptedAlerts alerts;
    std::vector<Shortcut> system;
    QMenu fileMenu{QStringLiteral("File")};
    int beeps = 0;
    const Name name{QStringLiteral("toggleAssistant")};
    std::vector<std::optional<Shortcut>> changes;
    // Holds plain pointers to the members above. It is kept so that a test can build a second
    // field with the same setup.
    RecorderField::Environment environment;
    QWidget window;
    RecorderField* field = nullptr;
    QWidget* other = nullptr;
};

TEST_F(ShortcutField, ABareKeyIsRefusedWithABeepAndAModifiedKeyOrAnFKeyIsStored) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<Shortcut> stored; // nothing: refused with a beep
    };
    // Shift alone does not count as a modifier: Shift-A is refused, while Control-Shift-A is
    // stored with 0x1200. An F key needs no modifier and is stored with 0.
    const std::vector<Case> cases = {
        {"Shift-A", Qt::Key_A, Qt::ShiftModifier, std::nullopt},
        {"an arrow alone", Qt::Key_Up, {}, std::nullopt},
        {"Return alone", Qt::Key_Return, {}, std::nullopt},
        {"Space alone", Qt::Key_Space, {}, std::nullopt},
        {"Control-A", Qt::Key_A, Qt::ControlModifier, Shortcut(fieldCodeA, fieldControl)},
        {"Control-Shift-A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier,
         Shortcut(fieldCodeA, fieldControl | fieldShift)},
        {"Option-A", Qt::Key_A, Qt::AltModifier, Shortcut(fieldCodeA, fieldOption)},
        {"F5 alone", Qt::Key_F5, {}, Shortcut(fieldCodeF5, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case stored, so a refused key is seen to leave nothing.
        // changes is emptied afterwards, so it holds only what this case reports.
        named.setShortcut(std::nullopt, name);
        changes.clear();
        const int beepsBefore = beeps;
        startRecording();
        EXPECT_TRUE(named.isPaused()) << "named shortcuts run nothing while recording";
        type(c.key, c.modifiers);
        // For a refused case c.stored is empty, so the same line also checks that nothing was
        // stored.
        EXPECT_EQ(named.storedShortcut(name), c.stored);
        if (c.stored) {
            EXPECT_EQ(beeps, beepsBefore);
            ASSERT_EQ(changes.size(), 1u);
            EXPECT_EQ(changes[0], c.stored);
            EXPECT_EQ(field->displayText(), c.stored->description());
            EXPECT_FALSE(field->isRecording()) << "a stored combination ends the recording";
            EXPECT_FALSE(named.isPaused());
        } else {
            EXPECT_EQ(beeps, beepsBefore + 1);
            EXPECT_TRUE(changes.empty());
            EXPECT_TRUE(field->isRecording()) << "a refused key leaves the recording running";
            // Without this the next case would click a field that is still recording.
            field->clearFocus(); // ends the recording
        }
    }
}

TEST_F(ShortcutField, ACombinationOfAMenuItemIsRefusedWithItsTitleAndRecordingResumes) {
    // Storing from code does not call the field's callback, which is why changes can still be
    // expected empty below.
    named.storeShortcut(Shortcut(fieldCodeA, fieldControl), name);
    startRecording();
    type(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(alerts.shown.size(), 1u);
    // The menu text is "&Quit", so the alert must drop the mnemonic sign before it quotes the
    // title.
    EXPECT_TRUE(alerts.shown[0].message.contains(QStringLiteral("“Quit”")))
        << alerts.shown[0].message.toStdString();
    EXPECT_EQ(named.storedShortcut(name), Shortcut(fieldCodeA, fieldControl)) << "the old one stays";
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(field->isRecording()) << "the field records again after the alert";
}

TEST_F(ShortcutField, ASystemShortcutIsStoredOnlyWhenTheUserInsists) {
    // The second entry is F12 without modifiers. It is on the list to prove that the field ignores
    // it there.
    system = {Shortcut(fieldCodeT, fieldControl | fieldOption), Shortcut(fieldCodeF12, 0)};
    alerts.answer = 0; // OK
    startRecording();
    type(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].buttons.size(), 2);
    EXPECT_FALSE(named.storedShortcut(name));
    EXPECT_TRUE(field->isRecording());

    alerts.answer = 1; // use it anyway
    // No new click is needed, as the refusal above left the recording running.
    type(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(named.storedShortcut(name), Shortcut(fieldCodeT, fieldControl | fieldOption));

    startRecording();
    type(Qt::Key_F12);
    // Still the two alerts for Control-Option-T, so F12 was stored without asking.
    EXPECT_EQ(alerts.shown.size(), 2u) << "F12 alone is never taken for a system shortcut";
    EXPECT_EQ(named.storedShortcut(name), Shortcut(fieldCodeF12, 0));
}

TEST_F(ShortcutField, ACombinationTheSystemRefusesIsNotShownAsSet) {
    named.storeShortcut(Shortcut(fieldCodeA, fieldControl), name);
    // Control-Option-Q differs from the menu's Control-Q and system is empty, so the refusal by
    // the registrar is the only reason for an alert.
    registrar.refuse(std::uint32_t(fieldCodeQ), std::uint32_t(fieldControl | fieldOption));
    startRecording();
    type(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(named.storedShortcut(name), Shortcut(fieldCodeA, fieldControl));
    // The field must show the shortcut that is still in force, not the one just typed.
    EXPECT_EQ(field->displayText(), Shortcut(fieldCodeA, fieldControl).description());
}

TEST_F(ShortcutField, AFieldDeletedWhileItsAlertIsUpIsNotTouchedAfterwards) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The three cases reach an alert in three ways: through the menu, through this list and
    // through the registrar. After each the field must notice that it is gone before it goes on.
    system = {Shortcut(fieldCodeT, fieldControl | fieldOption)};
    registrar.refuse(std::uint32_t(fieldCodeA), std::uint32_t(fieldControl | fieldOption));
    alerts.answer = 1; // "Use It Anyway" for the system shortcut
    const std::vector<Case> cases = {
        {"a menu item's combination", Qt::Key_Q, Qt::ControlModifier},
        {"a system shortcut used anyway", Qt::Key_T, Qt::ControlModifier | Qt::AltModifier},
        {"a combination the system refuses", Qt::Key_A, Qt::ControlModifier | Qt::AltModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!field) { // the previous case deleted it
            field = new RecorderField(
                name, [this](const std::optional<Shortcut>& s) { changes.push_back(s); }, environment);
            window.layout()->addWidget(field);
            field->show();
        }
        startRecording();
        // Turns null by itself when the field is deleted, which the check below uses.
        QPointer<RecorderField> watched(field);
        // Sets the fixture's pointer to null before the delete, so the next round sees that it has
        // to build a new field and never uses the old address.
        alerts.whileShown = [&] { delete std::exchange(field, nullptr); }; // the page was rebuilt
        QTest::keyClick(watched.data(), c.key, c.modifiers);
        QCoreApplication::processEvents();
        alerts.whileShown = nullptr;
        EXPECT_FALSE(watched);
        EXPECT_FALSE(named.storedShortcut(name)) << "nothing is stored for a field that is gone";
        EXPECT_TRUE(changes.empty());
        // The deletion itself must end the recording: no field is left that could resume the
        // shortcuts or turn hot keys on again.
        EXPECT_FALSE(named.isPaused());
        EXPECT_TRUE(hotKeys.enabled);
    }
    EXPECT_EQ(alerts.shown.size(), cases.size());
}

TEST_F(ShortcutField, EscapeCancelsDeleteClearsAndTabMovesOn) {
    named.storeShortcut(Shortcut(fieldCodeA, fieldControl), name);
    std::vector<bool> active;
    // Collects the start and end messages of a recording in order. It is a local object, so it
    // stops observing before the notification centre is destroyed.
    ScopedObserver observer(
        notifications, QLatin1String(GlobalShortcuts::recorderActiveStatusDidChange),
        [&](const Notification& n) { active.push_back(n.userInfo.value("isActive").toBool()); });
    startRecording();
    EXPECT_FALSE(hotKeys.enabled);
    type(Qt::Key_Escape);
    EXPECT_FALSE(field->isRecording());
    EXPECT_TRUE(hotKeys.enabled);
    EXPECT_EQ(named.storedShortcut(name), Shortcut(fieldCodeA, fieldControl));
    // One message for the start and one for the end. A doubled or lost message would change this
    // list.
    EXPECT_EQ(active, (std::vector<bool>{true, false}));

    startRecording();
    type(Qt::Key_Backspace);
    EXPECT_FALSE(named.storedShortcut(name));
    ASSERT_EQ(changes.size(), 1u);
    // Clearing is reported as a change to an empty value, unlike Escape, which reports nothing.
    EXPECT_FALSE(changes[0]);
    EXPECT_TRUE(field->displayText().isEmpty());
    EXPECT_TRUE(field->isRecording()) << "clearing keeps recording";

    type(Qt::Key_Tab);
    EXPECT_FALSE(field->isRecording());
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(ShortcutField, AChangeMadeElsewhereIsShown) {
    EXPECT_TRUE(field->displayText().isEmpty());
    named.storeShortcut(Shortcut(fieldCodeA, fieldControl), name);
    EXPECT_EQ(field->displayText(), Shortcut(fieldCodeA, fieldControl).description());
    // A change under another name goes through the same notification centre, and the field must
    // not take it for its own.
    named.storeShortcut(Shortcut(fieldCodeQ, fieldControl), Name(QStringLiteral("another")));
    EXPECT_EQ(field->displayText(), Shortcut(fieldCodeA, fieldControl).description());
}

} // namespace
