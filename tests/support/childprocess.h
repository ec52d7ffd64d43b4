#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs a check in a forked child, for what must not touch the test process itself
// (resource limits, another user, a private mount). The child reports by its exit
// code; an exception that escapes the body gives ChildThrew.
namespace testprocess {

inline constexpr int ChildThrew = 120;
inline constexpr int ChildDied = -1;

inline int exitCodeInChild(const std::function<int()> &body)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return ChildDied;
    if (pid == 0) {
        int code = ChildThrew;
        try {
            code = body();
        } catch (...) {
        }
        std::_Exit(code);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return ChildDied;
    return WEXITSTATUS(status);
}

} // namespace testprocess
