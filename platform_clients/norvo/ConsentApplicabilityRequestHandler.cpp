#include "platform_clients/norvo/ConsentApplicabilityRequestHandler.h"

#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {

using platform_clients::RequestStatus;

ConsentApplicabilityRequestHandler::ConsentApplicabilityRequestHandler(NorvoPlatformClient& client)
    : RequestHandler(client, "ConsentApplicabilityRequestHandler"), _client(client) {}

RequestStatus ConsentApplicabilityRequestHandler::Perform(std::stop_token call) {
    const auto serviceClient = RequiredServiceClient();
    _answer = HadrelClient::HadrelService(*serviceClient).isConsentNeeded(call);
    return RequestStatus::SuccessCompleted;
}

void ConsentApplicabilityRequestHandler::OnBackendError(const platform_clients::BackendError& error) {
    Log("Consent Applicability Request Failed with " + error.Text());
}

void ConsentApplicabilityRequestHandler::OnException(const std::string& text) {
    Log("Consent Applicability Request Failed. Exception: " + text);
}

void ConsentApplicabilityRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    // Without an answer consent counts as not needed.
    _client.ConsentApplicabilityReceivedEvent.Invoke(status,
                                                     status == RequestStatus::SuccessCompleted && _answer);
}

}  // namespace norvo
