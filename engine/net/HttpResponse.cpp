/*
 * Interprets a finished HTTP exchange: it names the error, decides whether the exchange counts as
 * a success and looks up headers. Error and status are judged together, since a 404 also arrives
 * with error None.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view ToString(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "None";
        case HttpError::InvalidRequest:
            return "InvalidRequest";
        case HttpError::ConnectFailed:
            return "ConnectFailed";
        case HttpError::Timeout:
            return "Timeout";
        case HttpError::Tls:
            return "Tls";
        case HttpError::Cancelled:
            return "Cancelled";
        case HttpError::TooLarge:
            return "TooLarge";
        case HttpError::BadResponse:
            return "BadResponse";
        case HttpError::Transport:
            return "Transport";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator is left out.
    return "Unknown";
}

bool HttpResponse::Succeeded() const {
    return error == HttpError::None && status >= 200 && status < 300;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto sameName = [name](const auto& header) {
        // The four-iterator std::equal also compares lengths, so "Content" does not match
        // "Content-Type". The casts matter because std::tolower on a negative char is undefined.
        return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    const auto found = std::find_if(headers.begin(), headers.end(), sameName);
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace engine
