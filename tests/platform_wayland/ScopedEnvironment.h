/*
 * Overrides environment variables of the whole process for the length of a scope and puts the
 * earlier state back when the scope ends.
 */
#pragma once

#include <QByteArray>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::testing {

// Sets environment variables (an empty value: unset) while it lives; the earlier values come back after.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values) {
        for (const auto& [name, value] : values) {
            // Saved before the change. nullopt marks a variable that was not set, which differs
            // from one set to nothing.
            saved_.push_back(
                {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_)
            value ? qputenv(name, *value) : qunsetenv(name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Names are kept as bare pointers, so they have to outlive this object; string literals do.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

} // namespace velmora::testing
