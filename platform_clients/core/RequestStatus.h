#pragma once

#include <string_view>

namespace platform_clients {

// Where a platform-client request stands. A request starts ReadyToSend, is WaitingForAnswer
// while its call runs, and ends in one of the five final states.
enum class RequestStatus {
    ReadyToSend = 0,
    WaitingForAnswer = 1,
    SuccessCompleted = 2,
    FailedTimeOut = 3,
    FailedInvalidData = 4,
    FailedUnknown = 5,
    FailedSessionExpired = 6,
};

std::string_view ToString(RequestStatus status);
bool IsFailure(RequestStatus status);

// The one mapping of backend error codes for every call of both services.
RequestStatus StatusForErrorCode(int code);

}  // namespace platform_clients
