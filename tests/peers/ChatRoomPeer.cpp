/*
 * Plays a chat service whose query values and text frames are Base64 over Triple-DES. A session
 * does the TLS handshake, reads the HTTP upgrade itself, then stalls it, refuses it, or accepts it
 * and joins the room its query named. From there a read loop deciphers, records and relays frames
 * until a read fails, which takes the session out of its room. Rooms, histories and stalled
 * sessions belong to the listener's I/O thread, and calls that touch them are posted there;
 * scripts, counters and records are guarded by the peer's mutex.
 */
#include "tests/peers/ChatRoomPeer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include "engine/crypto/Hex.h"
#include "tests/peers/OutgoingFrames.h"
#include "tests/peers/TlsListener.h"

namespace peers {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;
using Json = nlohmann::ordered_json;

namespace {

// Members' frames of types 4 to 7 are relayed, so 5 passes as well although it has no name here;
// the peer builds types 1, 2 and 3 itself.
constexpr int JoinChat = 2;
constexpr int LeaveChat = 3;
constexpr int UpdateChat = 4;
constexpr int LeaveGuild = 6;
constexpr int UpdateGuild = 7;
constexpr int WelcomeChat = 1;

// The key length picks the cipher: 16 bytes for two-key Triple-DES, 24 for three-key; other
// lengths, or an IV that is not one 8-byte block, give nullopt. OpenSSL's default padding adds 1
// to 8 bytes, so 10 bytes encipher to 16, well within the 26 allotted. Deciphering fails when the
// padding found at the end does not fit, as a wrong key usually causes.
std::optional<std::string> Crypt(const std::string& input, const std::string& key, const std::string& iv,
                                 bool encrypt) {
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_des_ede_cbc()
                               : key.size() == 24 ? EVP_des_ede3_cbc()
                                                  : nullptr;
    if (cipher == nullptr || iv.size() != 8) {
        return std::nullopt;
    }
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int last = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    const bool ok =
        EVP_CipherInit_ex(context, cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) == 1 &&
        EVP_CipherUpdate(context, outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context, outBytes + written, &last) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::string ToBase64(const std::string& bytes) {
    // EVP_EncodeBlock ends its output with a zero byte, hence the extra one. Eight bytes give 4 *
    // 3 + 1 = 13 allotted and 12 kept.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::optional<std::string> FromBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts padding as zero bytes: 12 characters ending in one '=' decode to 9,
    // of which 8 are data.
    const auto padding = static_cast<std::size_t>(std::count(text.end() - 2, text.end(), '='));
    out.resize(static_cast<std::size_t>(length) - padding);
    return out;
}

std::string UrlDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // A '%' whose following text does not decode to exactly one byte is kept as it stands.
            // For "%2B" the index moves on by 2 here and by 1 in the loop, past the whole escape.
            if (const auto byte = engine::Hex::Decode(text.substr(i + 1, 2));
                byte && byte.Value().size() == 1) {
                out += static_cast<char>(byte.Value()[0]);
                i += 2;
                continue;
            }
        }
        // An unescaped '+' turns into a space, so a Base64 '+' has to arrive as %2B.
        out += text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

// The record is serialised into a string inside the wrapper, so a reader parses twice:
// {"messageType":3,"messageData":"{\"senderId\":...}"}.
std::string Wrapper(int type, const Json& record) {
    return Json{{"messageType", type}, {"messageData", record.dump()}}.dump();
}

}  // namespace

struct ChatRoomPeer::Io {
    explicit Io(const ServerIdentity& identity) : listener(identity) {}

    TlsListener listener;
    // Touched on the I/O thread only.
    std::map<std::string, std::vector<std::shared_ptr<Session>>> rooms;
    std::map<std::string, std::vector<std::string>> histories;
    // A stalled session has no operation pending to keep it alive; without this list it would be
    // destroyed and its connection closed instead of staying silent.
    std::vector<std::shared_ptr<Session>> stalled;
};

// The upgrade is read as a plain HTTP request rather than by the WebSocket accept, which lets the
// session look at the query before it answers. Callbacks hold a shared pointer to the session, so
// it has to be owned by one before Start.
class ChatRoomPeer::Session final : public std::enable_shared_from_this<Session> {
public:
    Session(ChatRoomPeer& peer, tcp::socket socket)
        : _peer(peer), _ws(std::move(socket), peer._io->listener.Tls()) {}

    void Start() {
        _ws.next_layer().async_handshake(asio::ssl::stream_base::server,
                                         [self = shared_from_this()](ErrorCode error) {
                                             if (!error) {
                                                 self->ReadUpgrade();
                                             }
                                         });
    }

    void SendPlain(const std::string& wrapperJson) {
        if (auto frame = _peer.Encipher(wrapperJson)) {
            SendFrame(std::move(*frame), false);
        }
    }
    void SendFrame(std::string data, bool binary) {
        _outgoing.Push({.kind = Outgoing::Kind::Frame, .binary = binary, .data = std::move(data)});
    }
    void Close(std::uint16_t code) { _outgoing.Push({.kind = Outgoing::Kind::Close, .code = code}); }
    void Stop() { beast::get_lowest_layer(_ws).close(); }

    const std::string& UserId() const { return _connection.userId; }
    const std::string& Nickname() const { return _connection.nickname; }

private:
    using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
    using Outgoing = OutgoingFrames<Stream>::Item;

    void ReadUpgrade() {
        http::async_read(_ws.next_layer(), _buffer, _request,
                         [self = shared_from_this()](ErrorCode error, std::size_t) {
                             if (!error) {
                                 self->OnUpgradeRequest();
                             }
                         });
    }

    // False when a value is missing or does not decipher.
    bool ReadQuery(const std::string& target) {
        const std::size_t question = target.find('?');
        _connection.path = target.substr(0, question);
        std::map<std::string, std::string> values;
        if (question != std::string::npos) {
            std::string query = target.substr(question + 1);
            std::size_t start = 0;
            // With <= the loop also takes an empty last pair; after the final pair, start is size
            // + 1, which ends it. For "a=1&b=2" the pairs start at 0 and 4, and 8 stops it.
            while (start <= query.size()) {
                const std::size_t end = std::min(query.find('&', start), query.size());
                const std::string pair = query.substr(start, end - start);
                // Split at the first '=', so Base64 padding in the value stays with the value.
                const std::size_t equals = pair.find('=');
                const std::string name = pair.substr(0, equals);
                _connection.queryNames.push_back(name);
                if (equals != std::string::npos) {
                    if (auto plain = _peer.Decipher(UrlDecode(pair.substr(equals + 1)))) {
                        values[name] = *plain;
                    }
                }
                start = end + 1;
            }
        }
        _connection.userId = values["userId"];
        _connection.nickname = values["nickname"];
        _connection.roomId = values["roomId"];
        return values.size() == 3 && !_connection.roomId.empty();
    }

    void OnUpgradeRequest() {
        const bool readable = ReadQuery(std::string(_request.target()));
        std::optional<int> refusal;
        bool stall = false;
        {
            // The request is recorded whatever the answer, so WaitForConnections also counts
            // refused and stalled ones. Stalling goes before refusing and uses up one count: with
            // 2 set, two requests go unanswered and the third gets an answer.
            std::lock_guard lock(_peer._mutex);
            _peer._connections.push_back(_connection);
            refusal = _peer._refusal;
            stall = _peer._stalls > 0;
            _peer._stalls -= stall ? 1 : 0;
        }
        _peer.Changed();
        if (stall) {
            _peer._io->stalled.push_back(shared_from_this());
            return;
        }
        if (!refusal && !readable) {
            refusal = 400;
        }
        if (refusal) {
            // The callback holds the response because async_write uses it until it is done.
            auto response = std::make_shared<http::response<http::string_body>>(
                static_cast<http::status>(*refusal), _request.version());
            response->set(http::field::content_type, "text/plain");
            response->body() = "refused";
            response->prepare_payload();
            http::async_write(
                _ws.next_layer(), *response,
                [self = shared_from_this(), response](ErrorCode, std::size_t) { self->Stop(); });
            return;
        }
        _ws.async_accept(_request, [self = shared_from_this()](ErrorCode error) {
            if (!error) {
                self->Joined();
            }
        });
    }

    std::vector<std::shared_ptr<Session>>& Room() { return _peer._io->rooms[_connection.roomId]; }

    void ToOthers(const std::string& wrapperJson) {
        for (const auto& other : Room()) {
            if (other.get() != this) {
                other->SendPlain(wrapperJson);
            }
        }
    }

    void Joined() {
        _joined = true;
        // The session joins before the welcome is built, so onlineUserCount includes it: the first
        // member reads 1, the second 2.
        Room().push_back(shared_from_this());
        {
            std::lock_guard lock(_peer._mutex);
            ++_peer._open;
        }
        _peer.Changed();
        Json history = Json::array();
        for (const std::string& entry : _peer._io->histories[_connection.roomId]) {
            // Parse throws on bad JSON here, so entries given to SetHistory must be valid; those
            // from OnText were parsed before being kept.
            history.push_back(Json::parse(entry));
        }
        const Json welcome = {{"senderId", ""},
                              {"senderName", ""},
                              {"chatHistory", history},
                              {"onlineUserCount", Room().size()}};
        SendPlain(Wrapper(WelcomeChat, welcome));
        ToOthers(Wrapper(JoinChat, {{"senderId", _connection.userId},
                                    {"senderName", _connection.nickname},
                                    {"userName", _connection.nickname}}));
        Read();
        // The welcome is already queued by now, ahead of any room traffic, as nothing else runs on
        // the I/O thread in between.
        _outgoing.Open(shared_from_this());
    }

    void Left() {
        if (!_joined) {
            return;
        }
        // Cleared first so that the room is left, counted and announced once.
        _joined = false;
        auto& room = Room();
        room.erase(std::remove(room.begin(), room.end(), shared_from_this()), room.end());
        {
            std::lock_guard lock(_peer._mutex);
            --_peer._open;
        }
        _peer.Changed();
        ToOthers(Wrapper(LeaveChat, {{"senderId", _connection.userId},
                                     {"senderName", _connection.nickname},
                                     {"message", _connection.nickname + " went offline"}}));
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
        // Binary frames are dropped without being recorded, yet reading goes on. The check refers
        // to the message just read, so it comes before the next Read.
        if (_ws.got_text()) {
            OnText(text);
        }
        Read();
    }

    void OnText(const std::string& text) {
        const std::optional<std::string> plain = _peer.Decipher(text);
        {
            std::lock_guard lock(_peer._mutex);
            // A frame that does not decipher is still recorded, with empty text. Waiters may wake
            // before the frame is relayed.
            _peer._received.push_back({_connection.userId, plain.value_or("")});
        }
        _peer.Changed();
        if (!plain) {
            return;
        }
        const Json wrapper = Json::parse(*plain, nullptr, false);
        if (!wrapper.is_object() || !wrapper.contains("messageType") ||
            !wrapper["messageType"].is_number_integer()) {
            return;
        }
        const int type = wrapper["messageType"].get<int>();
        if (type == UpdateChat) {
            // The wrapper is kept for the welcomes of later members; only type 4 enters the
            // history.
            _peer._io->histories[_connection.roomId].push_back(*plain);
        }
        if (type >= UpdateChat && type <= UpdateGuild) {
            ToOthers(*plain);
        }
        bool keepOpen = false;
        {
            std::lock_guard lock(_peer._mutex);
            keepOpen = _peer._keepOpenAfterLeave;
        }
        // The notice is relayed above before the close is queued. The session stays in the room
        // until its read fails and Left runs.
        if (type == LeaveGuild && !keepOpen) {
            Close(websocket::close_code::normal);
        }
    }

    ChatRoomPeer& _peer;
    Stream _ws;
    beast::flat_buffer _buffer;
    beast::flat_buffer _frame;
    http::request<http::string_body> _request;
    Connection _connection;
    OutgoingFrames<Stream> _outgoing{_ws};
    bool _joined = false;
};

ChatRoomPeer::ChatRoomPeer(std::string key, std::string iv, const ServerIdentity& identity)
    : _key(std::move(key)), _iv(std::move(iv)), _io(std::make_unique<Io>(identity)) {
    _port = _io->listener.Port();
    _io->listener.Start(
        [this](tcp::socket socket) { std::make_shared<Session>(*this, std::move(socket))->Start(); });
}

ChatRoomPeer::~ChatRoomPeer() {
    _io->listener.Stop([this] {
        for (auto& [room, sessions] : _io->rooms) {
            for (const auto& session : sessions) {
                session->Stop();
            }
        }
        // Stalled sessions are in no room, so both collections have to be closed and cleared.
        for (const auto& session : _io->stalled) {
            session->Stop();
        }
        _io->rooms.clear();
        _io->stalled.clear();
    });
}

// Enciphering starts from the same IV each time, so equal text gives equal frames.
std::optional<std::string> ChatRoomPeer::Encipher(const std::string& plainText) const {
    const auto bytes = Crypt(plainText, _key, _iv, true);
    return bytes ? std::optional<std::string>(ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> ChatRoomPeer::Decipher(const std::string& frame) const {
    const auto bytes = FromBase64(frame);
    return bytes ? Crypt(*bytes, _key, _iv, false) : std::nullopt;
}

// Holds for later upgrades until 0 clears it, unlike the stall count, which runs down.
void ChatRoomPeer::RefuseUpgrades(int status) {
    std::lock_guard lock(_mutex);
    _refusal = status != 0 ? std::optional<int>(status) : std::nullopt;
}

void ChatRoomPeer::StallUpgrades(int count) {
    std::lock_guard lock(_mutex);
    _stalls = count;
}

void ChatRoomPeer::KeepOpenAfterLeave(bool keep) {
    std::lock_guard lock(_mutex);
    _keepOpenAfterLeave = keep;
}

// Replaces the room's history, including chat already kept from members; later chat is added after
// it.
void ChatRoomPeer::SetHistory(const std::string& roomId, std::vector<std::string> wrappers) {
    asio::post(_io->listener.Context(), [this, roomId, wrappers = std::move(wrappers)]() mutable {
        _io->histories[roomId] = std::move(wrappers);
    });
}

// Reaches every member, as no sender is left out, and is not added to the history.
void ChatRoomPeer::SendWrapper(const std::string& roomId, const std::string& wrapperJson) {
    asio::post(_io->listener.Context(), [this, roomId, wrapperJson] {
        for (const auto& session : _io->rooms[roomId]) {
            session->SendPlain(wrapperJson);
        }
    });
}

void ChatRoomPeer::SendText(const std::string& roomId, std::string text) {
    asio::post(_io->listener.Context(), [this, roomId, text = std::move(text)] {
        for (const auto& session : _io->rooms[roomId]) {
            session->SendFrame(text, false);
        }
    });
}

void ChatRoomPeer::SendBinary(const std::string& roomId, std::string bytes) {
    asio::post(_io->listener.Context(), [this, roomId, bytes = std::move(bytes)] {
        for (const auto& session : _io->rooms[roomId]) {
            session->SendFrame(bytes, true);
        }
    });
}

// Members leave the room later, when their reads fail, so the list is not shortened during the
// walk.
void ChatRoomPeer::CloseRoom(const std::string& roomId, std::uint16_t code) {
    asio::post(_io->listener.Context(), [this, roomId, code] {
        for (const auto& session : _io->rooms[roomId]) {
            session->Close(code);
        }
    });
}

std::vector<ChatRoomPeer::Connection> ChatRoomPeer::Connections() const {
    std::lock_guard lock(_mutex);
    return _connections;
}

std::vector<ChatRoomPeer::Received> ChatRoomPeer::ReceivedFrames() const {
    std::lock_guard lock(_mutex);
    return _received;
}

int ChatRoomPeer::OpenCount() const {
    std::lock_guard lock(_mutex);
    return _open;
}

void ChatRoomPeer::Changed() {
    _changed.notify_all();
}

template <class Predicate>
bool ChatRoomPeer::WaitUntil(std::chrono::milliseconds timeout, Predicate predicate) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, predicate);
}

bool ChatRoomPeer::WaitForConnections(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitUntil(timeout, [&] { return _connections.size() >= count; });
}

bool ChatRoomPeer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitUntil(timeout, [&] { return _received.size() >= count; });
}

// Equality, not a minimum, because the count also falls: a value that is passed between two checks
// is missed.
bool ChatRoomPeer::WaitForOpenCount(int count, std::chrono::milliseconds timeout) const {
    return WaitUntil(timeout, [&] { return _open == count; });
}

}  // namespace peers
