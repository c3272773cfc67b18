#pragma once

#include "core_kit/Error.h"

#include <QCoreApplication>

namespace velmora {

// The own endpoint, model, instruction or key is unusable; raised before any network traffic.
class QyroDirectError final : public Error {
public:
    enum class Kind { invalidConfiguration };

    static QyroDirectError invalidConfiguration() { return QyroDirectError(); }
    Kind kind() const { return Kind::invalidConfiguration; }
    QString localizedDescription() const override {
        return QCoreApplication::translate("velmora::QyroDirectError",
                                           "The own endpoint is not configured correctly");
    }
    bool operator==(const QyroDirectError&) const { return true; }
};

} // namespace velmora
