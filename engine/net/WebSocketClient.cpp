/*
 * Keeps the main thread's view of a connection apart from the I/O thread that runs it. Calls go
 * from the client to Impl and on to the current connection; events come back on the I/O thread and
 * are posted to the queue, where they change the state and call the handlers. Each attempt has a
 * generation number, and a posted action runs only while its number is still current. That check
 * is what silences cancelled attempts.
 */
#include "engine/net/WebSocketClient.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/log/Log.h"
#include "engine/main_thread/MainThreadQueue.h"
#include "engine/net/WebSocketConnection.h"
#include "engine/net/WebSocketUrl.h"

namespace engine {

namespace asio = boost::asio;

// Held by shared_ptr so that queued actions can keep a weak reference and find out whether the
// client is gone.
class WebSocketClient::Impl final : public std::enable_shared_from_this<Impl> {
public:
    // The thread starts here, before there is any connection; the work guard keeps run() from
    // returning while the context is idle.
    Impl(MainThreadQueue& queue, WebSocketSettings settings)
        : _queue(queue),
          _settings(std::move(settings)),
          _work(asio::make_work_guard(_io)),
          _thread([this] { _io.run(); }) {}

    ~Impl() {
        {
            std::lock_guard lock(_mutex);
            if (_connection) {
                _connection->Abort();
            }
        }
        // The thread has to be joined before the members go away, because the event callbacks made
        // in EventsFor hold a plain this. stop() lets run() return without waiting for outstanding
        // operations.
        _work.reset();
        _io.stop();
        _thread.join();
    }

    // Read when an action runs, not when it is posted, so a handler replaced in between takes
    // effect for events already queued.
    OpenHandler onOpen;
    MessageHandler onMessage;
    CloseHandler onClose;
    ErrorHandler onError;

    bool Connect(const std::string& url) {
        if (_state.load() != WebSocketState::Closed) {
            return false;
        }
        const auto parsed = WebSocketUrl::Parse(url);
        // Taking a new number also drops whatever an earlier connection still has in the queue.
        const std::uint64_t generation = ++_generation;
        _state = WebSocketState::Connecting;
        if (!parsed) {
            // Everything still reaches the caller on the main thread, a frame later.
            ReportFailure(generation, "WebSocket", {.message = "not a ws:// or wss:// URL"}, true);
            return false;
        }
        asio::ssl::context* tls = nullptr;
        if (parsed->secure) {
            std::string problem;
            tls = Tls(problem);
            if (tls == nullptr) {
                // The URL was valid, so the call returns true; the error and close(1006) still
                // come through the queue.
                ReportFailure(generation, "WebSocket " + parsed->Describe(), {.message = problem}, true);
                return true;
            }
        }
        auto connection =
            WebSocketConnection::Start(_io, tls, *parsed, _settings, EventsFor(generation, *parsed));
        // The connection may already be failing on the I/O thread, but its close waits in the
        // queue, so Finished cannot run before this assignment when Connect is called on the main
        // thread.
        std::lock_guard lock(_mutex);
        _connection = std::move(connection);
        return true;
    }

    // True means handed to the connection, not written: the I/O thread may have seen the end of
    // the connection before the main thread is told.
    bool Send(WebSocketMessage message) {
        if (_state.load() != WebSocketState::Open) {
            return false;
        }
        std::lock_guard lock(_mutex);
        if (!_connection) {
            return false;
        }
        _connection->Send(std::move(message));
        return true;
    }

    void Close(std::uint16_t code, std::string reason) {
        const WebSocketState state = _state.load();
        if (state == WebSocketState::Connecting) {
            // No close callback follows in this case, because Cancel makes the attempt's number
            // stale.
            Cancel();
            return;
        }
        if (state != WebSocketState::Open) {
            return;
        }
        _state = WebSocketState::Closing;
        std::lock_guard lock(_mutex);
        if (_connection) {
            _connection->Close(code, std::move(reason));
        }
    }

    void Cancel() {
        // With generation 1 connecting, this makes it 2, and an open or error already queued with
        // 1 is skipped when its turn comes.
        ++_generation;
        _state = WebSocketState::Closed;
        std::lock_guard lock(_mutex);
        if (_connection) {
            _connection->Abort();
            _connection.reset();
        }
    }

    WebSocketState State() const { return _state.load(); }

private:
    // Builds the TLS context on first use and keeps it for later connections. A failed load is not
    // kept, so the next Connect tries again. A configured caFile takes the place of the system's
    // certificate store instead of adding to it.
    asio::ssl::context* Tls(std::string& problem) {
        if (_tls) {
            return &*_tls;
        }
        asio::ssl::context tls(asio::ssl::context::tls_client);
        boost::system::error_code error;
        tls.set_verify_mode(asio::ssl::verify_peer, error);
        if (_settings.caFile.empty()) {
            tls.set_default_verify_paths(error);
        } else {
            tls.load_verify_file(_settings.caFile, error);
        }
        if (error) {
            problem = "cannot load the trusted certificates: " + error.message();
            return nullptr;
        }
        _tls.emplace(std::move(tls));
        return &*_tls;
    }

    // Runs the action on the main thread if the client still lives and the connection is still
    // the current one.
    void OnMain(std::uint64_t generation, std::function<void(Impl&)> action) {
        _queue.Post([weak = weak_from_this(), generation, action = std::move(action)] {
            // The lock also keeps Impl alive until the action returns, so a handler may destroy
            // the client that is calling it.
            const auto self = weak.lock();
            if (self && self->_generation.load() == generation) {
                action(*self);
            }
        });
    }

    // Logs the failure and delivers it; closeToo for failures with no connection to report the
    // close that follows.
    void ReportFailure(std::uint64_t generation, const std::string& what, WebSocketError error,
                       bool closeToo) {
        std::string line = what + ": " + error.message;
        if (error.httpStatus != 0) {
            line += " (HTTP " + std::to_string(error.httpStatus) + " " + error.httpReason + ")";
        }
        // Written at once on the calling thread, which is the I/O thread for connection failures,
        // and without the generation check.
        Log::Warning(line);
        // The state has not changed yet when the error handler runs, so Connect called from it
        // returns false. If the handler cancels, the close posted after it is dropped.
        OnMain(generation, [error = std::move(error)](Impl& self) {
            if (self.onError) {
                self.onError(error);
            }
        });
        if (closeToo) {
            OnMain(generation, [](Impl& self) { self.Finished(WebSocketAbnormalClosure, ""); });
        }
    }

    void Finished(std::uint16_t code, const std::string& reason) {
        _state = WebSocketState::Closed;
        {
            // Released before onClose runs: the state is already Closed, so the handler may call
            // Connect, which takes this same mutex.
            std::lock_guard lock(_mutex);
            _connection.reset();
        }
        if (onClose) {
            onClose(code, reason);
        }
    }

    // The callbacks run on the I/O thread and touch no state there; each hands its work to OnMain
    // or ReportFailure.
    WebSocketConnection::Events EventsFor(std::uint64_t generation, const WebSocketUrl& url) {
        WebSocketConnection::Events events;
        events.opened = [this, generation] {
            OnMain(generation, [](Impl& self) {
                self._state = WebSocketState::Open;
                if (self.onOpen) {
                    self.onOpen();
                }
            });
        };
        events.message = [this, generation](WebSocketMessage message) {
            OnMain(generation, [message = std::move(message)](Impl& self) {
                if (self.onMessage) {
                    self.onMessage(message);
                }
            });
        };
        events.failed = [this, generation, what = "WebSocket " + url.Describe()](WebSocketError error) {
            ReportFailure(generation, what, std::move(error), false);
        };
        events.closed = [this, generation](std::uint16_t code, std::string reason) {
            OnMain(generation, [code, reason = std::move(reason)](Impl& self) {
                if (self._state.load() != WebSocketState::Closed) {
                    self.Finished(code, reason);
                }
            });
        };
        return events;
    }

    MainThreadQueue& _queue;
    WebSocketSettings _settings;
    asio::io_context _io;
    asio::executor_work_guard<asio::io_context::executor_type> _work;
    // Declared after _io and _work, which must exist before the thread starts to run the context.
    std::thread _thread;
    std::optional<asio::ssl::context> _tls;
    std::atomic<WebSocketState> _state{WebSocketState::Closed};
    std::atomic<std::uint64_t> _generation{0};
    // Guards _connection.
    std::mutex _mutex;
    std::shared_ptr<WebSocketConnection> _connection;
};

// make_shared is required: weak_from_this yields an empty pointer for an object no shared_ptr
// owns, and then no callback would run.
WebSocketClient::WebSocketClient(MainThreadQueue& queue, WebSocketSettings settings)
    : _impl(std::make_shared<Impl>(queue, std::move(settings))) {}

WebSocketClient::~WebSocketClient() = default;

// The handlers have no lock, so set them on the thread that runs the queue.
void WebSocketClient::SetOnOpen(OpenHandler handler) {
    _impl->onOpen = std::move(handler);
}
void WebSocketClient::SetOnMessage(MessageHandler handler) {
    _impl->onMessage = std::move(handler);
}
void WebSocketClient::SetOnClose(CloseHandler handler) {
    _impl->onClose = std::move(handler);
}
void WebSocketClient::SetOnError(ErrorHandler handler) {
    _impl->onError = std::move(handler);
}

bool WebSocketClient::Connect(const std::string& url) {
    return _impl->Connect(url);
}

bool WebSocketClient::SendText(std::string text) {
    return _impl->Send({.binary = false, .data = std::move(text)});
}

bool WebSocketClient::SendBinary(std::string bytes) {
    return _impl->Send({.binary = true, .data = std::move(bytes)});
}

void WebSocketClient::Close(std::uint16_t code, std::string reason) {
    _impl->Close(code, std::move(reason));
}

void WebSocketClient::CancelConnection() {
    _impl->Cancel();
}

WebSocketState WebSocketClient::State() const {
    return _impl->State();
}

}  // namespace engine
