#pragma once

#include <QIcon>

namespace velmora {

// The program's icon for its windows and its tray item: the icon theme's "velmora" (installed with the
// program) when there is one, else the same picture compiled in, in every size it ships in.
QIcon programIcon();

} // namespace velmora
