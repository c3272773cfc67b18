#pragma once

#include <unistd.h>

namespace velmora::testing {

// File permissions bind only a user other than root: run as root, a test acts as "nobody" (user and
// group) while this lives. Threads share the effective ids, so the whole process switches.
class ActAsNobody {
public:
    static constexpr uid_t nobody = 65534;

    ActAsNobody() : switched_(::geteuid() == 0) {
        if (switched_ && (::setegid(nobody) != 0 || ::seteuid(nobody) != 0)) {
            [[maybe_unused]] auto group = ::setegid(0);
            switched_ = false;
        }
    }
    ~ActAsNobody() {
        if (!switched_) return;
        [[maybe_unused]] auto user = ::seteuid(0);
        [[maybe_unused]] auto group = ::setegid(0);
    }
    ActAsNobody(const ActAsNobody&) = delete;
    ActAsNobody& operator=(const ActAsNobody&) = delete;

    // Whether permissions now bind (not root, or switched away from it).
    static bool permissionsBind() { return ::geteuid() != 0; }

private:
    bool switched_;
};

} // namespace velmora::testing
