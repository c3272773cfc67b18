#pragma once

#include "platform/InputSourceSelector.h"

#include <QStringList>

#include <vector>

namespace velmora::testing {

// The ids of a listing, in its order.
inline QStringList sourceIds(const std::vector<InputSourceInfo>& sources) {
    QStringList out;
    for (const auto& source : sources)
        out << source.id;
    return out;
}

} // namespace velmora::testing
