/*
 * Builds the translated text for an API error; what is neither a server error nor not-ready gets
 * the invalid-response text.
 */
#include "core/QyroAPIError.h"

#include <QCoreApplication>

namespace velmora {

QString QyroAPIError::localizedDescription() const {
    // Untranslated, Server{503, 7} gives "Server error (HTTP 503, code 7)".
    if (auto server = std::get_if<Server>(&value_))
        return QCoreApplication::translate("velmora::QyroAPIError", "Server error (HTTP %1, code %2)")
            .arg(server->status)
            .arg(server->code);
    if (isNotReady())
        return QCoreApplication::translate("velmora::QyroAPIError", "The service is not ready yet");
    return QCoreApplication::translate("velmora::QyroAPIError", "Invalid response from the service");
}

} // namespace velmora
