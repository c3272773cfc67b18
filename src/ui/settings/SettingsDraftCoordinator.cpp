/*
 * Stores two edit flags and signals after each assignment, so a slot that reads the getter already
 * sees the new value.
 */
#include "ui/settings/SettingsDraftCoordinator.h"

namespace velmora {

SettingsDraftCoordinator& SettingsDraftCoordinator::shared() {
    // Never deleted, so it stays usable during static destruction.
    static auto* coordinator = new SettingsDraftCoordinator();
    return *coordinator;
}

void SettingsDraftCoordinator::setEditing(bool editing) {
    isEditing_ = editing;
    emit isEditingChanged(editing);
}

void SettingsDraftCoordinator::setDirty(bool dirty) {
    isDirty_ = dirty;
    emit isDirtyChanged(dirty);
}

void SettingsDraftCoordinator::clear() {
    setEditing(false);
    setDirty(false);
}

} // namespace velmora
