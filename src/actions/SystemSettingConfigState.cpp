/*
 * Keeps the editor's picked entry, and builds or runs the matching action from it.
 */
#include "actions/SystemSettingConfigState.h"

#include "actions/ActionError.h"
#include "actions/SystemSettingAction.h"
#include "actions/SystemSettingPerformer.h"

namespace velmora {

SystemSettingConfigState::SystemSettingConfigState(SystemSettingPerformer* performer, QObject* parent)
    : QObject(parent), performer_(performer) {}

void SystemSettingConfigState::setSelectedSettingType(std::optional<SystemSettingType> type) {
    // Setting the same value again emits nothing, so a reset() of an empty selection is silent.
    if (selected_ == type) return;
    selected_ = type;
    emit selectedSettingTypeChanged();
}

std::shared_ptr<ActionExecutable> SystemSettingConfigState::buildAction() const {
    if (!selected_) return nullptr;
    return std::make_shared<SystemSettingAction>(*selected_);
}

QCoro::Task<void> SystemSettingConfigState::runAction() {
    if (!selected_) throw ActionError::invalidActionData();
    // Chosen at each run, so the shared performer is not created merely by opening the editor
    // state.
    auto& performer = performer_ ? *performer_ : SystemSettingPerformer::shared();
    co_await performer.perform(*selected_);
}

} // namespace velmora
