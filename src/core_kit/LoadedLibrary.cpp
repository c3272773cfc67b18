#include "core_kit/LoadedLibrary.h"

#include <QRegularExpression>

namespace velmora {

LoadedLibrary::LoadedLibrary(const QString& name, int version) : library_(name, version) {
    if (!library_.load()) problem_ = library_.errorString();
}

LoadedLibrary::LoadedLibrary(const QString& fileName) {
    // Given "libname.so.1.2" whole, QLibrary first looks for "libname.so.1.2.so" in every library
    // folder; as a name and its version it opens the file at the first try.
    static const QRegularExpression soname(QStringLiteral("^lib(.+?)\\.so\\.(.+)$"));
    if (const auto parts = soname.match(fileName); parts.hasMatch())
        library_.setFileNameAndVersion(parts.captured(1), parts.captured(2));
    else
        library_.setFileName(fileName);
    if (!library_.load()) problem_ = library_.errorString();
}

QFunctionPointer LoadedLibrary::resolve(const char* symbol) {
    if (!library_.isLoaded()) return nullptr;
    const QFunctionPointer function = library_.resolve(symbol);
    if (!function && problem_.isEmpty())
        problem_ = QStringLiteral("%1 has no %2").arg(library_.fileName(), QLatin1String(symbol));
    return function;
}

} // namespace velmora
