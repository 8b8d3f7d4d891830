#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileSizeSignal.h"

namespace hbtest {

// How a child process ended.
struct ChildEnd {
    bool exited = false; // ended by _exit, with `code`
    int code = -1;
    int signal = 0;      // the signal that killed it, when not `exited`

    std::string describe() const {
        return exited ? "exited with " + std::to_string(code) : "killed by signal " + std::to_string(signal);
    }
};

// Runs `body` in a child process whose writes stop at `bytes` per file (`ulimit -f`), the
// stand-in for a full disk; the child's exit code is what `body` returns. With
// `gameSignalSetup` the child first makes the game's own signal set-up, as main() does; without
// it a write past the limit kills the child. Only a child lowers the limit, so the rest of the
// suite is unaffected.
inline ChildEnd runUnderFileSizeLimit(std::uint64_t bytes, const std::function<int()>& body,
                                      bool gameSignalSetup = true) {
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        if (gameSignalSetup && !platform::FileSizeSignal::ignore()) ::_exit(100);
        if (!gameSignalSetup) ::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(101);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return {};
    ChildEnd end;
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : -1;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

} // namespace hbtest
