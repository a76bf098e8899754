#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/event/ConcurrentEvent.h"
#include "engine/time/UnixTime.h"
#include "platform_clients/core/PlatformClientSettings.h"
#include "platform_clients/core/PlatformConsole.h"
#include "platform_clients/core/RequestContext.h"
#include "platform_clients/core/RequestHandler.h"
#include "platform_clients/core/RequestQueue.h"
#include "platform_clients/core/ThriftServiceClient.h"
#include "platform_clients/core/Waits.h"

namespace platform_clients {

// What both platform clients share: the main queue of one-off requests and its worker, the
// request queue with its retrying worker and back-off, the login state, the server-aligned
// clock and the common events. Events are raised on the worker threads, never with a queue
// lock held.
class PlatformClient : public RequestContext {
public:
    static constexpr std::chrono::milliseconds PollInterval{100};

    ~PlatformClient() override;
    PlatformClient(const PlatformClient&) = delete;
    PlatformClient& operator=(const PlatformClient&) = delete;

    engine::ConcurrentEvent<RequestHandler&> RequestFailedEvent;
    engine::ConcurrentEvent<RequestHandler&> RequestSucceededEvent;
    engine::ConcurrentEvent<> LoginSuccessfulEvent;
    engine::ConcurrentEvent<RequestStatus> LoginFailedEvent;
    engine::ConcurrentEvent<bool> OpenTransportCompletedEvent;

    // Queues one open-transport request unless one is already queued; one queued while no main
    // worker runs is also logged as not processed, with the ended worker's error.
    void OpenTransport();
    // Stops both workers and drops the service client; queues, flags and clock stay.
    void Close();

    bool Initialized() const { return _initialized.load(); }
    bool LoggedIn() const { return _loggedIn.load(); }
    // Device UTC time corrected by the offset measured at the last successful login.
    engine::UnixMilliseconds ServerTime() const override;
    // The back-off being waited, in whole seconds; none outside a wait.
    std::optional<int> CurrentEventQueueTimeout() const;
    int FailedQueueExecutionAttempts() const { return _failedQueueExecutionAttempts.load(); }
    // The lock of the request queue (analytics batches switch to sending under it).
    std::mutex& RequestQueueMutex() const { return _requestQueue.Mutex(); }
    std::size_t MainQueueCount() const { return _mainRequestQueue.Count(); }
    std::size_t RequestQueueCount() const { return _requestQueue.Count(); }
    bool MainWorkerRunning() const { return _mainRunning.load(); }
    bool QueueWorkerRunning() const { return _queueRunning.load(); }

    // RequestContext
    PlatformConsole& Console() const override { return _console; }
    Waits& ClientWaits() const override { return _waits; }
    std::stop_token ShutdownToken() const override { return _shutdown.get_token(); }
    std::shared_ptr<ThriftServiceClient> ServiceClient() const override;

    // Completion entry points of the requests, on the worker that finished the send.
    void OnOpenTransportCompleted(bool success);
    void SetInitialized(bool initialized) { _initialized.store(initialized); }
    // The login outcome: the flag, the events, the request worker, then the clock offset.
    void CompleteLogin(RequestStatus status, std::optional<std::int64_t> serverTimeMs);
    // The login guard: false while another login send runs.
    bool TryBeginLogin() { return !_waitingForLogin.exchange(true); }
    void EndLogin() { _waitingForLogin.store(false); }

protected:
    // openTransportTypeName: the open-transport request's text form in this client's lines.
    PlatformClient(PlatformClientSettings settings, PlatformConsole& console, Waits& waits,
                   std::string openTransportTypeName);

    // Nothing once initialised. Otherwise starts the main worker when none runs and builds the
    // service client for url when there is none; debugReport reports failed HTTP statuses.
    void InitializeWorkers(bool debugMode, const std::string& url, bool debugReport);
    // Ends the destruction: stops the workers, cuts the calls in flight short and joins.
    void Shutdown();

    const PlatformClientSettings& Settings() const { return _settings; }
    RequestQueue& MainRequestQueue() { return _mainRequestQueue; }
    RequestQueue& RequestQueueOfRequests() { return _requestQueue; }
    bool DebugMode() const { return _debugMode.load(); }

private:
    void MainLoop(std::stop_token stop);
    void QueueExecutor(std::stop_token stop);
    void StartQueueExecutorIfIdle();
    void RaiseOutcome(RequestHandler& handler);
    void RaiseQueued(engine::ConcurrentEvent<RequestHandler&>& event, RequestHandler& request);
    void Log(const std::string& line) const { _console.WriteLine(line); }

    const PlatformClientSettings _settings;
    PlatformConsole& _console;
    Waits& _waits;
    const std::string _openTransportTypeName;

    std::atomic<bool> _initialized{false};
    std::atomic<bool> _debugMode{false};
    std::atomic<bool> _loggedIn{false};
    std::atomic<bool> _waitingForLogin{false};
    std::atomic<int> _failedQueueExecutionAttempts{0};
    std::atomic<int> _currentEventQueueTimeout{-1};
    std::atomic<std::int64_t> _deltaTimeWithServerMs{0};

    RequestQueue _mainRequestQueue;
    RequestQueue _requestQueue;

    mutable std::mutex _clientMutex;
    std::shared_ptr<ThriftServiceClient> _serviceClient;

    std::mutex _workersMutex;
    bool _shuttingDown = false;
    std::jthread _mainWorker;
    std::jthread _queueWorker;
    std::atomic<bool> _mainRunning{false};
    std::atomic<bool> _queueRunning{false};
    std::string _mainWorkerError;
    std::stop_source _shutdown;
};

}  // namespace platform_clients
