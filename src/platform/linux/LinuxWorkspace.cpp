/*
 * Hands files to the desktop and starts programs. Both methods check their target first and return
 * false without starting anything if it is unfit.
 */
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
    // True means that xdg-open started, not that it managed to open the item.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url});
}

bool LinuxWorkspace::launchApplication(const QString& program, const QStringList& arguments,
                                       const QString& workingDirectory) {
    const QFileInfo info(program);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable()) return false;
    QString directory = workingDirectory;
    // A working directory that no longer exists is dropped rather than failing the launch.
    if (!directory.isEmpty() && !QFileInfo(directory).isDir()) directory.clear();
    return QProcess::startDetached(program, arguments, directory);
}

} // namespace velmora
