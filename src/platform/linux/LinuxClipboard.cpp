/*
 * Saves the clipboard's formats with their bytes, puts them back later and tells whether the
 * restored bytes were asked for since. restore() hands the clipboard a data object that shares an
 * atomic flag with this class; a request for its bytes sets the flag, which restoredContentsRead()
 * then reports. Plain text set here carries no flag.
 */
#include "platform/linux/LinuxClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace velmora {

namespace {

// Data that notes when its bytes are asked for: by another application's read, as Qt serves it.
class WatchedMimeData final : public QMimeData {
public:
    explicit WatchedMimeData(std::shared_ptr<std::atomic<bool>> read) : read_(std::move(read)) {}

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        read_->store(true);
        return QMimeData::retrieveData(format, type);
    }

private:
    std::shared_ptr<std::atomic<bool>> read_;
};

} // namespace

ClipboardSnapshot LinuxClipboard::snapshot() {
    ClipboardSnapshot snapshot;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return snapshot;
    // The bytes are copied out, since the data object belongs to the clipboard and may go when its
    // contents change.
    for (const QString& format : data->formats())
        snapshot.items.emplace_back(format, data->data(format));
    return snapshot;
}

void LinuxClipboard::restore(const ClipboardSnapshot& snapshot) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (snapshot.isEmpty()) {
        read_ = std::make_shared<std::atomic<bool>>(true); // nothing there to read
        clipboard->clear();
        return;
    }
    // A new flag for each restore: data from an earlier one may still hold the old flag, and a
    // late read of it must not count for this one.
    read_ = std::make_shared<std::atomic<bool>>(false);
    auto* data = new WatchedMimeData(read_);
    for (const auto& [format, bytes] : snapshot.items)
        data->setData(format, bytes);
    clipboard->setMimeData(data); // the clipboard takes ownership
}

void LinuxClipboard::setPlainText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<QString> LinuxClipboard::plainText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return data->text();
}

} // namespace velmora
