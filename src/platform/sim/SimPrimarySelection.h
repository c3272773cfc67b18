#pragma once

#include "platform/PrimarySelection.h"

namespace velmora {

// A primary selection the test sets.
class SimPrimarySelection final : public PrimarySelection {
public:
    std::optional<QString> selected;
    bool supported = true;

    bool isSupported() const override { return supported; }
    std::optional<QString> text() const override { return supported ? selected : std::nullopt; }
};

} // namespace velmora
