// An X11 dock along the top of the screen, as tall as the first argument says (and as wide as the
// second, where given, from the left), which reserves that strip for itself as a desktop's panel does. Says
// "shown" once the window is mapped; lasts until it is ended or its X server goes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int height = argc >= 2 && argc <= 3 ? std::atoi(argv[1]) : 0;
    const int wide = argc == 3 ? std::atoi(argv[2]) : 0;
    if (height <= 0 || wide < 0) {
        std::fprintf(stderr, "usage: %s HEIGHT [WIDTH]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 3;
    }
    const int screen = DefaultScreen(display);
    const int width = wide > 0 ? wide : DisplayWidth(display, screen);
    const Window root = RootWindow(display, screen);
    const Window dock = XCreateSimpleWindow(display, root, 0, 0, unsigned(width), unsigned(height), 0,
                                            BlackPixel(display, screen), WhitePixel(display, screen));
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    Atom dockType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, dock, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dockType), 1);
    // left, right, top, bottom, then the start and end of each: the top strip, the screen's width.
    long strut[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
    XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(strut), 12);
    XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(strut), 4);
    XSelectInput(display, dock, StructureNotifyMask);
    XMapWindow(display, dock);
    // Xlib ends the process once the server is gone.
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            std::printf("shown\n");
            std::fflush(stdout);
        }
    }
}
