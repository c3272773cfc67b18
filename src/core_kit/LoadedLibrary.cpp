#include "core_kit/LoadedLibrary.h"

namespace velmora {

LoadedLibrary::LoadedLibrary(const QString& name, int version) : library_(name, version) {
    if (!library_.load()) problem_ = library_.errorString();
}

LoadedLibrary::LoadedLibrary(const QString& fileName) : library_(fileName) {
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
