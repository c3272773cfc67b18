#pragma once

#include "platform/AlertPresenter.h"

#include <vector>

namespace velmora {

// Answers every alert with a scripted button and records what was shown.
class SimAlertPresenter final : public AlertPresenter {
public:
    std::optional<int> runModal(const AlertRequest& request) override {
        shown.push_back(request);
        return answer;
    }

    std::optional<int> answer = 0;
    std::vector<AlertRequest> shown;
};

} // namespace velmora
