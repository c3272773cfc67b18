#pragma once

#include "platform/Clipboard.h"

namespace velmora {

// The session clipboard through QClipboard; every format is kept by snapshot and restore. GUI thread.
class LinuxClipboard final : public Clipboard {
public:
    ClipboardSnapshot snapshot() override;
    void restore(const ClipboardSnapshot& snapshot) override;
    void setPlainText(const QString& text) override;
    std::optional<QString> plainText() override;
};

} // namespace velmora
