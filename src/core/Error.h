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

} // namespace velmora
