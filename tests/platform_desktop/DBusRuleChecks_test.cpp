#include "platform/linux/SessionBusKeeper.h"

#include <csignal>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// In a child of its own, libdbus's rule check fails once, as Qt 6.4 makes it fail when a connection
// drops under a blocking call; the child's end status.
int statusAfterABrokenRule(bool kept) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::unsetenv("DBUS_FATAL_WARNINGS");
        if (kept) velmora::keepDBusRuleChecksFromEndingTheProgram();
        void* library = ::dlopen("libdbus-1.so.3", RTLD_NOW);
        if (!library) ::_exit(3);
        using Block = void (*)(void*);
        const auto block = reinterpret_cast<Block>(::dlsym(library, "dbus_pending_call_block"));
        if (!block) ::_exit(4);
        block(nullptr);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

} // namespace

TEST(DBusRuleChecks, ACallLibdbusRefusesFailsInsteadOfEndingTheProgram) {
    const int unkept = statusAfterABrokenRule(false);
    EXPECT_TRUE(WIFSIGNALED(unkept) && WTERMSIG(unkept) == SIGABRT)
        << "libdbus's own default no longer ends the process (status " << unkept << ")";
    const int kept = statusAfterABrokenRule(true);
    EXPECT_TRUE(WIFEXITED(kept) && WEXITSTATUS(kept) == 0) << "status " << kept;
}
