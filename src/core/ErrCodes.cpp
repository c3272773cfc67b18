#include "core/ErrCodes.h"

#include <QCoreApplication>

namespace velmora {

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("ErrCodes", text);
}
} // namespace

QString ErrCodes::localizedDescription() const {
    if (auto invalid = std::get_if<InvalidHTTPCode>(&value_))
        return tr("Server response HTTP Code ") + QString::number(invalid->status);
    if (auto bad = std::get_if<BadRequest>(&value_)) return tr("Bad request: ") + bad->text;
    if (std::holds_alternative<ErrorConnectNetwork>(value_)) return tr("Server not reachable");
    const auto& url = std::get<InvalidBaseURL>(value_);
    return url.empty ? tr("The hosted service address is not set (setting \"harbex.api.baseURL\")")
                     : tr("The hosted service address must be an https URL (setting \"harbex.api.baseURL\")");
}

} // namespace velmora
