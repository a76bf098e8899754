#include "platform_clients/core/OpenTransportRequestHandler.h"

#include "platform_clients/core/PlatformClient.h"
#include "platform_clients/core/TextForm.h"

namespace platform_clients {

OpenTransportRequestHandler::OpenTransportRequestHandler(PlatformClient& client, std::string typeName)
    : RequestHandler(client, std::move(typeName)), _client(client) {}

RequestStatus OpenTransportRequestHandler::Perform(std::stop_token call) {
    const auto serviceClient = RequiredServiceClient();
    serviceClient->OpenTransport(call);
    Log("Open Transport Request Success");
    return RequestStatus::SuccessCompleted;
}

void OpenTransportRequestHandler::OnException(const std::string& text) {
    Log("Open Transport Request Failed. Exception:" + text);
}

void OpenTransportRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    const bool success = status == RequestStatus::SuccessCompleted;
    if (success) {
        Log("Platform Core Initialized");
        _client.SetInitialized(true);
    } else {
        Log("Platform Core Initialization failed.");
    }
    Log("OnRequestCompletedCallback is called with " + BoolText(success));
    _client.OnOpenTransportCompleted(success);
}

}  // namespace platform_clients
