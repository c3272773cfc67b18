/*
 * Fills a table of function pointers from the X extension libraries at run time and keeps one such
 * table for the process. A pointer whose symbol is found replaces a default that returns a fixed
 * failure value, so callers go through the table without testing for null.
 */
#include "core_kit/LoadedLibrary.h"
#include "platform/linux/X11Connection.h"

#include "platform/linux/X11Extensions.h"

namespace velmora {

namespace {

// A function the library lacks keeps its stand-in.
template <typename Function> void take(LoadedLibrary& library, Function& function, const char* symbol) {
    // Looked up into a local first, so that a symbol not found leaves the default in `function`
    // instead of a null pointer.
    Function found = nullptr;
    library.take(found, symbol);
    if (found) function = found;
}

} // namespace

QString x11ExtensionLibraryProblem() {
    return X11Extensions::get().problem();
}

const X11Extensions& X11Extensions::get() {
    static const X11Extensions extensions{Files{}};
    return extensions;
}

X11Extensions::X11Extensions(const Files& files) {
    // Never unloaded: QLibrary leaves a library loaded when it goes.
    LoadedLibrary xi(files.xi.name, files.xi.version), xtst(files.xtst.name, files.xtst.version),
        xext(files.xext.name, files.xext.version), xrandr(files.xrandr.name, files.xrandr.version),
        xcbXkb(files.xcbXkb.name, files.xcbXkb.version);
#define VELMORA_X11_EXTENSION_TAKE(library, name, failure) take(library, name, #name);
    VELMORA_X11_EXTENSION_FUNCTIONS(VELMORA_X11_EXTENSION_TAKE)
#undef VELMORA_X11_EXTENSION_TAKE
    for (const LoadedLibrary* library : {&xi, &xtst, &xext, &xrandr, &xcbXkb}) {
        if (library->problem().isEmpty()) continue;
        if (!problem_.isEmpty()) problem_ += u'\n';
        problem_ += library->problem();
    }
}

} // namespace velmora
