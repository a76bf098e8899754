/*
 * Runs a TLS WebSocket relay in which an accepted socket becomes a session that reads one JSON
 * frame at a time and either joins a topic or passes a publication on. The topic, session and
 * held-frame collections belong to the listener's I/O thread, so SendText posts its work there.
 * Counters, received frames and the topic list sit under the peer's mutex instead, and changes to
 * them are followed by a notify for the waiting calls. A session is kept alive by its pending
 * operations and by the lists that hold it.
 */
#include "tests/peers/BridgeRelayPeer.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <map>
#include <nlohmann/json.hpp>

#include "tests/peers/OutgoingFrames.h"
#include "tests/peers/TlsListener.h"

namespace peers {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

struct BridgeRelayPeer::Io {
    explicit Io(const ServerIdentity& identity) : listener(identity) {}

    TlsListener listener;
    // Touched on the I/O thread only.
    std::map<std::string, std::vector<std::shared_ptr<Session>>> topics;
    std::map<std::string, std::vector<std::string>> held;
    std::vector<std::shared_ptr<Session>> sessions;
};

// The TLS handshake, the WebSocket accept and the read loop follow one another, each callback
// holding a shared pointer to the session. It must therefore be owned by a shared_ptr before Start
// is called, and a failed handshake simply lets the last pointer go.
class BridgeRelayPeer::Session final : public std::enable_shared_from_this<Session> {
public:
    Session(BridgeRelayPeer& peer, tcp::socket socket)
        : _peer(peer), _ws(std::move(socket), peer._io->listener.Tls()) {}

    void Start() {
        _ws.next_layer().async_handshake(asio::ssl::stream_base::server,
                                         [self = shared_from_this()](ErrorCode error) {
                                             if (!error) {
                                                 self->Accept();
                                             }
                                         });
    }

    void SendText(std::string text) {
        _outgoing.Push({.kind = Outgoing::Kind::Frame, .binary = false, .data = std::move(text)});
    }
    // Closes the TCP socket without a WebSocket or TLS goodbye, so a pending read ends with an
    // error.
    void Stop() { beast::get_lowest_layer(_ws).close(); }

private:
    using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
    using Outgoing = OutgoingFrames<Stream>::Item;

    void Accept() {
        _ws.async_accept([self = shared_from_this()](ErrorCode error) {
            if (error) {
                return;
            }
            self->_peer._io->sessions.push_back(self);
            self->Count(+1, true);
            self->Read();
            self->_outgoing.Open(self);
        });
    }

    void Count(int open, bool connected) {
        {
            std::lock_guard lock(_peer._mutex);
            _peer._open += open;
            _peer._connections += connected ? 1 : 0;
        }
        _peer._changed.notify_all();
    }

    void Read() {
        _ws.async_read(_frame,
                       [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        if (error) {
            Left();
            return;
        }
        const std::string text = beast::buffers_to_string(_frame.data());
        _frame.consume(_frame.size());
        OnText(text);
        Read();
    }

    void OnText(const std::string& text) {
        // With exceptions off, malformed text parses to a discarded value, which is not an object,
        // so it is recorded as unreadable and the connection stays open.
        const auto frame = nlohmann::json::parse(text, nullptr, false);
        const bool readable = frame.is_object() && frame.contains("topic") && frame["topic"].is_string() &&
                              frame.contains("type") && frame["type"].is_string();
        Received received;
        received.unreadable = !readable;
        if (readable) {
            const std::string topic = frame["topic"].get<std::string>();
            received.type = frame["type"].get<std::string>();
            if (received.type == "sub") {
                Subscribe(topic);
            } else if (received.type == "pub") {
                received.payloadBytes = frame.contains("payload") && frame["payload"].is_string()
                                            ? frame["payload"].get_ref<const std::string&>().size()
                                            : 0;
                received.held = !Publish(topic, text);
            }
        }
        {
            // Recorded after routing, so `held` is known and a test woken by WaitForFrames finds
            // the subscription or publication already dealt with.
            std::lock_guard lock(_peer._mutex);
            _peer._received.push_back(received);
        }
        _peer._changed.notify_all();
    }

    void Subscribe(const std::string& topic) {
        auto& subscribers = _peer._io->topics[topic];
        // A repeated subscription must not add the connection twice, or it would get each
        // publication twice.
        if (std::find(subscribers.begin(), subscribers.end(), shared_from_this()) == subscribers.end()) {
            subscribers.push_back(shared_from_this());
        }
        {
            // No notify here: OnText notifies once the frame is recorded, and that wakes
            // WaitForTopics as well.
            std::lock_guard lock(_peer._mutex);
            if (std::find(_peer._topics.begin(), _peer._topics.end(), topic) == _peer._topics.end()) {
                _peer._topics.push_back(topic);
            }
        }
        // The subscriber that finds a backlog takes all of it: with two frames held, it is sent
        // both in arrival order and the entry is erased, so a second subscriber gets neither.
        auto held = _peer._io->held.find(topic);
        if (held != _peer._io->held.end()) {
            for (std::string& text : held->second) {
                SendText(std::move(text));
            }
            _peer._io->held.erase(held);
        }
    }

    // False when no connection has subscribed to the topic: the frame is held for it.
    bool Publish(const std::string& topic, const std::string& text) {
        // A topic whose subscribers have all left keeps an empty list, so its publications are
        // held again.
        const auto& subscribers = _peer._io->topics[topic];
        if (subscribers.empty()) {
            _peer._io->held[topic].push_back(text);
            return false;
        }
        // The publisher gets its own frame back if it has subscribed to the topic too.
        for (const auto& subscriber : subscribers) {
            subscriber->SendText(text);
        }
        return true;
    }

    void Left() {
        if (_left) {
            return;
        }
        _left = true;
        const auto self = shared_from_this();
        for (auto& [topic, subscribers] : _peer._io->topics) {
            subscribers.erase(std::remove(subscribers.begin(), subscribers.end(), self), subscribers.end());
        }
        auto& sessions = _peer._io->sessions;
        sessions.erase(std::remove(sessions.begin(), sessions.end(), self), sessions.end());
        Count(-1, false);
    }

    BridgeRelayPeer& _peer;
    Stream _ws;
    beast::flat_buffer _frame;
    OutgoingFrames<Stream> _outgoing{_ws};
    bool _left = false;
};

BridgeRelayPeer::BridgeRelayPeer(const ServerIdentity& identity) : _io(std::make_unique<Io>(identity)) {
    _port = _io->listener.Port();
    _io->listener.Start(
        [this](tcp::socket socket) { std::make_shared<Session>(*this, std::move(socket))->Start(); });
}

BridgeRelayPeer::~BridgeRelayPeer() {
    // Closing a socket only makes its pending operations fail later, in their own callbacks, so
    // the list is not changed while it is walked. Clearing the lists then drops their shared
    // pointers.
    _io->listener.Stop([this] {
        for (const auto& session : _io->sessions) {
            session->Stop();
        }
        _io->sessions.clear();
        _io->topics.clear();
    });
}

std::string BridgeRelayPeer::Url() const {
    return "https://127.0.0.1:" + std::to_string(_port);
}

void BridgeRelayPeer::SendText(const std::string& topic, std::string text) {
    // The topic map belongs to the I/O thread, so the call can return before anything is sent.
    // With no subscriber the text is dropped, not held as a publication would be.
    asio::post(_io->listener.Context(), [this, topic, text = std::move(text)] {
        for (const auto& session : _io->topics[topic]) {
            session->SendText(text);
        }
    });
}

int BridgeRelayPeer::Connections() const {
    std::lock_guard lock(_mutex);
    return _connections;
}

int BridgeRelayPeer::OpenCount() const {
    std::lock_guard lock(_mutex);
    return _open;
}

std::vector<BridgeRelayPeer::Received> BridgeRelayPeer::ReceivedFrames() const {
    std::lock_guard lock(_mutex);
    return _received;
}

std::vector<std::string> BridgeRelayPeer::Topics() const {
    std::lock_guard lock(_mutex);
    return _topics;
}

template <class Predicate>
bool BridgeRelayPeer::WaitUntil(std::chrono::milliseconds timeout, Predicate predicate) const {
    // The predicate runs with the mutex held, so it may read the guarded fields directly; on
    // timeout its last value is returned.
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, predicate);
}

bool BridgeRelayPeer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitUntil(timeout, [&] { return _received.size() >= count; });
}

bool BridgeRelayPeer::WaitForTopics(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitUntil(timeout, [&] { return _topics.size() >= count; });
}

}  // namespace peers
