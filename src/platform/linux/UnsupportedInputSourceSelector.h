#pragma once

#include "platform/InputSourceSelector.h"

namespace velmora {

// No input-source switching on Linux yet (XKB groups come later): no sources, every selection fails.
class UnsupportedInputSourceSelector final : public InputSourceSelector {
public:
    std::vector<InputSourceInfo> keyboardInputSources() override { return {}; }
    int select(const QString&) override { return -1; }
};

} // namespace velmora
