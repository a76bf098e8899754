#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

namespace peers {

// What a test WebSocket session sends, in the order it was asked for: frames, raw bytes written
// straight onto the stream beneath the framing, and the close. Used on the session's I/O thread
// only; nothing goes out before the session calls Open.
template <class WebSocketStream>
class OutgoingFrames final {
public:
    struct Item {
        enum class Kind { Frame, Raw, Close };
        Kind kind = Kind::Frame;
        bool binary = false;
        std::string data{};
        std::uint16_t code = 0;
    };

    explicit OutgoingFrames(WebSocketStream& stream) : _stream(stream) {}

    void Push(Item item) {
        _items.push_back(std::move(item));
        Flush();
    }

    // From now on items go out; `owner` (the session holding this queue and the stream) is kept
    // alive while a write runs.
    void Open(const std::shared_ptr<void>& owner) {
        _owner = owner;
        _open = true;
        Flush();
    }

private:
    void Flush() {
        if (!_open || _writing || _items.empty()) {
            return;
        }
        _writing = true;
        const auto done = [this, owner = _owner.lock()](boost::beast::error_code error, std::size_t = 0) {
            _writing = false;
            _items.pop_front();
            if (!error) {
                Flush();
            }
        };
        Item& item = _items.front();
        switch (item.kind) {
            case Item::Kind::Frame:
                _stream.binary(item.binary);
                _stream.async_write(boost::asio::buffer(item.data), done);
                break;
            case Item::Kind::Raw:
                boost::asio::async_write(_stream.next_layer(), boost::asio::buffer(item.data), done);
                break;
            case Item::Kind::Close: {
                const boost::beast::string_view reason(item.data);
                const boost::beast::websocket::close_reason close(
                    static_cast<boost::beast::websocket::close_code>(item.code), reason.substr(0, 123));
                _stream.async_close(close, [done](boost::beast::error_code error) { done(error); });
                break;
            }
        }
    }

    WebSocketStream& _stream;
    std::weak_ptr<void> _owner;
    std::deque<Item> _items;
    bool _open = false;
    bool _writing = false;
};

}  // namespace peers
