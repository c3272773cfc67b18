#include "platform/linux/LinuxClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace velmora {

ClipboardSnapshot LinuxClipboard::snapshot() {
    ClipboardSnapshot snapshot;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return snapshot;
    for (const QString& format : data->formats())
        snapshot.items.emplace_back(format, data->data(format));
    return snapshot;
}

void LinuxClipboard::restore(const ClipboardSnapshot& snapshot) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (snapshot.isEmpty()) {
        clipboard->clear();
        return;
    }
    auto* data = new QMimeData;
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
