/*
 * Stateless helpers that recognise web addresses by their scheme and reduce an address to its
 * host.
 */
#include "input_sources/BrowserContext.h"

#include <QUrl>

namespace velmora {

bool isWebURLText(const QString& text) {
    if (text.isEmpty()) return false;
    const QString lower = text.toLower();
    return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"));
}

std::optional<QString> hostFromURL(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid()) return std::nullopt;
    // The encoded form gives international names in ASCII, so rules must be compared in that form
    // too.
    QString host = parsed.host(QUrl::FullyEncoded);
    if (host.isEmpty()) return std::nullopt;
    if (host.startsWith(QLatin1String("www."))) host.remove(0, 4);
    return host;
}

} // namespace velmora
