#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmora {

// What a browser window shows: the browser, the page address as read, and its host without "www.".
struct BrowserContext {
    QString bundleID;
    QString url;
    QString host;
    bool operator==(const BrowserContext&) const = default;
};

// Text that begins with "http://" or "https://" in any letter case.
bool isWebURLText(const QString& text);
// The address's host, a leading lower-case "www." dropped (the rest may be empty); nothing when the
// text does not parse or has no host.
std::optional<QString> hostFromURL(const QString& url);

} // namespace velmora

Q_DECLARE_METATYPE(velmora::BrowserContext)
