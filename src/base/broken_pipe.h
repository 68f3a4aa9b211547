#pragma once

#include <csignal>

namespace fizzwick {

/// Writing to a TLS connection that the other end has closed raises SIGPIPE, which would end the process. After this,
/// the write just fails, on this thread and on those that it starts.
inline void BlockBrokenPipeOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace fizzwick
