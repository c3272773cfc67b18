#pragma once

namespace velmora {

// Scroll areas answer a screen reader through our own accessible object. Qt 6.4's
// (QAccessibleAbstractScrollArea) hands out a child by index without checking it against its children: a
// reader asking for a child counted before a scroll bar hid (every page switch lays a new page out) reads
// past the list, and the program crashes in QAccessibleCache::idForObject. Ours offers the same children (the
// viewport, the scroll bars' containers that are shown, the corner widget) and answers an index out of range
// with none. Installed once, before any window is shown.
void installScrollAreaAccessibility();

} // namespace velmora
