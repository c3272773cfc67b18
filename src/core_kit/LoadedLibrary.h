#pragma once

#include <QLibrary>
#include <QString>

namespace velmora {

// A shared library loaded at its first use instead of at start (what the first seconds never need),
// its functions resolved by name. It stays loaded for the program's life.
class LoadedLibrary {
public:
    // A name and its major version ("zip", 4), or a full file name ("libcmark-gfm.so.0.29.0.gfm.6").
    LoadedLibrary(const QString& name, int version);
    explicit LoadedLibrary(const QString& fileName);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Sets the function to the library's symbol, or to null (and problem() names the first one missing).
    template <typename Function> void take(Function& function, const char* symbol) {
        function = reinterpret_cast<Function>(resolve(symbol));
    }
    // Why the library or a function taken from it is missing; empty when all are there.
    const QString& problem() const { return problem_; }

private:
    QFunctionPointer resolve(const char* symbol);

    QLibrary library_;
    QString problem_;
};

} // namespace velmora
