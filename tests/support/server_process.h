#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace fizzwick {

/// fizzwick-server on a free loopback port. Once constructed it takes connections; if it will not start, that throws
/// with what it printed. A copy of the program elsewhere serves the content in the assets/ folder beside its own.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& moreArguments = {},
                           const std::filesystem::path& program = "fizzwick-server");

    uint16_t Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    ChildProcess& Process() { return *process_; }

private:
    bool AwaitListening();

    uint16_t port_ = 0;
    std::optional<ChildProcess> process_;
};

}  // namespace fizzwick
