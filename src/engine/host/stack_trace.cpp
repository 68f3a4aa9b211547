/*
 * Collects the return addresses on the stack and turns each into a line of text, with a readable
 * function name where the dynamic symbols have one.
 */
#include "engine/host/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <memory>

#include <fmt/format.h>

namespace fizzwick {
namespace {

// Frames beyond this depth are left out.
constexpr int kMostFrames = 64;

std::string Demangled(const char* symbol) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                           &std::free);
    // C names such as `main` are not mangled, so demangling fails and they are kept as they are.
    return status == 0 && name ? std::string(name.get()) : std::string(symbol);
}

std::string Describe(void* address) {
    Dl_info info{};
    // The address lies in no loaded module, so the bare number is all there is.
    if (dladdr(address, &info) == 0) return fmt::format("{}", address);
    if (info.dli_sname != nullptr) return Demangled(info.dli_sname);
    const char* module = info.dli_fname != nullptr ? info.dli_fname : "?";
    return fmt::format("{}+{:#x}", module,
                       reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
}

}  // namespace

std::string CurrentStackTrace(int skipFrames) {
    std::array<void*, kMostFrames> frames{};
    // With `skipFrames` at 1 the trace starts at frame 2. A negative count acts as 0, and one past
    // the end gives an empty text.
    const int count = backtrace(frames.data(), kMostFrames);
    std::string trace;
    // Frame 0 is this function.
    for (int i = 1 + std::max(skipFrames, 0); i < count; ++i) trace += fmt::format("  at {}\n", Describe(frames[i]));
    return trace;
}

}  // namespace fizzwick
