#include "platform_clients/core/RequestStatus.h"

namespace platform_clients {

std::string_view ToString(RequestStatus status) {
    switch (status) {
        case RequestStatus::ReadyToSend:
            return "ReadyToSend";
        case RequestStatus::WaitingForAnswer:
            return "WaitingForAnswer";
        case RequestStatus::SuccessCompleted:
            return "SuccessCompleted";
        case RequestStatus::FailedTimeOut:
            return "FailedTimeOut";
        case RequestStatus::FailedInvalidData:
            return "FailedInvalidData";
        case RequestStatus::FailedUnknown:
            return "FailedUnknown";
        case RequestStatus::FailedSessionExpired:
            return "FailedSessionExpired";
    }
    return "Unknown";
}

bool IsFailure(RequestStatus status) {
    return status == RequestStatus::FailedTimeOut || status == RequestStatus::FailedInvalidData ||
           status == RequestStatus::FailedUnknown || status == RequestStatus::FailedSessionExpired;
}

RequestStatus StatusForErrorCode(int code) {
    constexpr int invalidSession = 2;
    constexpr int invalidCredentials = 3;
    constexpr int invalidSdkApiKey = 4;
    switch (code) {
        case invalidSession:
            return RequestStatus::FailedSessionExpired;
        case invalidCredentials:
        case invalidSdkApiKey:
            return RequestStatus::FailedInvalidData;
        default:
            return RequestStatus::FailedUnknown;
    }
}

}  // namespace platform_clients
