#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Why a request got no usable reply. A reply with any status (404, 500, ...) is error None.
enum class HttpError {
    None,
    InvalidRequest,  // unusable URL or scheme
    ConnectFailed,   // name lookup or TCP connection failed
    Timeout,         // connect or total time-out
    Tls,             // handshake failed, unknown CA, wrong host name
    Cancelled,
    TooLarge,     // body over the cap
    BadResponse,  // not HTTP, truncated, bad encoding, connection closed mid-reply
    Transport,    // any other transport failure
};

std::string_view ToString(HttpError error);

struct HttpResponse {
    HttpError error = HttpError::None;
    // Human-readable reason when error is not None.
    std::string errorMessage{};
    int status = 0;
    // Headers of the final reply, in arrival order.
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};

    // A reply arrived with a 2xx status.
    bool Succeeded() const;
    // First header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace engine
