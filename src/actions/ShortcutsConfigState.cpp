/*
 * Holds the edited shortcut name, announces its changes and turns it into an action to save or try
 * out.
 */
#include "actions/ShortcutsConfigState.h"

#include "actions/ShortcutsAction.h"
#include "actions/ShortcutsTool.h"

namespace velmora {

ShortcutsConfigState::ShortcutsConfigState(ShortcutsTool* tool, QObject* parent)
    : QObject(parent), tool_(tool) {}

void ShortcutsConfigState::setShortcutName(const QString& value) {
    // Setting the same name again emits nothing, so a two-way binding cannot loop.
    if (shortcutName_ == value) return;
    shortcutName_ = value;
    emit shortcutNameChanged();
}

std::shared_ptr<ActionExecutable> ShortcutsConfigState::buildAction() const {
    if (shortcutName_.isEmpty()) return nullptr;
    return std::make_shared<ShortcutsAction>(shortcutName_);
}

QCoro::Task<void> ShortcutsConfigState::runAction() {
    const auto action = buildAction();
    if (!action) co_return;
    // A tool given to the constructor replaces the shared one that execute() would use.
    if (tool_)
        co_await tool_->runShortcut(shortcutName_);
    else
        co_await action->execute();
}

} // namespace velmora
