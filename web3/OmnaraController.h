#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/event/ConcurrentEvent.h"
#include "engine/event/EventToken.h"
#include "web3/NftData.h"
#include "web3/WalletData.h"

namespace omnara {

enum class ErrorReason { None = 0, NoWallet = 1, Other = 2 };

// The process-wide side of the SDK root: the wallet state, the SDK's wallet events and the
// operations that change the connection and announce it. State is written on the main thread;
// listeners may be added and removed from any thread, and each removal takes one registration.
// Connected and Disconnected raise their events one dispatcher pass later, with the address
// (and chain) that WalletData holds at delivery.
class OmnaraController final {
public:
    static constexpr int POLYGON_CHAIN_ID = 137;

    static inline engine::ConcurrentEvent<> Initialized;
    static inline engine::ConcurrentEvent<> WalletPrepared;
    static inline engine::ConcurrentEvent<> SocketDisconnected;
    static inline engine::ConcurrentEvent<const std::string&> WalletConnectedToPolygon;
    static inline engine::ConcurrentEvent<const std::string&, int> WalletConnectedToNotPolygon;
    static inline engine::ConcurrentEvent<const std::string&> WalletDisconnected;
    static inline engine::ConcurrentEvent<const std::shared_ptr<NftData>&> NftSelected;
    static inline engine::ConcurrentEvent<ErrorReason> Error;

    static ::omnara::WalletData& WalletData();
    static bool IsConnected() { return _isConnected; }
    static bool IsSocketConnected() { return _isSocketConnected; }
    static bool AnySupportedWalletInstalled() { return _anySupportedWalletInstalled; }
    static bool IsInitialized() { return _isInitialized; }

    // At once when the SDK is initialised, else on its Initialized; the registration made then.
    static std::optional<engine::EventToken> SubscribeToInit(std::function<void()> callback);
    // The root controller's end of its initialisation: the SDK counts as initialised and
    // Initialized is raised.
    static void CompleteInitialization();
    static void Connected(bool onPolygon);
    static void Disconnected();
    static void ClearSelectedNftData();
    static void SetConnectedWalletAddress(std::string address);
    static void SetConnectedChainId(int chainId);
    static bool IsConnectedToPolygon();
    // The root's record of its wallet-connect client being prepared and of the wallet-app check.
    static void SetSocketConnected(bool connected) { _isSocketConnected = connected; }
    static void SetAnySupportedWalletInstalled(bool installed) { _anySupportedWalletInstalled = installed; }

private:
    static inline bool _isConnected = false;
    static inline bool _isSocketConnected = false;
    static inline bool _anySupportedWalletInstalled = false;
    static inline bool _isInitialized = false;
};

}  // namespace omnara
