#pragma once

#include <QHash>
#include <QString>

namespace velmora {

// The applications never switched for: only the program's own, so nothing changes while one of its
// windows is frontmost.
class ConfigurationService {
public:
    static constexpr const char* ownBundleID = "com.harbex.Velmora";

    static ConfigurationService& shared();

    QHash<QString, bool> exceptBundleIDs{{QString::fromLatin1(ownBundleID), true}};

    bool isExcluded(const QString& bundleID) const { return exceptBundleIDs.value(bundleID, false); }
};

} // namespace velmora
