// The web3 backend's service contract. Every field is optional: a writer sends a field only when
// it was set, so the backend can tell "not sent" from an empty value. Enumerations travel as
// i32; fields that carry one are declared i32, so a reader keeps a value without a name as its
// number instead of forcing it into the enumeration.

namespace cpp OvoClient.wire

enum ErrorCode {
  UnknownError = 1,
  InvalidSession = 2,
  InvalidCredentials = 3,
  InvalidSDKAPIKey = 4
}

enum ContractType {
  OVO = 1,
  KRO = 2
}

enum OS {
  Android = 1,
  iOS = 2
}

struct SessionProperties {
  1: optional i32 os  // OS
  2: optional string idfa
  3: optional string sdkVersion
  4: optional string appVersion
  5: optional string bundleID
  6: optional i32 build
  7: optional i64 installTime
  8: optional string deviceModel
  9: optional string osVersion
}

struct LoginRequest {
  1: optional string apiKey
  2: optional string ovoUserID
  3: optional string authToken
  4: optional string deviceToken
  5: optional SessionProperties properties
}

struct LoginResponse {
  1: optional string sessionID
  2: optional bool newUser
  3: optional string ovoUserID
  4: optional string authToken
  5: optional string deviceToken
  6: optional i64 serverTime
  7: optional i32 batchSize
  8: optional bool debugPanel
}

struct AnalyticsEvent {
  1: optional string name
  2: optional i64 timestamp
  3: optional map<string, string> data
  4: optional string replay_id
  5: optional i64 gameSessionID
  6: optional bool isOffline
}

struct TokenBalance {
  1: optional i32 ct  // ContractType
  2: optional string nftID
  3: optional string tokens
}

struct RewardingWindow {
  1: optional string nftID
  2: optional i64 secs
}

exception ServiceError {
  1: optional i32 code  // ErrorCode
  2: optional string msg
  3: optional map<string, string> params
}

service Service {
  LoginResponse login(1: LoginRequest req) throws (1: ServiceError error)
  bool trackEvents(1: string sessionID, 2: list<AnalyticsEvent> events) throws (1: ServiceError error)
  TokenBalance getTokenBalance(1: string sessionID, 2: string walletAddr, 3: string nftID)
      throws (1: ServiceError error)
  RewardingWindow getRewardingWindow(1: string sessionID, 2: string nftID)
      throws (1: ServiceError error)
}
