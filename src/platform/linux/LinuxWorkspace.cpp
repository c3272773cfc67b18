#include "platform/linux/LinuxWorkspace.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace velmora {

bool LinuxWorkspace::openPath(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return false;
    // A file URL never reads as an option of xdg-open, whatever the path looks like.
    const QString url = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url});
}

} // namespace velmora
