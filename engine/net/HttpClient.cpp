/*
 * Runs HTTP transfers on a worker thread around one libcurl multi handle. Send and Cancel only
 * record work under a mutex and wake the worker, which starts, aborts, drives and collects
 * transfers in a loop. Outcomes pass through Complete, which settles a race with Cancel, updates
 * the in-flight set and hands the completion to the executor. The mutex guards the submission,
 * in-flight and cancelled collections; the transfer maps belong to the worker alone.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/net/CurlTransfer.h"

namespace engine {
namespace {

// curl_global_init is to run once per process, while several clients may be built on different
// threads; call_once makes the later ones wait until it is done.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

class HttpClient::Worker final {
public:
    Worker(Executor executor, HttpClientSettings settings)
        : _executor(std::move(executor)),
          _settings(std::move(settings)),
          _alive(std::make_shared<std::atomic<bool>>(true)) {
        InitialiseCurlOnce();
        _multi = curl_multi_init();
        curl_multi_setopt(_multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, _settings.maxConnections);
        _thread = std::thread([this] { Run(); });
    }

    // Order matters: clearing _alive first turns completions already handed to the executor into
    // no-ops, the wakeup cuts the poll short, and the multi handle is freed only after the join,
    // since the worker uses it until then.
    ~Worker() {
        _alive->store(false);
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        curl_multi_wakeup(_multi);
        _thread.join();
        curl_multi_cleanup(_multi);
    }

    // Ids count up from 1. The id enters _inFlight under the same lock as the queue entry, so the
    // worker cannot complete a request before it is counted.
    RequestId Submit(HttpRequest request, Completion completion) {
        std::lock_guard lock(_mutex);
        const RequestId id = ++_lastId;
        _submitted.push_back({id, std::move(request), std::move(completion)});
        _inFlight.insert(id);
        curl_multi_wakeup(_multi);
        return id;
    }

    // Only marks the id; the worker does the abort. True comes back once per request: a second
    // call finds the id in _cancelled, and a call after completion finds it gone from _inFlight.
    bool Cancel(RequestId id) {
        std::lock_guard lock(_mutex);
        if (_inFlight.count(id) == 0 || _cancelled.count(id) != 0) {
            return false;
        }
        _cancelled.insert(id);
        curl_multi_wakeup(_multi);
        return true;
    }

    int InFlight() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_inFlight.size());
    }

private:
    struct Submission {
        RequestId id;
        HttpRequest request;
        Completion completion;
    };
    struct Active {
        std::unique_ptr<CurlTransfer> transfer;
        Completion completion;
    };

    void Run() {
        while (true) {
            std::vector<Submission> submitted;
            std::vector<RequestId> cancelled;
            {
                std::lock_guard lock(_mutex);
                if (_stopping) {
                    break;
                }
                submitted.swap(_submitted);
                for (const RequestId id : _cancelled) {
                    if (_active.count(id) != 0 ||
                        std::any_of(submitted.begin(), submitted.end(),
                                    [id](const Submission& s) { return s.id == id; })) {
                        cancelled.push_back(id);
                    }
                }
            }
            for (auto& submission : submitted) {
                Start(std::move(submission));
            }
            // Aborts follow starts so that a request submitted and cancelled before the same pass
            // is already in _active when Abort looks for it.
            for (const RequestId id : cancelled) {
                Abort(id);
            }
            int running = 0;
            curl_multi_perform(_multi, &running);
            CollectFinished();
            // Waits for socket activity, a libcurl timer or a wakeup, one second at most. A wakeup
            // sent before the poll begins still makes it return at once, so new work is not left
            // waiting.
            curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers still running at shutdown get no completion; their handles leave the multi
        // handle before the transfers are destroyed.
        for (auto& [id, active] : _active) {
            curl_multi_remove_handle(_multi, active.transfer->Handle());
        }
        _active.clear();
    }

    // Whatever goes wrong here is this request's failure alone: the worker goes on.
    void Start(Submission submission) {
        try {
            auto transfer = std::make_unique<CurlTransfer>(std::move(submission.request), _settings);
            if (transfer->Invalid()) {
                HttpResponse response;
                response.error = HttpError::InvalidRequest;
                response.errorMessage = transfer->InvalidReason();
                Complete(submission.id, transfer->Describe(), std::move(submission.completion),
                         std::move(response));
                return;
            }
            CURL* handle = transfer->Handle();
            auto slot = _active.try_emplace(submission.id).first;
            try {
                _byHandle.emplace(handle, submission.id);
            } catch (...) {
                // The slot still holds a null transfer here; left behind, it would be dereferenced
                // by Abort or at shutdown.
                _active.erase(slot);
                throw;
            }
            slot->second = {std::move(transfer), std::move(submission.completion)};
            curl_multi_add_handle(_multi, handle);
        } catch (const std::exception& error) {
            NotStarted(submission, error.what());
        } catch (...) {
            NotStarted(submission, "unknown error");
        }
    }

    void NotStarted(Submission& submission, const std::string& reason) {
        Log::Exception("An HTTP request could not start: " + reason);
        // With no completion to call, only the bookkeeping is cleared, so that InFlight does not
        // count the id for good.
        if (!submission.completion) {
            std::lock_guard lock(_mutex);
            _inFlight.erase(submission.id);
            _cancelled.erase(submission.id);
            return;
        }
        HttpResponse response;
        response.error = HttpError::Transport;
        response.errorMessage = "could not start: " + reason;
        Complete(submission.id, "request", std::move(submission.completion), std::move(response));
    }

    void Abort(RequestId id) {
        const auto found = _active.find(id);
        // An id with no active transfer has already been completed, for example when its URL was
        // rejected in Start during the same pass; Complete then reported Cancelled.
        if (found == _active.end()) {
            return;
        }
        Active active = std::move(found->second);
        _active.erase(found);
        _byHandle.erase(active.transfer->Handle());
        curl_multi_remove_handle(_multi, active.transfer->Handle());
        HttpResponse response;
        response.error = HttpError::Cancelled;
        response.errorMessage = "cancelled";
        Complete(id, active.transfer->Describe(), std::move(active.completion), std::move(response));
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // Copied out first because the message is no longer valid once the handle is removed
            // from the multi handle.
            CURL* handle = message->easy_handle;
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(_multi, handle);
            const auto known = _byHandle.find(handle);
            const auto found = known != _byHandle.end() ? _active.find(known->second) : _active.end();
            if (found == _active.end()) {
                Log::Error("HTTP: a finished transfer belongs to no request; it is dropped");
                continue;
            }
            const RequestId id = found->first;
            _byHandle.erase(known);
            Active active = std::move(found->second);
            _active.erase(found);
            HttpResponse response;
            try {
                response = active.transfer->Finish(code);
            } catch (const std::exception& error) {
                response = HttpResponse{};
                response.error = HttpError::Transport;
                response.errorMessage = std::string("the reply could not be read: ") + error.what();
            }
            Complete(id, active.transfer->Describe(), std::move(active.completion), std::move(response));
        }
    }

    // Clears the id and takes the final outcome in one locked step: a Cancel before it turns even
    // a finished 200 reply into Cancelled, a Cancel after it returns false. The lock is released
    // before the executor runs, so a completion on the worker thread may call Send, Cancel or
    // InFlight without deadlock.
    void Complete(RequestId id, const std::string& request, Completion completion, HttpResponse response) {
        {
            std::lock_guard lock(_mutex);
            if (_cancelled.erase(id) != 0 && response.error != HttpError::Cancelled) {
                // Cancel won the race with the reply: the caller was promised Cancelled.
                response = HttpResponse{};
                response.error = HttpError::Cancelled;
                response.errorMessage = "cancelled";
            }
            _inFlight.erase(id);
        }
        if (response.error != HttpError::None && response.error != HttpError::Cancelled) {
            Log::Warning("HTTP " + request + " failed: " + std::string(ToString(response.error)) + " (" +
                         response.errorMessage + ")");
        }
        // A throw from the executor, or from a completion it runs here on the worker thread, would
        // end the process and every other transfer with it.
        try {
            _executor([alive = _alive, completion = std::move(completion),
                       response = std::move(response)]() mutable {
                // Checked when the action runs, not when it is queued, and through a shared
                // pointer because the action may outlive the worker.
                if (alive->load()) {
                    completion(std::move(response));
                }
            });
        } catch (const std::exception& error) {
            Log::Exception("The completion of HTTP " + request + " failed: " + error.what());
        } catch (...) {
            Log::Exception("The completion of HTTP " + request + " failed");
        }
    }

    Executor _executor;
    HttpClientSettings _settings;
    std::shared_ptr<std::atomic<bool>> _alive;
    CURLM* _multi = nullptr;

    mutable std::mutex _mutex;
    bool _stopping = false;
    RequestId _lastId = 0;
    std::vector<Submission> _submitted;
    std::unordered_set<RequestId> _inFlight;
    std::unordered_set<RequestId> _cancelled;

    // Worker thread only.
    std::unordered_map<RequestId, Active> _active;
    std::unordered_map<CURL*, RequestId> _byHandle;
    std::thread _thread;
};

// The queue is held by reference and posted to from the worker thread, so it must outlive the
// client.
HttpClient::HttpClient(MainThreadQueue& queue, HttpClientSettings settings)
    : HttpClient([&queue](std::function<void()> action) { queue.Post(std::move(action)); },
                 std::move(settings)) {}

HttpClient::HttpClient(Executor executor, HttpClientSettings settings)
    : _worker(std::make_unique<Worker>(std::move(executor), std::move(settings))) {}

// Defined here because Worker is incomplete in the header and unique_ptr needs the full type to
// delete it.
HttpClient::~HttpClient() = default;

HttpClient::Executor HttpClient::OnWorkerThread() {
    return [](std::function<void()> action) { action(); };
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion completion) {
    return _worker->Submit(std::move(request), std::move(completion));
}

bool HttpClient::Cancel(RequestId id) {
    return _worker->Cancel(id);
}

int HttpClient::InFlight() const {
    return _worker->InFlight();
}

}  // namespace engine
