#pragma once

#include <QString>

namespace velmora::atspi {

// Names of the accessibility bus that every AT-SPI client here uses.
inline const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
inline const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
inline const QString nullPath = QStringLiteral("/org/a11y/atspi/null");
inline const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

// Bits of the first word of an element's state set.
constexpr int stateActive = 1;
constexpr int stateMultiLine = 17;
constexpr int stateVisible = 30;

} // namespace velmora::atspi
