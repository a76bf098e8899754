/*
 * Runs a login for either service: the steps and the order of log lines are shared, while the call
 * and the texts come from Kind. BeginSend claims the client's single login slot and EndSend gives
 * it back. Perform keeps the server time of the reply, which the completion callback then passes
 * to the client with the final status.
 */
#include "platform_clients/core/LoginRequestHandler.h"

#include <utility>

#include "platform_clients/core/PlatformClient.h"
#include "platform_clients/core/TextForm.h"

namespace platform_clients {

LoginRequestHandler::LoginRequestHandler(PlatformClient& client, Kind kind)
    : RequestHandler(client, kind.typeName), _client(client), _kind(std::move(kind)) {}

bool LoginRequestHandler::BeginSend() {
    if (!_client.TryBeginLogin()) {
        Log("[LOGIN] Another login attempt in progress, skipping.");
        return false;
    }
    Log("[LOGIN] Attempting Login.");
    return true;
}

void LoginRequestHandler::EndSend() {
    _client.EndLogin();
}

RequestStatus LoginRequestHandler::Perform(std::stop_token call) {
    // Cleared first because the login call may throw; the completion would otherwise report the
    // server time of an earlier attempt.
    _serverTimeMs.reset();
    const Answer answer = _kind.logIn(*RequiredServiceClient(), call);
    _serverTimeMs = answer.serverTimeMs;
    Log(_kind.succeededLine + BoolText(answer.newUser));
    return RequestStatus::SuccessCompleted;
}

void LoginRequestHandler::OnBackendError(const BackendError& error) {
    Log(_kind.backendErrorLine + error.Text());
}

void LoginRequestHandler::OnException(const std::string& text) {
    Log("[LOGIN] Login Failed with unknown error. Exception: " + text);
}

void LoginRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    _client.CompleteLogin(status, _serverTimeMs);
}

}  // namespace platform_clients
