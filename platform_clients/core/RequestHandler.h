#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "platform_clients/core/BackendError.h"
#include "platform_clients/core/RequestContext.h"
#include "platform_clients/core/RequestStatus.h"
#include "platform_clients/core/TimeoutWatch.h"

namespace platform_clients {

// One queued backend call. A worker calls SendRequest; the send guards the call with its
// time-out, turns the outcome into a final status, logs every change of status and ends with
// the kind's completion hook. A failed request may be sent again with the same object.
class RequestHandler {
public:
    static constexpr std::chrono::milliseconds DefaultTimeOut{30000};

    virtual ~RequestHandler();
    RequestHandler(const RequestHandler&) = delete;
    RequestHandler& operator=(const RequestHandler&) = delete;

    RequestStatus Status() const { return _status.load(); }
    const std::optional<std::string>& RequestType() const { return _requestType; }
    const std::string& RequestId() const { return _requestId; }
    int RetryCount() const { return _retryCount.load(); }

    // The request's text form in log lines.
    const std::string& TypeName() const { return _typeName; }

    void SendRequest();
    void SetRequestStatus(RequestStatus status);
    void CancelRequest();

protected:
    // statusGuard, when given, is held while the send switches to WaitingForAnswer, so whoever
    // changes the request while ReadyToSend under the same lock never meets a running send.
    RequestHandler(RequestContext& context, std::string typeName,
                   std::optional<std::string> requestType = std::nullopt, std::mutex* statusGuard = nullptr);

    RequestContext& Context() const { return _context; }
    void Log(const std::string& line) const { _context.Console().WriteLine(line); }
    // The client's service client; a send after Close fails as an unknown error.
    std::shared_ptr<ThriftServiceClient> RequiredServiceClient() const;

    // The kind's backend call with the call's stop token; returns the status for the answer.
    // Backend rejections come as BackendError; anything else thrown is a failure too.
    virtual RequestStatus Perform(std::stop_token call) = 0;
    // Runs once the answer's status is set, for lines that follow the status line.
    virtual void OnAnswered(RequestStatus /*status*/) {}
    virtual void OnRequestCompletedCallback(RequestStatus status) = 0;
    virtual std::chrono::milliseconds TimeOutDuration() const { return DefaultTimeOut; }
    // False skips the send entirely: no status change, no completion.
    virtual bool BeginSend() { return true; }
    virtual void EndSend() {}
    virtual void OnBackendError(const BackendError& /*error*/) {}
    virtual void OnException(const std::string& /*text*/) {}

private:
    void StartTimeout(std::chrono::milliseconds duration);
    void OnTimeOutFired(std::stop_token stop);

    RequestContext& _context;
    const std::string _typeName;
    const std::optional<std::string> _requestType;
    const std::string _requestId;
    std::mutex* _statusGuard;
    std::recursive_mutex _statusMutex;
    std::atomic<RequestStatus> _status{RequestStatus::ReadyToSend};
    std::atomic<int> _retryCount{0};
    std::stop_source _call;
    TimeoutWatch _timeOut;
};

}  // namespace platform_clients
