/*
 * Holds the optional pick that decides whether the editor is valid; building and running both
 * start from it.
 */
#pragma once

#include "actions/ActionConfigState.h"
#include "actions/SystemSettingType.h"

#include <QObject>

#include <optional>

namespace velmora {

class SystemSettingPerformer;

// The system-action editor's state: the entry picked, if any.
class SystemSettingConfigState final : public QObject, public ActionConfigState {
    Q_OBJECT
public:
    // Null performer: the shared one.
    explicit SystemSettingConfigState(SystemSettingPerformer* performer = nullptr, QObject* parent = nullptr);

    std::optional<SystemSettingType> selectedSettingType() const { return selected_; }
    void setSelectedSettingType(std::optional<SystemSettingType> type);

    bool isValid() const override { return selected_.has_value(); }
    std::shared_ptr<ActionExecutable> buildAction() const override;
    // Nothing selected: throws ActionError::invalidActionData.
    QCoro::Task<void> runAction() override;
    // Goes through the setter so that listeners hear about the cleared selection.
    void reset() override { setSelectedSettingType(std::nullopt); }

signals:
    void selectedSettingTypeChanged();

private:
    // Not owned: nothing here deletes it, so a performer passed in must outlive this object and a
    // run in progress.
    SystemSettingPerformer* performer_;
    std::optional<SystemSettingType> selected_;
};

} // namespace velmora
