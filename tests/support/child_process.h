#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace fizzwick {

/// One of our programs, running beside the test. It is killed with this object, and should the test crash, with that.
class ChildProcess {
public:
    /// `program` is the name of a file in the test's own bin/ folder.
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return id_; }

    /// Standard output and standard error so far, together.
    std::string Output() const;

    /// Does nothing once the program has been seen to end.
    void SendSignal(int signal) const;

    /// The exit status, or 128 and the signal that ended it. None if it still runs after `timeout`.
    std::optional<int> Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));

private:
    TempFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace fizzwick
