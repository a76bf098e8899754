#include "tests/peers/ScriptedReply.h"

#include <strings.h>

#include <algorithm>

namespace peers {

std::string RecordedRequest::Header(const std::string& name) const {
    const auto found = std::find_if(headers.begin(), headers.end(), [&name](const auto& header) {
        return strcasecmp(header.first.c_str(), name.c_str()) == 0;
    });
    return found == headers.end() ? std::string() : found->second;
}

bool RecordedRequest::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(), [&name](const auto& header) {
        return strcasecmp(header.first.c_str(), name.c_str()) == 0;
    });
}

}  // namespace peers
