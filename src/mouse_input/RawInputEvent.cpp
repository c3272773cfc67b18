/*
 * Converts input source kinds to their stored names and back, with the reverse search built on
 * toString so that both directions share one spelling.
 */
#include "mouse_input/RawInputEvent.h"

namespace velmora {

QString toString(InputSourceKind kind) {
    switch (kind) {
    case InputSourceKind::hidppStream:
        return QStringLiteral("hidppStream");
    case InputSourceKind::report:
        return QStringLiteral("report");
    case InputSourceKind::unknown:
        return QStringLiteral("unknown");
    }
    return {};
}

std::optional<InputSourceKind> inputSourceKindFromString(const QString& name) {
    for (auto k : {InputSourceKind::hidppStream, InputSourceKind::report, InputSourceKind::unknown})
        if (toString(k) == name) return k;
    // Matching is exact and case-sensitive; an unlisted name gives nothing, not unknown.
    return std::nullopt;
}

} // namespace velmora
