#pragma once

#include "platform/Clipboard.h"

#include <atomic>
#include <memory>

namespace velmora {

// The session clipboard through QClipboard; every format is kept by snapshot and restore. GUI thread.
class LinuxClipboard final : public Clipboard {
public:
    ClipboardSnapshot snapshot() override;
    void restore(const ClipboardSnapshot& snapshot) override;
    // Qt asks the clipboard's data for its bytes when another client reads them.
    bool restoredContentsRead() override { return read_->load(); }
    void setPlainText(const QString& text) override;
    std::optional<QString> plainText() override;

private:
    std::shared_ptr<std::atomic<bool>> read_ = std::make_shared<std::atomic<bool>>(true);
};

} // namespace velmora
