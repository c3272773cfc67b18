/*
 * Keeps the clipboard as one snapshot that reads come from and writes replace. After restore() or
 * setPlainText() the new contents are appended to history, so its last entry is the latest such
 * change. Assigning contents directly adds no entry.
 */
#pragma once

#include "platform/Clipboard.h"

#include <vector>

namespace velmora {

// An in-memory clipboard that records every change.
class SimClipboard final : public Clipboard {
public:
    ClipboardSnapshot snapshot() override { return contents; }
    void restore(const ClipboardSnapshot& snapshot) override {
        contents = snapshot;
        history.push_back(contents);
    }
    bool restoredContentsRead() override { return contentsRead; }
    void setPlainText(const QString& text) override {
        // Replaces the whole snapshot, so other formats held before are dropped.
        contents = ClipboardSnapshot{{{QStringLiteral("text/plain"), text.toUtf8()}}};
        history.push_back(contents);
    }
    std::optional<QString> plainText() override {
        // The first text/plain item wins; without one there is no text, as opposed to an empty
        // string.
        for (const auto& [format, bytes] : contents.items)
            if (format == QLatin1String("text/plain")) return QString::fromUtf8(bytes);
        return std::nullopt;
    }

    ClipboardSnapshot contents;
    std::vector<ClipboardSnapshot> history;
    bool contentsRead = true; // whether another application has read what restore() put there
};

} // namespace velmora
