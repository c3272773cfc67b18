#pragma once

#include "platform/InputSourceSelector.h"

#include <QCoreApplication>

namespace velmora {

// No way of keeping input sources was found (no X display, no desktop service): no sources, every
// selection fails.
class UnsupportedInputSourceSelector final : public InputSourceSelector {
public:
    std::vector<InputSourceInfo> keyboardInputSources() override { return {}; }
    int select(const QString&) override { return -1; }
    std::optional<QString> currentSourceID() override { return std::nullopt; }
    std::optional<QString> selectionUnavailableReason() const override {
        return QCoreApplication::translate("velmora::UnsupportedInputSourceSelector",
                                           "No keyboard layout service was found in this session.");
    }
    QString backendName() const override { return QStringLiteral("none"); }
};

} // namespace velmora
