/*
 * Sends one publisher login through the client's shared service client and hands the reply to that
 * client. BeginSend claims the client's login slot and EndSend gives it back, so a handler whose
 * claim fails makes no call. Failures end in a log line here, while the final status goes to the
 * client.
 */
#include "platform_clients/norvo/LoginRequestHandler.h"

#include <stdexcept>

#include "platform_clients/core/TextForm.h"
#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {

using platform_clients::RequestStatus;

LoginRequestHandler::LoginRequestHandler(NorvoPlatformClient& client, HadrelClient::LoginRequest request)
    : RequestHandler(client, "LoginRequestHandler"), _client(client), _request(std::move(request)) {}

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
    HadrelClient::LoginResponse response = HadrelClient::HadrelService(*serviceClient).login(_request, call);
    // newUser counts only when the reply carried it; an absent field reads as false.
    Log("[LOGIN] Login succeeded, new user: " +
        platform_clients::BoolText(response.__isset.newUser && response.newUser));
    // The reply is given away here, so the log line above has to read it first.
    _client.SetLoginResponse(std::move(response));
    return RequestStatus::SuccessCompleted;
}

void LoginRequestHandler::OnBackendError(const platform_clients::BackendError& error) {
    Log("[LOGIN] Login Failed with HadrelError: " + error.Text());
}

void LoginRequestHandler::OnException(const std::string& text) {
    Log("[LOGIN] Login Failed with unknown error. Exception: " + text);
}

void LoginRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    _client.OnLoginRequestCompleted(status);
}

}  // namespace norvo
