#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run when a promise of the decoder is broken, naming the promise and its line, so that
// a crash the fuzzer saves says at once which check it broke.
[[noreturn]] inline void fuzzRequireFailed(const char* file, int line, const char* condition)
{
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_REQUIRE(condition)                                                                    \
    ((condition) ? static_cast<void>(0) : fuzzRequireFailed(__FILE__, __LINE__, #condition))
