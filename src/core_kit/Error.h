#pragma once

#include <QString>

#include <exception>
#include <string>

namespace velmora {

// Base of every thrown error; subsystems derive their own error enums from it.
class Error : public std::exception {
public:
    virtual QString localizedDescription() const = 0;
    const char* what() const noexcept override;

private:
    mutable std::string what_;
};

// The text of any caught exception: an Error's localized description, else what(), else "unknown error".
QString describeError(const std::exception_ptr& failure);

} // namespace velmora
