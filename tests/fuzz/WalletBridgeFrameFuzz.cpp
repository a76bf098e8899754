// The wallet-connect client's reader of bridge frames (device::WalletConnectClient::Receive), on
// a client whose session request is out. The first byte picks what the rest is: a frame as it
// arrives (even), or a message sealed with the session's key and published on the client's own
// topic (odd), so that the reader gets past the HMAC; there an "id" of 0 stands for the id of the
// pending session request. What must hold: a frame is dropped whole
// (the session as before, no event) or taken; a taken one raises at most one event and leaves a
// session that is connected only with what an approval named; no drop line quotes the frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/wallet_connect/WalletConnectClient.h"
#include "device/wallet_connect/WalletFrames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

struct Sent {
    std::vector<std::string> frames;
};

class RecordingTransport final : public device::BridgeTransport {
public:
    explicit RecordingTransport(Sent& sent) : _sent(sent) {}
    void Open(const std::string&, std::function<void()> opened,
              std::function<void(const std::string&)>) override {
        opened();
    }
    bool Send(const std::string& text) override {
        _sent.frames.push_back(text);
        return true;
    }
    void Close() override {}

private:
    Sent& _sent;
};

engine::Engine& Engine() {
    static engine::Engine engine;
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    (void)Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const bool sealed = (input.Byte() & 1) != 0;
    const std::string rest(input.Rest());

    engine::World& world = Engine().GetWorld();
    engine::GameObject& object = world.CreateObject("WalletConnect");
    auto& client = object.AddComponent<device::WalletConnectClient>();
    Sent sent;
    std::optional<device::WalletUri> uri;
    device::WalletConnectOptions options;
    options.bridgeUrl = "https://bridge.test";
    options.transport = [&sent](engine::GameObject&) { return std::make_unique<RecordingTransport>(sent); };
    options.openWalletApp = [&uri](const std::string& text) { uri = device::WalletUri::Parse(text); };
    client.Configure(std::move(options));
    client.Initialize();
    client.OpenDeepLink();
    FUZZ_CHECK(uri && sent.frames.size() == 2, "the session request did not go out");
    const std::string clientId = device::WalletFrames::Read(sent.frames[0])->topic;

    int events = 0;
    client.Session().OnSessionConnect.Add(
        [&events](const device::WalletConnectClient&, const device::WalletConnectSession&) { ++events; });
    client.Session().OnSessionDisconnect.Add([&events](const device::WalletConnectClient&) { ++events; });
    Engine().Step();

    std::string frame = rest;
    if (sealed) {
        auto message = engine::Json::Parse(rest);
        if (message && message->is_object() && message->contains("id") && (*message)["id"] == 0) {
            device::FrameDrop ignored = device::FrameDrop::None;
            const auto request = device::WalletFrames::Unseal(
                device::WalletFrames::Read(sent.frames[1])->payload, uri->key, ignored);
            (*message)["id"] = (*request)["id"];
        }
        if (!message) {
            world.Destroy(object);
            Engine().Step();
            return 0;
        }
        frame = device::WalletFrames::Publication(clientId, *device::WalletFrames::Seal(*message, uri->key));
    }
    engine::LogCapture log;
    const device::FrameDrop drop = client.Receive(frame);
    Engine().Step();
    if (drop != device::FrameDrop::None) {
        FUZZ_CHECK(events == 0 && !client.Session().Connected() && client.Session().Accounts().empty(),
                   "a dropped frame changed the session: " + frame);
        FUZZ_CHECK(log.Count("[WalletConnect] dropped a bridge frame") == 1, "no single drop line");
        for (const auto& line : log.Lines()) {
            FUZZ_CHECK(rest.size() < 8 || line.message.find(rest) == std::string::npos,
                       "a line quotes the frame");
        }
    } else {
        FUZZ_CHECK(events <= 1, "a frame raised more than one event");
        FUZZ_CHECK(!client.Session().Connected() || events == 1, "connected without the connect event");
    }
    world.Destroy(object);
    Engine().Step();
    return 0;
}
