#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// A broken invariant is a crash to libFuzzer: it keeps the input that broke it and stops.
[[noreturn]] inline void Broken(const char* condition, const std::string& detail, const char* file,
                                int line) {
    std::fprintf(stderr, "\n%s:%d: invariant broken: %s\n%s\n", file, line, condition, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                 \
    do {                                                              \
        if (!(condition)) {                                           \
            ::fuzz::Broken(#condition, (detail), __FILE__, __LINE__); \
        }                                                             \
    } while (false)
