#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/HttpClientSettings.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class MainThreadQueue;

// HTTP and HTTPS on one worker thread that drives every transfer at once. Each Send gets exactly
// one completion: the reply, a failure, or Cancelled. Destroying the client cancels what is still
// in flight and runs no further completion, including ones already handed to the executor.
class HttpClient final {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(HttpResponse)>;
    // Receives each completion on the worker thread and decides where it runs.
    using Executor = std::function<void(std::function<void()>)>;

    // Completions run on the main thread, from the queue's RunPending.
    explicit HttpClient(MainThreadQueue& queue, HttpClientSettings settings = {});
    // Completions go to the executor (for clients that own threads of their own).
    explicit HttpClient(Executor executor, HttpClientSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Runs completions directly on the worker thread; they must be short and must not destroy
    // the client. A completion that throws is logged and the client carries on.
    static Executor OnWorkerThread();

    RequestId Send(HttpRequest request, Completion completion);
    // True when the request was still in flight; its completion then carries Cancelled.
    bool Cancel(RequestId id);
    int InFlight() const;

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace engine
