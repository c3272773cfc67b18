/*
 * Turns a table of active hold sessions into synthetic modifier key events. Beginning, ending and
 * force-releasing all follow one order: read the held mask, change the table, then let
 * postChange() work out the new flags from the old and new state. The flags source and the post
 * function are passed in, so only shared() ties this logic to the platform's key event poster.
 */
#include "mouse_input/ModifierHoldController.h"

#include "core/AppLog.h"
#include "core/Notifications.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"
#include "platform/KeyEventPoster.h"
#include "platform/Platform.h"

#include <QCoreApplication>

#include <cstdlib>

namespace velmora {

QString feedbackIcon(ModifierKey key) {
    return key == ModifierKey::function ? QStringLiteral("globe") : toString(key);
}

ModifierHoldController::ModifierHoldController(PhysicalFlags physicalFlags, Post post)
    : physicalFlags_(std::move(physicalFlags)), post_(std::move(post)) {}

ModifierHoldController::~ModifierHoldController() {
    forceReleaseAll(QStringLiteral("controller_destroyed"));
}

ModifierHoldController& ModifierHoldController::shared() {
    // Allocated with new and kept for the life of the process, so no static destructor ends it
    // before the exit hook uses it.
    static ModifierHoldController* instance = [] {
        // The platform, the log and its clock exist before the exit hook is registered, so the hook
        // (which may log a failed post) runs while they still do.
        Platform::current();
        Clock::system();
        AppLog::shared();
        auto* controller = new ModifierHoldController(
            [] { return Platform::current().keyEventPoster->currentModifierFlags(); },
            [](ModifierKey key, std::uint64_t flags) {
                postFlagsChanged(*Platform::current().keyEventPoster, key, flags);
            });
        // At exit the logger may be gone already: release silently (an empty reason logs nothing).
        std::atexit([] { shared().forceReleaseAll(QString()); });
        // Without an application object at first use, only the exit hook releases. Sessions the
        // quit handler ended have left the table by then, so they are not posted twice.
        if (auto* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit,
                             [controller] { controller->forceReleaseAll(QStringLiteral("app_quit")); });
        return controller;
    }();
    return *instance;
}

bool ModifierHoldController::begin(const ModifierHoldSessionID& sessionID, ModifierKey modifier) {
    // A repeated begin keeps the first modifier, and a single end() still releases it.
    if (activeSessions_.contains(sessionID)) return false;
    const std::uint64_t heldBefore = heldModifierFlags();
    activeSessions_.emplace(sessionID, modifier);
    postChange(modifier, heldBefore);
    NotificationCenter::shared().post(Notifications::actionDidExecute,
                                      {{"icon", feedbackIcon(modifier)}, {"title", displayName(modifier)}});
    return true;
}

void ModifierHoldController::end(const ModifierHoldSessionID& sessionID) {
    auto it = activeSessions_.find(sessionID);
    if (it == activeSessions_.end()) return;
    // Read before the erase: the mask must still contain the bit being released, or postChange()
    // would keep it whenever the physical flags report it.
    const std::uint64_t heldBefore = heldModifierFlags();
    const ModifierKey modifier = it->second;
    activeSessions_.erase(it);
    postChange(modifier, heldBefore);
}

void ModifierHoldController::forceReleaseAll(const QString& reason) {
    // Each round recomputes the mask, so with two different modifiers held the first event still
    // carries the second one's bits and the last carries none of them.
    while (!activeSessions_.empty()) {
        const std::uint64_t heldBefore = heldModifierFlags();
        auto it = activeSessions_.begin();
        const ModifierKey modifier = it->second;
        activeSessions_.erase(it);
        postChange(modifier, heldBefore);
    }
    if (!reason.isEmpty()) logInfo(QStringLiteral("modifier_hold_force_release reason=") + reason);
}

std::uint64_t ModifierHoldController::heldModifierFlags() const {
    std::uint64_t flags = 0;
    // Two sessions on one modifier share its bits, which stay set until the last of them ends.
    for (const auto& [session, modifier] : activeSessions_)
        flags |= readMask(modifier);
    return flags;
}

// Example with masks 1 and 2 both held and physical flags 3: ending the first gives (3 & ~3) | 2 =
// 2.
void ModifierHoldController::postChange(ModifierKey modifier, std::uint64_t heldBefore) {
    // Drop what this controller held before, keep the user's own modifiers, add the new held set.
    const std::uint64_t flags = (physicalFlags_() & ~heldBefore) | heldModifierFlags();
    post_(modifier, flags);
}

void ModifierHoldController::postFlagsChanged(KeyEventPoster& poster, ModifierKey modifier,
                                              std::uint64_t flags) {
    const SyntheticKeyEvent event{KeyEventKind::flagsChanged, virtualKeyCode(modifier), flags};
    // A failed post is only logged; the session table has already changed and nothing is retried.
    if (poster.post({event}) != KeyPostResult::posted)
        logInfo(QStringLiteral("modifier_hold_event_create_failed modifier=") + toString(modifier));
}

} // namespace velmora
