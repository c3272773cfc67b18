#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace velmora {

// How a browser exposes its address to the accessibility tree.
enum class BrowserFamily { Chromium, Firefox };

// The browsers whose address can be read, by the names the workspace gives applications on Linux
// (desktop-file id, else window class), matched exactly.
class KnownBrowsers {
public:
    static std::optional<BrowserFamily> familyOf(const QString& bundleID);
    static const QSet<QString>& bundleIDs(BrowserFamily family);
    // Every family's set: the known-browser set.
    static QSet<QString> supportedBundleIDs();
};

} // namespace velmora
