#pragma once

#include <QByteArray>

namespace velmora {

// Whether the Wayland compositor at `displayName` (the session's own when empty) decorates windows
// itself: it offers the xdg-decoration protocol. False where no compositor answers.
bool compositorDecoratesWindows(const QByteArray& displayName = {});

// Lets the compositor draw our windows' frames where it can. To learn whether it must draw a frame
// itself, Qt's Wayland plugin loads the OpenGL stack (Mesa and LLVM: some 50 MB, kept for the rest of
// the run) when the first window shows, though our windows draw in software. Where the compositor
// decorates windows, Qt asks it to whatever that answer, so the question is not asked. Qt reads the
// choice when the first window shows: call before that; a choice the user made in the environment stands.
void preferCompositorWindowFrames();
// Asks the compositor on the start's thread, while QApplication connects; the next
// preferCompositorWindowFrames() takes that answer.
void askCompositorAboutWindowFrames();

} // namespace velmora
