/*
 * Reads the text of the primary selection from Qt's clipboard, when the platform has one.
 */
#include "platform/linux/QtPrimarySelection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {

bool QtPrimarySelection::isSupported() const {
    return QGuiApplication::clipboard() && QGuiApplication::clipboard()->supportsSelection();
}

std::optional<QString> QtPrimarySelection::text() const {
    if (!isSupported()) return std::nullopt;
    const QString selected = QGuiApplication::clipboard()->text(QClipboard::Selection);
    // An empty selection and one without text both count as no selection.
    if (selected.isEmpty()) return std::nullopt;
    return selected;
}

} // namespace velmora
