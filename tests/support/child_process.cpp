/*
 * Runs a program from ProgramFolder() with its output going to a file, so that a test can signal
 * it, wait for it and read what it wrote. Wait keeps the exit status in status_ once the child is
 * reaped; from then on SendSignal does nothing, as the system may have given the id to another
 * process.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "base/error.h"
#include "base/files.h"

namespace fizzwick {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    const auto file = ProgramFolder() / program;
    if (!exists(file)) throw Error("{} is not built", file.string());
    arguments.insert(arguments.begin(), file.string());
    // These pointers lead into the strings of arguments, which must not change before execv.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // A file rather than a pipe, so that a talkative program never waits for the test to read.
    const int output = open((folder_ / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    id_ = fork();
    if (id_ == 0) {
        // The kernel kills the child if the test dies first, when no destructor would run.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves the parent's exit handlers and copied
        // buffers alone.
        _exit(127);
    }
    close(output);
    if (id_ < 0) throw Error("Cannot start {}", program);
}

ChildProcess::~ChildProcess() {
    SendSignal(SIGKILL);
    Wait();
}

std::string ChildProcess::Output() const {
    return ReadTextFile(folder_ / "output");
}

void ChildProcess::SendSignal(int signal) const {
    if (!status_) kill(id_, signal);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        if (int status = 0; waitpid(id_, &status, WNOHANG) == id_) {
            // Follows the shell's convention: death by SIGKILL, which is 9, gives 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return status_;
}

}  // namespace fizzwick
