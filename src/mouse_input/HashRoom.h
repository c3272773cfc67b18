#pragma once

#include <QtGlobal>

namespace velmora {

// QHash::squeeze() moves every node to new room even when the room would stay the same size: only
// squeeze where that gives some back (Qt's room for n keys is the next power of two, at least 64).
template <class Hash> void squeezeIfSpare(Hash& hash) {
    qsizetype room = 64;
    while (room < hash.size())
        room *= 2;
    if (room < hash.capacity()) hash.squeeze();
}

} // namespace velmora
