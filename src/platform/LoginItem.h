#pragma once

#include "core_kit/Error.h"

namespace velmora {

class LoginItemError final : public Error {
public:
    explicit LoginItemError(QString description) : description_(std::move(description)) {}
    QString localizedDescription() const override { return description_; }

private:
    QString description_;
};

// Starting the program when the user logs in.
class LoginItem {
public:
    // The argument a login start carries, so the program starts without opening its window.
    static constexpr const char* launchArgument = "--login-item";

    virtual ~LoginItem() = default;
    // Read from the system each time.
    virtual bool isEnabled() = 0;
    // Both throw LoginItemError.
    virtual void enable() = 0;
    virtual void disable() = 0;
};

} // namespace velmora
