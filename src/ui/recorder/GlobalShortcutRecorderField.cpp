/*
 * Turns key presses into a stored global shortcut for one name. The base control begins and ends
 * recording with the focus, and the hooks here pause and resume the named shortcuts around it.
 * handleKeyDown passes a combination through the editing keys, the modifier rule, the menus and
 * the system's shortcuts before storing it. Alerts run outside the recording and may outlive the
 * field, so what follows them depends on the answer's fieldAlive.
 */
#include "ui/recorder/GlobalShortcutRecorderField.h"

#include "keyboard/HotKeyTable.h"
#include "keyboard/ModifierConversions.h"
#include "keyboard/NamedShortcuts.h"
#include "keyboard/SpecialKey.h"
#include "platform/Platform.h"
#include "ui/recorder/QtMacKeyCodes.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace velmora::GlobalShortcuts {

namespace {

// The modifiers a recorded combination is judged by: device-independent, without Caps Lock and the
// numeric pad.
constexpr EventModifierFlags recorderFieldModifierMask = 0xFFDE0000;
// Those other than Shift and Function: a combination needs one of them, unless its key is an F-key.
constexpr EventModifierFlags recorderFieldCommandMask = 0xFF5C0000;
constexpr std::int64_t recorderFieldF12 = 111;

bool recorderFieldIsFunctionKey(std::int64_t keyCode) {
    const auto special = specialKeyForKeyCode(keyCode);
    return special && *special >= SpecialKey::F1 && *special <= SpecialKey::F20; // the F-keys that exist
}

// Compares by the first chord alone: a two-step sequence such as Ctrl+K, Ctrl+C counts as Ctrl+K.
// An empty sequence or a key without a Mac code gives nullopt, which equals no shortcut.
std::optional<Shortcut> recorderFieldShortcutOf(const QKeySequence& sequence) {
    if (sequence.isEmpty()) return std::nullopt;
    const QKeyCombination combination = sequence[0];
    const auto code = macKeyCodeForQtKey(combination.key());
    if (!code) return std::nullopt;
    return Shortcut::fromModifierFlags(*code, macModifierFlags(combination.keyboardModifiers()));
}

} // namespace

// The base class is initialized before the members, so environment.suspender is read before
// environment is moved from.
RecorderField::RecorderField(Name name, std::function<void(const std::optional<Shortcut>&)> onChange,
                             Environment environment, QWidget* parent)
    : KeyboardRecorderControl(parent, environment.suspender), name_(std::move(name)),
      onChange_(std::move(onChange)), environment_(std::move(environment)) {
    setObjectName(QStringLiteral("shortcutRecorderField"));
    setFixedHeight(22);
    // Any change to the stored shortcut of this name refreshes the text, also when it is made
    // elsewhere. environment_ must be set by now, since notifications() reads it.
    nameChangeObserver_ = ScopedObserver(
        notifications(), QLatin1String(shortcutByNameDidChange), [this](const Notification& note) {
            if (note.userInfo.value(QStringLiteral("name")).value<Name>().rawValue == name_.rawValue)
                showStoredShortcut();
        });
    showStoredShortcut();
}

// This has to happen here and not in the base destructor: once this part of the object is gone,
// the virtual recordingDidEnd no longer reaches this class, and the shortcuts would stay paused.
RecorderField::~RecorderField() {
    endRecording(); // resumes the named shortcuts
}

NamedShortcuts& RecorderField::shortcuts() const {
    return environment_.shortcuts ? *environment_.shortcuts : NamedShortcuts::shared();
}

NotificationCenter& RecorderField::notifications() const {
    return environment_.notifications ? *environment_.notifications : NotificationCenter::shared();
}

void RecorderField::setShortcutName(const Name& name) {
    if (name.rawValue == name_.rawValue) return;
    name_ = name;
    showStoredShortcut();
}

// A name with nothing stored gives an empty text, which also hides the clear button and brings
// back the prompt.
void RecorderField::showStoredShortcut() {
    const auto stored = shortcuts().storedShortcut(name_);
    setDisplayText(stored ? stored->description() : QString());
}

// Pausing lets a combination that is already bound be pressed for recording without setting off
// its action. recordingDidEnd is the counterpart and must follow every begin.
void RecorderField::recordingDidBegin(std::uint64_t) {
    shortcuts().setPaused(true);
    postActiveStatus(true);
}

void RecorderField::recordingDidEnd(std::uint64_t) {
    shortcuts().setPaused(false);
    postActiveStatus(false);
}

void RecorderField::postActiveStatus(bool active) {
    notifications().post(QLatin1String(recorderActiveStatusDidChange),
                         {{QStringLiteral("isActive"), active}});
}

// The stored shortcut goes first, so onChange_ already finds the name empty when it is told.
void RecorderField::clearRecording() {
    shortcuts().setShortcut(std::nullopt, name_);
    setDisplayText(QString());
    if (onChange_) onChange_(std::nullopt);
    if (!hasFocus()) setFocus(Qt::OtherFocusReason); // recording goes on
}

QList<QAction*> RecorderField::menuActions() const {
    if (environment_.menuActions) return environment_.menuActions();
    if (auto* bar = window()->findChild<QMenuBar*>()) return bar->actions();
    return {};
}

// Tests an item's own shortcuts before descending into its submenu. The mnemonic marks are taken
// out of the title, so "&Save" is reported as "Save".
std::optional<QString> RecorderField::menuItemUsing(const QList<QAction*>& actions,
                                                    const Shortcut& shortcut) {
    for (QAction* action : actions) {
        for (const QKeySequence& sequence : action->shortcuts())
            if (recorderFieldShortcutOf(sequence) == shortcut) return action->text().remove(QLatin1Char('&'));
        if (action->menu())
            if (auto found = menuItemUsing(action->menu()->actions(), shortcut)) return found;
    }
    return std::nullopt;
}

// Losing the focus ends the recording through focusOutEvent, which also resumes the named
// shortcuts; setFocus afterwards starts a new one. Callers must check fieldAlive before touching
// any member. Without a presenter the button is nullopt, as if nothing had been chosen.
RecorderField::AlertAnswer RecorderField::askOutsideRecording(const AlertRequest& request) {
    clearFocus(); // ends the recording while the alert is up
    AlertPresenter* alerts = environment_.alerts ? environment_.alerts : Platform::current().alerts.get();
    // The alert's own event loop may delete the field (its window closed or rebuilt meanwhile).
    const QPointer<RecorderField> self(this);
    const std::optional<int> button = alerts ? alerts->runModal(request) : std::nullopt;
    if (!self) return {false, std::nullopt};
    setFocus(Qt::OtherFocusReason);
    return {true, button};
}

void RecorderField::handleKeyDown(const RecorderKeyEvent& event) {
    const EventModifierFlags modifiers = event.modifiers & recorderFieldModifierMask;
    // With a modifier held, Escape or Delete is not an editing key but is judged as part of a
    // combination.
    if (modifiers == 0 && handleEditingKey(event.qtKey)) return;
    const auto shortcut = Shortcut::fromKeyEvent(Shortcut::keyDownEventType, event.keyCode, modifiers);
    // The letter A with Shift has the flag 0x20000, and 0x20000 & 0xFF5C0000 is 0, so it is
    // refused. With 0x40000 the result is 0x40000 and it goes on. An F-key passes without
    // modifiers.
    if (!shortcut ||
        ((modifiers & recorderFieldCommandMask) == 0 && !recorderFieldIsFunctionKey(event.keyCode))) {
        environment_.beep ? environment_.beep() : QApplication::beep();
        return; // a bare letter, a Shift-letter or an arrow alone would fire while typing
    }
    if (const auto item = menuItemUsing(menuActions(), *shortcut)) {
        AlertRequest request;
        request.message = tr("The shortcut is taken by the menu item “%1”.").arg(*item);
        request.buttons = {tr("OK")};
        askOutsideRecording(request); // the field may be gone: nothing more either way
        return;
    }
    const auto system = environment_.systemShortcuts ? environment_.systemShortcuts()
                                                     : HotKeyTable::shared().systemShortcuts();
    // F12 without modifiers skips the system check and goes straight to storing, even if the
    // system's list contains it.
    const bool isBareF12 = shortcut->carbonKeyCode == recorderFieldF12 && shortcut->carbonModifiers == 0;
    if (!isBareF12 && std::find(system.begin(), system.end(), *shortcut) != system.end()) {
        AlertRequest request;
        request.message = tr("The shortcut is one of the system's own shortcuts.");
        request.informativeText =
            tr("Most system shortcuts can be changed in the desktop's keyboard settings.");
        request.buttons = {tr("OK"), tr("Use It Anyway")};
        const AlertAnswer answer = askOutsideRecording(request);
        // Button 1 is the second entry, counted from zero. The first button or no answer stops
        // here with the old shortcut kept, and the field is recording again.
        if (!answer.fieldAlive || answer.button != 1) return;
    }
    // Storing happens while the named shortcuts are still paused; the clearFocus at the end ends
    // the recording and resumes them.
    const HotKeyStatus status = shortcuts().storeShortcut(*shortcut, name_);
    if (status != HotKeyStatus::Registered) {
        // The name keeps its old combination: say so instead of showing one that does not work.
        AlertRequest request;
        request.message = tr("The shortcut %1 could not be set.").arg(shortcut->description());
        request.informativeText = status == HotKeyStatus::Conflict ? tr("Another program holds it.")
                                  : status == HotKeyStatus::Unsupported
                                      ? tr("This desktop offers no global shortcuts to programs.")
                                      : tr("The system does not accept it.");
        request.buttons = {tr("OK")};
        askOutsideRecording(request); // the field may be gone: nothing more either way
        return;
    }
    setDisplayText(shortcut->description());
    if (onChange_) onChange_(shortcut);
    clearFocus();
}

} // namespace velmora::GlobalShortcuts
