#include "support/server_process.h"

#include "base/error.h"
#include "base/text.h"

namespace fizzwick {

using namespace std::chrono_literals;

// The server picks its own port: one picked for it could go to another test's server first.
ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& moreArguments,
                             const std::filesystem::path& program) {
    std::vector<std::string> arguments{"--listen", "127.0.0.1:0", "--data-dir", dataFolder};
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    // Something else may hold the port's UDP side.
    for (int attempt = 0; attempt < 3; ++attempt) {
        process_.emplace(program.string(), arguments);
        if (AwaitListening()) return;
    }
    throw Error("fizzwick-server did not start:\n{}", process_->Output());
}

bool ServerProcess::AwaitListening() {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!process_->Wait(2ms) && std::chrono::steady_clock::now() < deadline) {
        const std::string output = process_->Output();
        const size_t lineEnd = output.find('\n', output.find("Listening on "));
        if (lineEnd == std::string::npos) continue;
        const size_t number = output.rfind(':', lineEnd) + 1;
        port_ = ParseNumber<uint16_t>(output.substr(number, lineEnd - number)).value();
        return true;
    }
    return false;
}

}  // namespace fizzwick
