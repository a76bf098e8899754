/*
 * Gives analytics events and their parameters one spelling, as compile-time strings in a struct
 * that needs no instance. These are plain character pointers, so == between two of them compares
 * addresses; compare the text through std::string or std::string_view.
 */
#pragma once

namespace omnara {

// The SDK's analytics event names and predefined parameter names.
struct EventKeys {
    // The text, not the constant's name, is what a sender passes on, and the two differ: STARTED
    // here is spelled "Start".
    static constexpr const char* KEY_SESSION_STARTED = "SDKSession_Start";
    static constexpr const char* KEY_SESSION_PAUSED = "SDKSession_Pause";
    static constexpr const char* KEY_SESSION_CONTINUED = "SDKSession_Continue";
    static constexpr const char* KEY_SESSION_ENDED = "SDKSession_End";
    static constexpr const char* KEY_LEVEL_STARTED = "Level_Start";
    static constexpr const char* KEY_LEVEL_FAILED = "Level_Failed";
    static constexpr const char* KEY_LEVEL_COMPLETED = "Level_Completed";
    static constexpr const char* KEY_WALLET_CONNECTED = "Wallet_Connected";
    static constexpr const char* KEY_WALLET_DISCONNECTED = "Wallet_Disconnected";
    static constexpr const char* KEY_OWNER_ADDRESS = "owner_address";
    static constexpr const char* KEY_SCHOLAR_ADDRESS = "scholar_address";
    static constexpr const char* KEY_SELECTED_NFT_ID = "selected_nft_id";
    static constexpr const char* KEY_NFT_REWARDABLE = "nft_rewardable";
    static constexpr const char* KEY_NFT_TOKEN_ADDRESS = "nft_token_address";
    // The total is plain "play_time"; only the per-level value below carries a prefix.
    static constexpr const char* KEY_TOTAL_PLAY_TIME = "play_time";
    static constexpr const char* KEY_LEVEL_PLAY_TIME = "level_play_time";
    static constexpr const char* KEY_LEVEL_REPLAY_ID = "level_replay_id";
};

}  // namespace omnara
