/*
 * Turns each kind of service failure into a translated sentence by testing the variant's
 * alternatives in turn. The HTTP status and the bad request's text are filled into their messages.
 */
#include "core/ErrCodes.h"

#include <QCoreApplication>

namespace velmora {

QString ErrCodes::localizedDescription() const {
    if (auto invalid = std::get_if<InvalidHTTPCode>(&value_))
        return QCoreApplication::translate("velmora::ErrCodes", "Server response HTTP Code %1")
            .arg(invalid->status);
    if (auto bad = std::get_if<BadRequest>(&value_))
        return QCoreApplication::translate("velmora::ErrCodes", "Bad request: %1").arg(bad->text);
    if (std::holds_alternative<ErrorConnectNetwork>(value_))
        return QCoreApplication::translate("velmora::ErrCodes", "Server not reachable");
    // The last alternative is taken without a test. std::get throws for any other one, so a new
    // Case needs its own branch above this line.
    const auto& url = std::get<InvalidBaseURL>(value_);
    return url.empty
               ? QCoreApplication::translate(
                     "velmora::ErrCodes",
                     "The hosted service address is not set (setting \"harbex.api.baseURL\")")
               : QCoreApplication::translate(
                     "velmora::ErrCodes",
                     "The hosted service address must be an https URL (setting \"harbex.api.baseURL\")");
}

} // namespace velmora
