#include "app/ProgramIcon.h"

namespace velmora {

QIcon programIcon() {
    QIcon builtIn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/%1/velmora.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("velmora"), builtIn);
}

} // namespace velmora
