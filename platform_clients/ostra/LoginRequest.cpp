/*
 * Writes the login request for the wire and gives it a text that shows only the session
 * properties.
 */
#include "platform_clients/ostra/LoginRequest.h"

#include "platform_clients/core/StructWriter.h"
#include "platform_clients/core/TextForm.h"

namespace OvoClient {

using apache::thrift::protocol::TProtocol;

// Field 5 is a nested struct: its presence is passed as a flag, and the callback lets the
// properties write themselves in place.
void LoginRequest::Write(TProtocol& protocol) const {
    platform_clients::StructWriter(protocol, "LoginRequest")
        .String(1, apiKey)
        .String(2, ovoUserID)
        .String(3, authToken)
        .String(4, deviceToken)
        .Struct(5, properties.HasValue(), [this](TProtocol& out) { properties.Value().Write(out); })
        .End();
}

std::string LoginRequest::ToString() const {
    return platform_clients::TextForm("LoginRequest")
        .Raw("Properties", properties.HasValue(), properties.HasValue() ? properties.Value().ToString() : "")
        .Text();
}

}  // namespace OvoClient
