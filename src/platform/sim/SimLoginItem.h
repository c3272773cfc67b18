#pragma once

#include "platform/LoginItem.h"

#include <vector>

namespace velmora {

// Scriptable login item: enabling or disabling can be made to fail; records every request.
class SimLoginItem final : public LoginItem {
public:
    bool isEnabled() override { return enabled; }
    void enable() override;
    void disable() override;

    bool enabled = false;
    bool failEnable = false;
    bool failDisable = false;
    std::vector<bool> requests; // true = enable
};

} // namespace velmora
