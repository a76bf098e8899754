#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform_clients/core/RequestHandler.h"
#include "platform_clients/core/ThriftServiceClient.h"

namespace platform_clients {

class PlatformClient;

// The login of either client. Only one login send runs at a time per client; a login that meets
// a running one is skipped and dropped without any event. The outcome goes to the client's login
// completion.
class LoginRequestHandler final : public RequestHandler {
public:
    // What the client's lines need of a successful reply.
    struct Answer {
        bool newUser = false;
        std::optional<std::int64_t> serverTimeMs;
    };

    // The client's own parts of a login.
    struct Kind {
        // The text form of the request in its status lines.
        std::string typeName;
        // Logged before "True"/"False" for whether the user is new.
        std::string succeededLine;
        // Logged before the text form of the service's error.
        std::string backendErrorLine;
        // The login call with the stored request; keeps the reply as the client's login response.
        std::function<Answer(ThriftServiceClient&, std::stop_token)> logIn;
    };

    LoginRequestHandler(PlatformClient& client, Kind kind);

    // The answer of either service's login reply.
    template <class Response>
    static Answer AnswerOf(const Response& response) {
        return {
            .newUser = response.__isset.newUser && response.newUser,
            .serverTimeMs = response.__isset.serverTime ? std::optional(response.serverTime) : std::nullopt};
    }

protected:
    RequestStatus Perform(std::stop_token call) override;
    void OnRequestCompletedCallback(RequestStatus status) override;
    bool BeginSend() override;
    void EndSend() override;
    void OnBackendError(const BackendError& error) override;
    void OnException(const std::string& text) override;

private:
    PlatformClient& _client;
    const Kind _kind;
    std::optional<std::int64_t> _serverTimeMs;
};

}  // namespace platform_clients
