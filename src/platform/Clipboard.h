#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

// Every format of the clipboard with its bytes, in the clipboard's order.
struct ClipboardSnapshot {
    std::vector<std::pair<QString, QByteArray>> items;
    bool isEmpty() const { return items.empty(); }
    bool operator==(const ClipboardSnapshot&) const = default;
};

// The general clipboard (pasteboard).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual ClipboardSnapshot snapshot() = 0;
    // Replaces the contents with exactly the snapshot's formats; an empty snapshot clears.
    virtual void restore(const ClipboardSnapshot& snapshot) = 0;
    // Whether another application has read what the last restore() put there, as a paste does. True
    // where reads can't be seen.
    virtual bool restoredContentsRead() { return true; }
    // Replaces the contents with one plain-text string.
    virtual void setPlainText(const QString& text) = 0;
    virtual std::optional<QString> plainText() = 0;
};

} // namespace velmora
