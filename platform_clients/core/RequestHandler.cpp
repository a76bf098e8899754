#include "platform_clients/core/RequestHandler.h"

#include <stdexcept>
#include <utility>

#include "engine/crypto/Uuid.h"

namespace platform_clients {

RequestHandler::RequestHandler(RequestContext& context, std::string typeName,
                               std::optional<std::string> requestType, std::mutex* statusGuard)
    : _context(context),
      _typeName(std::move(typeName)),
      _requestType(std::move(requestType)),
      _requestId(engine::Uuid::NewV4()),
      _statusGuard(statusGuard) {
    SetRequestStatus(RequestStatus::ReadyToSend);
}

RequestHandler::~RequestHandler() = default;

std::shared_ptr<ThriftServiceClient> RequestHandler::RequiredServiceClient() const {
    std::shared_ptr<ThriftServiceClient> client = _context.ServiceClient();
    if (client == nullptr) {
        throw std::runtime_error("The service client is missing");
    }
    return client;
}

void RequestHandler::SendRequest() {
    if (!BeginSend()) {
        return;
    }
    StartTimeout(TimeOutDuration());
    std::stop_source call;
    {
        std::lock_guard lock(_statusMutex);
        call = _call;
    }
    std::stop_callback onShutdown(_context.ShutdownToken(), [call]() mutable { call.request_stop(); });
    try {
        const RequestStatus answered = Perform(call.get_token());
        SetRequestStatus(answered);
        OnAnswered(answered);
    } catch (const BackendError& error) {
        SetRequestStatus(StatusForErrorCode(error.Code()));
        OnBackendError(error);
    } catch (const std::exception& error) {
        SetRequestStatus(RequestStatus::FailedUnknown);
        OnException(error.what());
    } catch (...) {
        SetRequestStatus(RequestStatus::FailedUnknown);
        OnException("unknown exception");
    }
    EndSend();
    OnRequestCompletedCallback(Status());
}

void RequestHandler::StartTimeout(std::chrono::milliseconds duration) {
    _timeOut.Reset();
    {
        std::unique_lock guard =
            _statusGuard != nullptr ? std::unique_lock(*_statusGuard) : std::unique_lock<std::mutex>();
        std::lock_guard lock(_statusMutex);
        _call = std::stop_source();
        SetRequestStatus(RequestStatus::WaitingForAnswer);
    }
    _timeOut.Start(_context.ClientWaits().TimeOutLength(duration),
                   [this](std::stop_token stop) { OnTimeOutFired(stop); });
}

void RequestHandler::OnTimeOutFired(std::stop_token stop) {
    std::lock_guard lock(_statusMutex);
    if (!stop.stop_requested() && _status.load() == RequestStatus::WaitingForAnswer) {
        SetRequestStatus(RequestStatus::FailedTimeOut);
    }
}

void RequestHandler::SetRequestStatus(RequestStatus status) {
    std::lock_guard lock(_statusMutex);
    const std::string at = std::to_string(_context.ServerTime().value);
    switch (status) {
        case RequestStatus::ReadyToSend:
            Log(_typeName + " is ready to be sent at: " + at);
            break;
        case RequestStatus::WaitingForAnswer:
            Log(_typeName + " is waiting for answer at: " + at);
            break;
        case RequestStatus::SuccessCompleted:
            Log(_typeName + " is completed successfully at: " + at);
            _timeOut.Stop();
            break;
        case RequestStatus::FailedTimeOut:
            Log(_typeName + " is timed out at: " + at);
            // Stored before the call is cancelled, so the failure the cancellation causes is the
            // last write.
            _status.store(status);
            CancelRequest();
            return;
        case RequestStatus::FailedInvalidData:
            Log(_typeName + " is failed with invalid data at: " + at);
            _timeOut.Stop();
            break;
        case RequestStatus::FailedUnknown:
            Log(_typeName + " is failed for unknown reason at: " + at);
            _timeOut.Stop();
            break;
        case RequestStatus::FailedSessionExpired:
            Log(_typeName + " is failed because session was expired: " + at);
            _timeOut.Stop();
            break;
    }
    _status.store(status);
}

void RequestHandler::CancelRequest() {
    std::lock_guard lock(_statusMutex);
    Log("Request Cancelled");
    ++_retryCount;
    _call.request_stop();
}

}  // namespace platform_clients
