#pragma once

#include <string>
#include <string_view>

namespace engine {

// OpenSSL's error queue as one readable text, emptying the queue so that a later failure does
// not report an old reason.
std::string TakeOpenSslErrors();

// For calls that fail only when the library itself is broken (out of memory, no random source):
// logs the reason and stops, since no caller could go on sensibly.
[[noreturn]] void FatalOpenSslFailure(std::string_view what);

}  // namespace engine
