/*
 * Formats the build's version and identifier as one line and gives Qt's application object the
 * version.
 */
#include "app/BuildVersion.h"

#include <QCoreApplication>

namespace velmora {

QString versionLine() {
    return QStringLiteral("Velmora %1 (%2)").arg(buildVersion(), buildIdentifier());
}

void applyBuildVersion() {
    QCoreApplication::setApplicationVersion(buildVersion());
}

} // namespace velmora
