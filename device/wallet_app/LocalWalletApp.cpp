#include "device/wallet_app/LocalWalletApp.h"

#include <optional>
#include <utility>

#include "device/wallet_connect/WalletFrames.h"
#include "engine/crypto/Uuid.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/WebSocketClient.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"

namespace device {
namespace {

constexpr const char* Tag = "[WalletApp] ";

engine::JsonValue Counted(const char* name, std::size_t count) {
    return {{name, count}};
}

}  // namespace

WalletAppPlan WalletAppPlan::For(const WalletAppSettings& settings, ScriptedCalls& calls) {
    const bool refused = calls.NextFails();
    WalletAppPlan plan;
    if (calls.Answers().neverAnswer) {
        return plan;
    }
    plan.delaySeconds = calls.Answers().delaySeconds;
    plan.kind = refused || !settings.approve ? Kind::Reject : Kind::Approve;
    if (plan.kind == Kind::Approve && settings.disconnectAfterSeconds > 0.0) {
        plan.disconnectAfterSeconds = settings.disconnectAfterSeconds;
    }
    return plan;
}

// One connect request's session: its bridge connection, the requester's topic and the wallet's own.
class LocalWalletApp::Session final : public std::enable_shared_from_this<Session> {
public:
    Session(LocalWalletApp& app, WalletUri uri) : _app(app), _uri(std::move(uri)) {}

    bool Start(engine::MainThreadQueue& queue) {
        engine::WebSocketSettings socketSettings;
        socketSettings.caFile = _app._settings.caFile;
        _socket = std::make_unique<engine::WebSocketClient>(queue, socketSettings);
        _socket->SetOnOpen([this] {
            _socket->SendText(WalletFrames::Subscription(_uri.handshakeTopic));
            _socket->SendText(WalletFrames::Subscription(_walletId));
        });
        _socket->SetOnMessage([this](const engine::WebSocketMessage& message) { OnText(message.data); });
        _socket->SetOnError([this](const engine::WebSocketError&) { _app._record.Add("BridgeError"); });
        _socket->SetOnClose([this](std::uint16_t, const std::string&) { _open = false; });
        _open = _socket->Connect(WalletFrames::SocketUrl(_uri.bridge));
        return _open;
    }
    bool Open() const { return _open; }

private:
    void OnText(const std::string& text) {
        const auto frame = WalletFrames::Read(text);
        FrameDrop drop = FrameDrop::None;
        const auto message = frame ? WalletFrames::Unseal(frame->payload, _uri.key, drop) : std::nullopt;
        if (!message) {
            engine::Log::Warning(std::string(Tag) + "dropped a bridge frame " +
                                 WalletFrames::Describe(frame ? drop : FrameDrop::NotJson));
            return;
        }
        const std::string method = engine::Json::Get<std::string>(*message, "method", "");
        const auto params = message->find("params");
        const bool hasParams =
            params != message->end() && params->is_array() && !params->empty() && params->front().is_object();
        if (method == WalletFrames::SessionRequest && frame->topic == _uri.handshakeTopic && hasParams &&
            !_requested) {
            _requested = true;
            _dappId = engine::Json::Get<std::string>(params->front(), "peerId", "");
            OnSessionRequest(engine::Json::Get<long long>(*message, "id", 0));
        } else if (method == WalletFrames::SessionUpdate && frame->topic == _walletId && hasParams) {
            const auto update = WalletFrames::ReadSession(params->front());
            if (update && !update->approved && _connected) {
                _connected = false;
                _app._record.Add("Disconnected", {{"by", "game"}});
                _socket->Close();
            }
        }
    }

    void OnSessionRequest(long long id) {
        const WalletAppPlan plan = WalletAppPlan::For(_app._settings, _app._requests);
        _app._record.Add("SessionRequest", {{"answer", plan.kind == WalletAppPlan::Kind::Approve  ? "approve"
                                                       : plan.kind == WalletAppPlan::Kind::Reject ? "reject"
                                                                                                  : "none"}});
        if (plan.kind == WalletAppPlan::Kind::Ignore) {
            return;
        }
        std::weak_ptr<Session> self = weak_from_this();
        _app._scheduler.OnMainThread(plan.delaySeconds, [self, id, plan] {
            if (const auto session = self.lock()) {
                session->Answer(id, plan);
            }
        });
    }

    void Answer(long long id, const WalletAppPlan& plan) {
        const WalletAppSettings& settings = _app._settings;
        if (plan.kind == WalletAppPlan::Kind::Reject) {
            Publish(_dappId, WalletFrames::Failure(id, -32000, "Session Rejected"));
            _app._record.Add("Rejected");
            return;
        }
        SessionAnswer answer{true, settings.accounts, settings.chainId, settings.networkId, _walletId};
        engine::JsonValue result = WalletFrames::SessionParams(answer);
        result["peerMeta"] = {{"name", settings.name}};
        Publish(_dappId, WalletFrames::Result(id, std::move(result)));
        _connected = true;
        engine::JsonValue approved = Counted("accounts", settings.accounts.size());
        approved["chainId"] = settings.chainId;
        _app._record.Add("Approved", std::move(approved));
        if (plan.disconnectAfterSeconds > 0.0) {
            std::weak_ptr<Session> self = weak_from_this();
            _app._scheduler.OnMainThread(plan.disconnectAfterSeconds, [self] {
                if (const auto session = self.lock()) {
                    session->EndFromWallet();
                }
            });
        }
    }

    void EndFromWallet() {
        if (!_connected) {
            return;
        }
        _connected = false;
        Publish(_dappId, WalletFrames::Request(WalletFrames::NewRequestId(), WalletFrames::SessionUpdate,
                                               engine::JsonValue::array({WalletFrames::SessionParams({})})));
        _app._record.Add("Disconnected", {{"by", "wallet"}});
    }

    void Publish(const std::string& topic, const engine::JsonValue& message) {
        const auto sealed = WalletFrames::Seal(message, _uri.key);
        if (!sealed || !_socket->SendText(WalletFrames::Publication(topic, *sealed))) {
            _app._record.Add("SendFailed");
        }
    }

    LocalWalletApp& _app;
    WalletUri _uri;
    std::string _walletId = engine::Uuid::NewV4();
    std::string _dappId;
    std::unique_ptr<engine::WebSocketClient> _socket;
    bool _open = false;
    bool _requested = false;
    bool _connected = false;
};

LocalWalletApp::LocalWalletApp(WalletAppSettings settings)
    : _settings(std::move(settings)), _requests(_settings.sessionRequests) {}

LocalWalletApp::LocalWalletApp() : LocalWalletApp(engine::Settings::Current<WalletAppSettings>()) {}

LocalWalletApp::~LocalWalletApp() = default;

void LocalWalletApp::OpenDeepLink(const std::string& uri) {
    auto request = WalletUri::Parse(uri);
    _record.Add("OpenDeepLink", {{"connectRequest", request.has_value()}});
    engine::Engine* running = engine::Engine::Current();
    if (!request || running == nullptr) {
        engine::Log::Warning(std::string(Tag) + "the link is no connect request it can open");
        return;
    }
    auto session = std::make_shared<Session>(*this, std::move(*request));
    if (!session->Start(running->MainThread())) {
        _record.Add("BridgeError");
        return;
    }
    _sessions.push_back(std::move(session));
}

int LocalWalletApp::OpenSessions() const {
    int open = 0;
    for (const auto& session : _sessions) {
        open += session->Open() ? 1 : 0;
    }
    return open;
}

}  // namespace device
