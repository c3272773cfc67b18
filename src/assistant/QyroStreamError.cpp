#include "assistant/QyroStreamError.h"

#include <QCoreApplication>

namespace velmora {

QString QyroStreamError::localizedDescription() const {
    switch (kind_) {
    case Kind::server:
        return QCoreApplication::translate("velmora::QyroStreamError",
                                           "The service reported an error (status %1, code %2)")
            .arg(status_)
            .arg(code_);
    case Kind::invalidUTF8:
        return QCoreApplication::translate("velmora::QyroStreamError", "The stream is not valid UTF-8 text");
    case Kind::limitExceeded:
        return QCoreApplication::translate("velmora::QyroStreamError", "The stream exceeded a size limit");
    case Kind::invalidEvent:
        return QCoreApplication::translate("velmora::QyroStreamError", "The stream sent an unexpected event");
    case Kind::mismatchedRequest:
        return QCoreApplication::translate("velmora::QyroStreamError",
                                           "The stream belongs to another request");
    case Kind::incomplete:
        return QCoreApplication::translate("velmora::QyroStreamError",
                                           "The stream ended before the result was complete");
    }
    return {};
}

QString QyroCancellationError::localizedDescription() const {
    return QCoreApplication::translate("velmora::QyroCancellationError", "The request was cancelled");
}

} // namespace velmora
