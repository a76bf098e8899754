/*
 * Drains OpenSSL's per-thread error queue into one text, and logs that text before aborting on
 * fatal failures.
 */
#include "engine/crypto/OpenSslFailure.h"

#include <openssl/err.h>

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

std::string TakeOpenSslErrors() {
    std::string text;
    // ERR_get_error removes the oldest entry and returns 0 once the queue is empty, which ends the
    // loop.
    while (unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        if (!text.empty()) {
            text += "; ";
        }
        text += buffer;
    }
    return text.empty() ? "no OpenSSL reason" : text;
}

void FatalOpenSslFailure(std::string_view what) {
    Log::Error(std::string(what) + " failed: " + TakeOpenSslErrors());
    std::abort();
}

}  // namespace engine
