#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace fizzwick {

/// Runs a program's whole body and reports on standard error what escapes it, as "PROGRAM: what", failing then. For
/// `main`, where the log, the options or their parser's own report may fail before or after the real work.
template <typename Body>
int RunReportingEscapes(const char* program, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unknown error\n", program);
    }
    return EXIT_FAILURE;
}

}  // namespace fizzwick
