#pragma once

#include <QHash>
#include <QString>

namespace velmora {

// The applications never switched for: only the program's own, so nothing changes while one of its
// windows is frontmost.
class ConfigurationService {
public:
    static constexpr const char* ownBundleID = "com.harbex.Velmora";
    static constexpr const char* ownWindowClass = "Velmora"; // how the X11 workspace names our windows

    static ConfigurationService& shared();

    QHash<QString, bool> exceptBundleIDs{{QString::fromLatin1(ownBundleID), true},
                                         {QString::fromLatin1(ownWindowClass), true}};

    bool isExcluded(const QString& bundleID) const { return exceptBundleIDs.value(bundleID, false); }
};

} // namespace velmora
