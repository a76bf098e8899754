/*
 * Sends one login and passes its outcome to the client. BeginSend claims the client's single login
 * slot and EndSend frees it; between them Perform makes the call, stores the response and reports
 * success. The client gets the final status through the completion callback.
 */
#include "platform_clients/ostra/LoginRequestHandler.h"

#include <stdexcept>

#include "platform_clients/core/TextForm.h"
#include "platform_clients/ostra/OstraPlatformClient.h"

namespace ostra {

using platform_clients::RequestStatus;

LoginRequestHandler::LoginRequestHandler(OstraPlatformClient& client, OvoClient::LoginRequest request)
    : RequestHandler(client, "Ostra.Platform.RequestHandlers.LoginRequestHandler"),
      _client(client),
      _request(std::move(request)) {}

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
    const auto serviceClient = Context().ServiceClient();
    if (serviceClient == nullptr) {
        throw std::runtime_error("The service client is missing");
    }
    OvoClient::LoginResponse response = OvoClient::OvoService(*serviceClient).login(_request, call);
    // A response without the newUser field counts as not new, whatever the member holds.
    Log("[LOGIN] Login succeeded. New user: " +
        platform_clients::BoolText(response.__isset.newUser && response.newUser));
    // Comes last because the move empties the response that the line above still reads. If login
    // throws, nothing is stored and the earlier response stays.
    _client.SetLoginResponse(std::move(response));
    return RequestStatus::SuccessCompleted;
}

void LoginRequestHandler::OnBackendError(const platform_clients::BackendError& error) {
    Log("[LOGIN] Login Failed with LanterixError: " + error.Text());
}

void LoginRequestHandler::OnException(const std::string& text) {
    Log("[LOGIN] Login Failed with unknown error. Exception: " + text);
}

void LoginRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    _client.OnLoginRequestCompleted(status);
}

}  // namespace ostra
