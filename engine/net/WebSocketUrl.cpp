/*
 * Splits a WebSocket address into scheme, host, port and request target, and rebuilds a Host
 * header or a loggable address from those parts. Parse works from left to right, cutting off the
 * scheme, then the authority up to the first '/', '?' or '#', then the target. Input it rejects
 * yields an empty optional, so a caller gets no half-filled value.
 */
#include "engine/net/WebSocketUrl.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url) {
    WebSocketUrl parsed;
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    std::string scheme(url.substr(0, schemeEnd));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "wss") {
        parsed.secure = true;
    } else if (scheme != "ws") {
        return std::nullopt;
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = rest.substr(authorityEnd);
    // The fragment stays on the client: "/a?x=1#top" is requested as "/a?x=1".
    target = target.substr(0, std::min(target.find('#'), target.size()));
    if (authority.empty() || authority.find('@') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view host = authority;
    std::string_view port;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        // The brackets are dropped here and put back by HostHeader: "[::1]:9000" gives host "::1"
        // and port "9000".
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return std::nullopt;
            }
            port = after.substr(1);
        }
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty() || (!port.empty() && !std::all_of(port.begin(), port.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        }))) {
        return std::nullopt;
    }
    parsed.host = std::string(host);
    parsed.port = port.empty() ? (parsed.secure ? "443" : "80") : std::string(port);
    parsed.target = target.empty()          ? "/"
                    : target.front() == '?' ? "/" + std::string(target)
                                            : std::string(target);
    return parsed;
}

std::string WebSocketUrl::HostHeader() const {
    // A colon in the host is taken as an IPv6 literal, which needs its brackets to keep the port
    // apart.
    const bool ipv6 = host.find(':') != std::string::npos;
    const std::string name = ipv6 ? "[" + host + "]" : host;
    const bool defaultPort = port == (secure ? "443" : "80");
    return defaultPort ? name : name + ":" + port;
}

std::string WebSocketUrl::Describe() const {
    return std::string(secure ? "wss://" : "ws://") + HostHeader() +
           target.substr(0, std::min(target.find('?'), target.size()));
}

}  // namespace engine
