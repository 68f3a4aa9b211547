/*
 * Writes the log lines for the SystemList templates, naming a system by its class without the
 * namespace.
 */
#include "lockstep/systems.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/log.h"

namespace fizzwick::lockstep::detail {
namespace {

std::string ShortName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; on failure it returns null and the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void LogMissingSystem(const std::type_info& system) {
    LogError("System '{}' not found, did you forget to add it to SystemSetup.CreateSystems ?", ShortName(system));
}

void LogSystemFailure(const std::type_info& system, const std::exception& error) {
    LogError("{} failed: {}", ShortName(system), error.what());
}

}  // namespace fizzwick::lockstep::detail
