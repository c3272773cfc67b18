#pragma once

#include "platform/AlertPresenter.h"

namespace velmora {

// Modal alerts as message boxes of the widget toolkit; the program's alert service on the desktop.
class WidgetAlertPresenter final : public AlertPresenter {
public:
    std::optional<int> runModal(const AlertRequest& request) override;
};

} // namespace velmora
