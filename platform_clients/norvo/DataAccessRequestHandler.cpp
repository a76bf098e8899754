#include "platform_clients/norvo/DataAccessRequestHandler.h"

#include "platform_clients/norvo/NorvoPlatformClient.h"

namespace norvo {

using platform_clients::RequestStatus;

namespace {

std::string TypeNameOf(DataAccessRequestHandler::Kind kind) {
    return kind == DataAccessRequestHandler::Kind::Download ? "DataDownloadRequestHandler"
                                                            : "DataRemovalRequestHandler";
}

}  // namespace

DataAccessRequestHandler::DataAccessRequestHandler(NorvoPlatformClient& client, Kind kind,
                                                   std::optional<std::string> sessionId,
                                                   HadrelClient::DataAccessInput input)
    : RequestHandler(client, TypeNameOf(kind)),
      _client(client),
      _kind(kind),
      _sessionId(std::move(sessionId)),
      _input(std::move(input)) {}

RequestStatus DataAccessRequestHandler::Perform(std::stop_token call) {
    if (!_sessionId.has_value()) {
        Log(TypeName() + " needs a logged-in session; nothing was sent.");
        return RequestStatus::FailedSessionExpired;
    }
    const auto serviceClient = RequiredServiceClient();
    HadrelClient::HadrelService service(*serviceClient);
    const HadrelClient::DataAccessResponse response =
        _kind == Kind::Download ? service.dataDownloadRequest(_sessionId, _input, call)
                                : service.dataRemovalRequest(_sessionId, _input, call);
    return response.__isset.ok && response.ok ? RequestStatus::SuccessCompleted
                                              : RequestStatus::FailedUnknown;
}

void DataAccessRequestHandler::OnBackendError(const platform_clients::BackendError& error) {
    Log(TypeName() + " Failed with " + error.Text());
}

void DataAccessRequestHandler::OnException(const std::string& text) {
    Log(TypeName() + " Failed. Exception: " + text);
}

void DataAccessRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    const bool success = status == RequestStatus::SuccessCompleted;
    if (_kind == Kind::Download) {
        _client.DataDownloadRequestCompleted.Invoke(success);
    } else {
        _client.DataRemovalRequestCompleted.Invoke(success);
    }
}

}  // namespace norvo
