#include "platform_clients/core/PlatformClient.h"

#include <algorithm>
#include <utility>

#include "engine/time/DeviceClock.h"
#include "platform_clients/core/HttpsRpcChannel.h"
#include "platform_clients/core/OpenTransportRequestHandler.h"
#include "platform_clients/core/TimeText.h"

namespace platform_clients {

PlatformClient::PlatformClient(PlatformClientSettings settings, PlatformConsole& console, Waits& waits,
                               std::string openTransportTypeName)
    : _settings(std::move(settings)),
      _console(console),
      _waits(waits),
      _openTransportTypeName(std::move(openTransportTypeName)) {}

PlatformClient::~PlatformClient() {
    Shutdown();
}

void PlatformClient::Shutdown() {
    std::jthread mainWorker;
    std::jthread queueWorker;
    {
        std::lock_guard lock(_workersMutex);
        _shuttingDown = true;
        _shutdown.request_stop();
        mainWorker = std::move(_mainWorker);
    }
    // The main worker may start the request worker until it has ended, so it is joined first.
    if (mainWorker.joinable()) {
        mainWorker.request_stop();
        mainWorker.join();
    }
    {
        std::lock_guard lock(_workersMutex);
        queueWorker = std::move(_queueWorker);
    }
    if (queueWorker.joinable()) {
        queueWorker.request_stop();
        queueWorker.join();
    }
}

void PlatformClient::InitializeWorkers(bool debugMode, const std::string& url, bool debugReport) {
    if (_initialized.load()) {
        return;
    }
    // What a send uses is in place before the worker starts: a request queued before Initialize is
    // sent at once.
    {
        std::lock_guard lock(_clientMutex);
        if (_serviceClient == nullptr) {
            HttpsRpcChannelSettings channel;
            channel.url = url;
            channel.caFile = _settings.caFile;
            channel.maxReplyBytes = _settings.maxReplyBytes;
            channel.debugReport = debugReport;
            _serviceClient = std::make_shared<ThriftServiceClient>(
                std::make_shared<HttpsRpcChannel>(std::move(channel), _console), _settings.maxReplyBytes);
        }
    }
    _debugMode.store(debugMode);
    std::lock_guard lock(_workersMutex);
    if (!_shuttingDown && !_mainRunning.load()) {
        if (_mainWorker.joinable()) {
            _mainWorker.join();
        }
        // The error belongs to the worker that ended; the new one has none yet.
        _mainWorkerError.clear();
        _mainRunning.store(true);
        _mainWorker = std::jthread([this](std::stop_token stop) { MainLoop(stop); });
    }
}

void PlatformClient::OpenTransport() {
    const bool queued = _mainRequestQueue.EnqueueUnlessQueued(typeid(OpenTransportRequestHandler), [this] {
        return std::make_shared<OpenTransportRequestHandler>(*this, _openTransportTypeName);
    });
    // A request already waiting was reported when it was queued.
    if (!queued) {
        return;
    }
    if (!_mainRunning.load()) {
        std::string error;
        {
            std::lock_guard lock(_workersMutex);
            error = _mainWorkerError;
        }
        Log("[MAIN LOOP] Main Loop is not processing. (Open Transport)\n Exception: " + error);
    }
}

void PlatformClient::Close() {
    {
        std::lock_guard lock(_workersMutex);
        _queueWorker.request_stop();
        _mainWorker.request_stop();
    }
    // Dropped outside the lock; a send still running keeps its own reference until it ends.
    std::shared_ptr<ThriftServiceClient> dropped;
    {
        std::lock_guard lock(_clientMutex);
        dropped = std::move(_serviceClient);
    }
    dropped.reset();
    Log("Client is disconnected");
}

engine::UnixMilliseconds PlatformClient::ServerTime() const {
    return {engine::DeviceClock::Current().UtcNowMilliseconds().value - _deltaTimeWithServerMs.load()};
}

std::optional<int> PlatformClient::CurrentEventQueueTimeout() const {
    const int seconds = _currentEventQueueTimeout.load();
    return seconds < 0 ? std::nullopt : std::optional<int>(seconds);
}

std::shared_ptr<ThriftServiceClient> PlatformClient::ServiceClient() const {
    std::lock_guard lock(_clientMutex);
    return _serviceClient;
}

void PlatformClient::OnOpenTransportCompleted(bool success) {
    OpenTransportCompletedEvent.Invoke(success);
}

void PlatformClient::CompleteLogin(RequestStatus status, std::optional<std::int64_t> serverTimeMs) {
    if (status != RequestStatus::SuccessCompleted) {
        Log("Logged In Failed");
        LoginFailedEvent.Invoke(status);
        return;
    }
    _loggedIn.store(true);
    Log("Logged In Completed");
    LoginSuccessfulEvent.Invoke();
    StartQueueExecutorIfIdle();
    // A reply without a server time keeps the offset: read as a number it would be the epoch,
    // and every time stamp after it would fall in 1970.
    if (!serverTimeMs.has_value()) {
        Log("Server Time: not in the login reply; Delta Time stays " +
            TimeSpanText(_deltaTimeWithServerMs.load()));
        return;
    }
    const std::int64_t delta = engine::DeviceClock::Current().UtcNowMilliseconds().value - *serverTimeMs;
    _deltaTimeWithServerMs.store(delta);
    Log("Server Time: " + LongDateTimeText(*serverTimeMs));
    Log("Delta Time: " + TimeSpanText(delta));
}

void PlatformClient::StartQueueExecutorIfIdle() {
    std::lock_guard lock(_workersMutex);
    if (_shuttingDown || _queueRunning.load()) {
        return;
    }
    if (_queueWorker.joinable()) {
        _queueWorker.join();
    }
    _queueRunning.store(true);
    _queueWorker = std::jthread([this](std::stop_token stop) { QueueExecutor(stop); });
    Log("Queue Execution Started.");
}

void PlatformClient::RaiseOutcome(RequestHandler& handler) {
    const RequestStatus status = handler.Status();
    if (IsFailure(status)) {
        RequestFailedEvent.Invoke(handler);
    } else if (status == RequestStatus::SuccessCompleted) {
        RequestSucceededEvent.Invoke(handler);
    }
}

void PlatformClient::MainLoop(std::stop_token stop) {
    try {
        while (!stop.stop_requested()) {
            const std::shared_ptr<RequestHandler> head = _mainRequestQueue.Front();
            if (head == nullptr) {
                _waits.WaitFor(PollInterval, stop);
                continue;
            }
            head->SendRequest();
            RaiseOutcome(*head);
            // The main queue never retries: the request leaves whatever its status.
            _mainRequestQueue.Dequeue(*head);
            _waits.WaitFor(PollInterval, stop);
        }
    } catch (const std::exception& error) {
        std::lock_guard lock(_workersMutex);
        _mainWorkerError = error.what();
        _mainRunning.store(false);
        return;
    }
    Log("Main Loop Canceled!");
    Log("Main Loop Halted!");
    // The end is one step under the lock that Initialize starts a worker under: whoever sees the
    // worker ended finds the client idle, so an Initialize from then on starts everything anew.
    std::lock_guard lock(_workersMutex);
    _initialized.store(false);
    _loggedIn.store(false);
    _mainRunning.store(false);
}

void PlatformClient::QueueExecutor(std::stop_token stop) {
    // 1, 2, 4, 8, then 16 seconds from the fifth failure in a row on.
    constexpr int maxBackOffDoublings = 4;
    bool backOffArmed = false;
    try {
        while (true) {
            _waits.WaitFor(PollInterval, stop);
            if (stop.stop_requested()) {
                break;
            }
            if (!_loggedIn.load() || _requestQueue.Count() == 0) {
                continue;
            }
            const int attempts = _failedQueueExecutionAttempts.load();
            if (backOffArmed && attempts >= 1) {
                const int seconds = 1 << std::min(attempts - 1, maxBackOffDoublings);
                _currentEventQueueTimeout.store(seconds);
                _waits.WaitFor(std::chrono::seconds(seconds), stop);
                _currentEventQueueTimeout.store(-1);
                backOffArmed = false;
                if (stop.stop_requested()) {
                    break;
                }
            }
            const std::shared_ptr<RequestHandler> head = _requestQueue.Front();
            if (head == nullptr) {
                continue;
            }
            switch (head->Status()) {
                case RequestStatus::ReadyToSend:
                    head->SendRequest();
                    break;
                case RequestStatus::WaitingForAnswer:
                    break;
                case RequestStatus::SuccessCompleted:
                    _failedQueueExecutionAttempts.store(0);
                    Log("Request Completed Successfully");
                    _requestQueue.Dequeue(*head);
                    RaiseQueued(RequestSucceededEvent, *head);
                    break;
                case RequestStatus::FailedTimeOut:
                    Log("Request Time out");
                    RaiseQueued(RequestFailedEvent, *head);
                    head->SetRequestStatus(RequestStatus::ReadyToSend);
                    break;
                case RequestStatus::FailedInvalidData:
                    Log("Request Failed Due To Invalid Data");
                    _requestQueue.Dequeue(*head);
                    RaiseQueued(RequestFailedEvent, *head);
                    break;
                case RequestStatus::FailedUnknown:
                    Log("Request Failed Due To Unknown Error");
                    ++_failedQueueExecutionAttempts;
                    backOffArmed = true;
                    RaiseQueued(RequestFailedEvent, *head);
                    head->SetRequestStatus(RequestStatus::ReadyToSend);
                    break;
                case RequestStatus::FailedSessionExpired:
                    Log("Request Failed Due To Expired Session");
                    ++_failedQueueExecutionAttempts;
                    backOffArmed = true;
                    // Logged out before the event: a listener sees it so, and a login it starts at
                    // once is not undone by a late logout.
                    _loggedIn.store(false);
                    RaiseQueued(RequestFailedEvent, *head);
                    head->SetRequestStatus(RequestStatus::ReadyToSend);
                    break;
            }
        }
    } catch (const std::exception& error) {
        // The next successful login starts a new worker.
        Log("[QUEUE] Queue Execution Ended.\n Exception: " + std::string(error.what()));
    }
    _queueRunning.store(false);
}

void PlatformClient::RaiseQueued(engine::ConcurrentEvent<RequestHandler&>& event, RequestHandler& request) {
    // A listener's failure is its own: the queue goes on with the next request.
    try {
        event.Invoke(request);
    } catch (const std::exception& error) {
        Log("[QUEUE] A listener of " + request.TypeName() + " failed: " + error.what());
    } catch (...) {
        Log("[QUEUE] A listener of " + request.TypeName() + " failed");
    }
}

}  // namespace platform_clients
