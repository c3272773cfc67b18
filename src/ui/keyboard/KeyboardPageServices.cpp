/*
 * Answers why a key combination cannot fire, by turning the shared hot-key table's service state
 * and refusals into translated sentences. The object observes the table from construction to
 * destruction and passes each later desktop answer on as hotKeyProblemsChanged(), after which
 * callers ask again.
 */
#include "ui/keyboard/KeyboardPageServices.h"

#include "keyboard/HotKeyTable.h"

namespace velmora {

KeyboardPageServices::KeyboardPageServices(QObject* parent) : QObject(parent) {
    desktopAnswerToken_ =
        HotKeyTable::shared().observeDesktopAnswers([this] { emit hotKeyProblemsChanged(); });
}

// The observer's callback holds this, so it must be removed before the object goes.
KeyboardPageServices::~KeyboardPageServices() {
    HotKeyTable::shared().removeDesktopAnswerObserver(desktopAnswerToken_);
}

std::optional<QString> KeyboardPageServices::hotKeyServiceProblem() const {
    switch (HotKeyTable::shared().service()) {
    case HotKeyService::offered:
        break;
    case HotKeyService::missing:
        return tr("This desktop offers no global shortcuts to programs");
    case HotKeyService::refused:
        return tr("The desktop refused Velmora's global shortcuts");
    }
    return std::nullopt;
}

// A service problem comes first, since it stops every combination. No refusal, or one recorded as
// Registered, means no problem.
std::optional<QString> KeyboardPageServices::hotKeyProblem(const GlobalShortcuts::Shortcut& shortcut) const {
    if (auto problem = hotKeyServiceProblem()) return problem;
    const auto refusal = HotKeyTable::shared().refusal(shortcut);
    if (!refusal) return std::nullopt;
    switch (*refusal) {
    case HotKeyStatus::Registered:
        return std::nullopt;
    case HotKeyStatus::Conflict:
        return tr("The desktop already uses this key combination");
    case HotKeyStatus::Invalid:
        return tr("The desktop does not accept this key combination");
    case HotKeyStatus::Unsupported:
        return tr("This desktop offers no global shortcuts to programs");
    }
    return std::nullopt;
}

} // namespace velmora
