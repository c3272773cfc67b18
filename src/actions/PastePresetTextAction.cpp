/*
 * Pastes by borrowing the clipboard: it saves the contents, puts its own there, posts Control-V
 * and waits for them to be read before giving the saved ones back. A ClipboardRestorer inside the
 * paste coroutine owns the saved contents, so returning and throwing both restore them. Live
 * restorers are also listed in one shared vector, through which quitting can restore pastes that
 * are still suspended. The action and the editor state both end up in the same paste coroutine.
 */
#include "actions/PastePresetTextAction.h"

#include "actions/AccessibilityGate.h"
#include "actions/ActionError.h"
#include "actions/ActionJson.h"
#include "actions/SchedulerSleep.h"
#include "actions/TaskCancelledError.h"
#include "core/AppLog.h"
#include "core_kit/Scheduler.h"
#include "platform/Clipboard.h"
#include "platform/KeyEventPoster.h"
#include "platform/Platform.h"

#include <QCoreApplication>

#include <cmath>

#include <utility>
#include <vector>

namespace velmora {

namespace {

constexpr std::uint16_t vKeyCode = 9;
constexpr std::uint64_t controlMask = 0x40000; // Linux applications paste on Control-V

// Puts the user's clipboard back when the paste ends, however it ends, or at the program's quit while the
// paste still waits: a paste the quit leaves suspended would leave the pasted text in the clipboard.
class ClipboardRestorer {
public:
    // The snapshot is taken on construction, so the object must exist before anything new is put
    // on the clipboard.
    explicit ClipboardRestorer(Clipboard& clipboard) : clipboard_(clipboard), saved_(clipboard.snapshot()) {
        inFlight().push_back(this);
    }
    ~ClipboardRestorer() {
        // Leaves the list first, so that it never holds a pointer to a destroyed restorer.
        std::erase(inFlight(), this);
        restore();
    }
    ClipboardRestorer(const ClipboardRestorer&) = delete;
    ClipboardRestorer& operator=(const ClipboardRestorer&) = delete;

    void restore() {
        // The flag is set on the first call, so a destructor that runs after the quit restore does
        // nothing and cannot overwrite what was copied in between.
        if (!std::exchange(restored_, true)) clipboard_.restore(saved_);
    }
    // Pastes run on the main thread only.
    static std::vector<ClipboardRestorer*>& inFlight() {
        static std::vector<ClipboardRestorer*> restorers;
        return restorers;
    }

private:
    Clipboard& clipboard_;
    ClipboardSnapshot saved_;
    bool restored_ = false;
};

void throwIfCancelled(const CancellationToken& token) {
    if (token.isCancelled()) throw TaskCancelledError();
}

// Control-V with the Control flag alone: it must look like the user's paste.
void postPasteKeystroke(KeyEventPoster& poster) {
    // Key down and key up go out in one post, both with the Control flag.
    const std::vector<SyntheticKeyEvent> events{{KeyEventKind::keyDown, vKeyCode, controlMask},
                                                {KeyEventKind::keyUp, vKeyCode, controlMask}};
    const KeyPostResult result = poster.post(events);
    if (result == KeyPostResult::posted) return;
    logError(QStringLiteral("paste_keystroke_failed result=") + QString::fromLatin1(toString(result)));
    // The throw unwinds the paste, and that is what puts the clipboard back after a failed
    // keystroke.
    throw ActionError::invalidAction();
}

} // namespace

QString PastePresetTextAction::displayName() const {
    return QCoreApplication::translate("velmora::PastePresetTextAction", "Paste \"%1\"",
                                       "Action display name")
        .arg(textName);
}

PastePresetTextAction::Services PastePresetTextAction::platformServices() {
    // The clipboard and the poster are dereferenced here, so the platform must have both by the
    // time a paste is started.
    Platform& platform = Platform::current();
    return {*platform.clipboard, *platform.keyEventPoster, Scheduler::main(), AccessibilityGate::shared()};
}

void PastePresetTextAction::giveClipboardsBackForQuit() {
    // The newest first: pastes that overlap saved each other's text, the oldest the user's own.
    const std::vector<ClipboardRestorer*> restorers = ClipboardRestorer::inFlight();
    // Say the clipboard holds A, the first paste saves A and puts X, and the second saves X and
    // puts Y. Walking backwards restores X and then A; walking forwards would end with X.
    for (auto it = restorers.rbegin(); it != restorers.rend(); ++it)
        (*it)->restore();
}

// Not a coroutine itself: it wraps the text as a single UTF-8 text/plain format and hands back the
// other overload's task.
QCoro::Task<void> PastePresetTextAction::paste(QString text, Services services, CancellationToken token) {
    return paste(ClipboardSnapshot{{{QStringLiteral("text/plain"), text.toUtf8()}}}, services,
                 std::move(token));
}

QCoro::Task<void> PastePresetTextAction::paste(ClipboardSnapshot content, Services services,
                                               CancellationToken token) {
    // Without trust the keystroke would do nothing: fail before touching the clipboard.
    if (!services.gate.requireAccessibility(services.poster)) throw ActionError::invalidAction();
    // Must come before the next line, or the snapshot would hold the pasted contents instead of
    // the user's.
    ClipboardRestorer restorer(services.clipboard);
    services.clipboard.restore(content);
    co_await SchedulerSleep{services.scheduler, pauseBeforeKeystroke};
    // The token is looked at only once a pause is over, so cancelling does not shorten the pause.
    // Cancelled here, the paste ends with no keystroke sent.
    throwIfCancelled(token);
    postPasteKeystroke(services.poster);
    co_await SchedulerSleep{services.scheduler, pauseBeforeRestore};
    // From here on the keystroke is already out: cancelling only ends the wait and restores the
    // clipboard at once.
    throwIfCancelled(token);
    // Restored before it was read, the application would paste the user's contents instead.
    const auto checks = std::lround((longestWaitBeforeRestore - pauseBeforeRestore) / readCheckInterval);
    // The count is (2.0 - 0.1) / 0.02 = 95, rounded because the division need not come out exact
    // in floating point. Together with the first pause that makes 2.0 seconds at most. If the
    // contents were read during that first pause, the loop ends without sleeping.
    for (long check = 0; check < checks && !services.clipboard.restoredContentsRead(); ++check) {
        co_await SchedulerSleep{services.scheduler, readCheckInterval};
        throwIfCancelled(token);
    }
}

QCoro::Task<void> PastePresetTextAction::execute() const {
    // The text is passed by value, so the suspended paste does not depend on this action staying
    // alive. No token is given, so a caller cannot cancel through here.
    return paste(textContent, platformServices());
}

QString PastePresetTextAction::toJSONString() const {
    return actionJsonText(QJsonObject{{"textName", textName}, {"textContent", textContent}});
}

std::shared_ptr<PastePresetTextAction> PastePresetTextAction::fromJSONString(const QString& json) {
    // Null when the text does not parse or either member is missing.
    const auto object = parseActionObject(json);
    if (!object) return nullptr;
    const auto name = stringMember(*object, "textName");
    const auto content = stringMember(*object, "textContent");
    if (!name || !content) return nullptr;
    return std::make_shared<PastePresetTextAction>(*name, *content);
}

void PastePresetTextConfigState::setTextName(const QString& name) {
    if (textName_ == name) return;
    textName_ = name;
    emit textNameChanged();
}

void PastePresetTextConfigState::setTextContent(const QString& text) {
    if (textContent_ == text) return;
    textContent_ = text;
    emit textContentChanged();
}

std::shared_ptr<ActionExecutable> PastePresetTextConfigState::buildAction() const {
    return std::make_shared<PastePresetTextAction>(textName_, textContent_);
}

QCoro::Task<void> PastePresetTextConfigState::runAction() {
    // Runs the fields as they are now, without checking isValid first.
    return PastePresetTextAction::paste(textContent_, PastePresetTextAction::platformServices());
}

void PastePresetTextConfigState::reset() {
    setTextName(QString());
    setTextContent(QString());
}

} // namespace velmora
