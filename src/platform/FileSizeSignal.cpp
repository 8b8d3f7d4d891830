/*
 * Sets and reads the process-wide handling of the file-size signal. Where the platform does not
 * define it, both calls report true.
 */
#include "platform/FileSizeSignal.h"

#include <csignal>

#include <signal.h>

namespace platform {

bool FileSizeSignal::ignore() {
#ifdef SIGXFSZ
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGXFSZ, &action, nullptr) == 0;
#else
    return true;
#endif
}

bool FileSizeSignal::ignored() {
#ifdef SIGXFSZ
    struct sigaction current {};
    // A null new action only reads the current one.
    return ::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
#else
    return true;
#endif
}

} // namespace platform
