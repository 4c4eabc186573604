// Runs work as a user who holds no privilege over any file.
#pragma once

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace calvessa::testing {

// Runs `work` in a child process that holds no privilege over any file (a user
// namespace of its own, with no identity mapped), so that file permissions apply even
// when the tests run as root or in a namespace of their own. 0: work returned true;
// 77: no such namespace here.
inline int RunWithoutPrivilege(const std::function<bool()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWUSER) != 0) ::_exit(77);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace calvessa::testing
