/*
 * Looks a status code up in a fixed table by binary search and falls back to the number as text.
 * The table is built at compile time and only read, so calls from several threads need no lock.
 */
#include "platform_clients/core/HttpStatusName.h"

#include <algorithm>
#include <iterator>

namespace platform_clients {
namespace {

struct Named {
    int status;
    const char* name;
};

// Rows must stay in rising order of status. The names go into failure texts exactly as spelled
// here, so editing one changes those texts.
constexpr Named names[] = {
    {100, "Continue"},
    {101, "SwitchingProtocols"},
    {102, "Processing"},
    {103, "EarlyHints"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "NonAuthoritativeInformation"},
    {204, "NoContent"},
    {205, "ResetContent"},
    {206, "PartialContent"},
    {207, "MultiStatus"},
    {208, "AlreadyReported"},
    {226, "IMUsed"},
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {305, "UseProxy"},
    {306, "Unused"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"},
    {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"},
    {417, "ExpectationFailed"},
    {421, "MisdirectedRequest"},
    {422, "UnprocessableEntity"},
    {423, "Locked"},
    {424, "FailedDependency"},
    {425, "TooEarly"},
    {426, "UpgradeRequired"},
    {428, "PreconditionRequired"},
    {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"},
    {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
    {505, "HttpVersionNotSupported"},
    {506, "VariantAlsoNegotiates"},
    {507, "InsufficientStorage"},
    {508, "LoopDetected"},
    {510, "NotExtended"},
    {511, "NetworkAuthenticationRequired"},
};

// Compares the status alone, which lets the lookup pass a probe row without a name.
constexpr bool ByStatus(const Named& a, const Named& b) {
    return a.status < b.status;
}

// A row added out of order stops the build here instead of making some lookups miss. Two rows with
// the same status would still pass, and the first would be found.
static_assert(std::is_sorted(std::begin(names), std::end(names), ByStatus), "looked up by binary search");

}  // namespace

std::string HttpStatusName(int status) {
    // Finds the first row whose status is not below the one asked for, which need not be equal.
    // For 404 that is its own row; 418 has none, so the search lands on 421 and the result is
    // "418".
    const auto found = std::lower_bound(std::begin(names), std::end(names), Named{status, nullptr}, ByStatus);
    // The end test comes first because a status above 511, such as 600, leaves no row to read.
    return found != std::end(names) && found->status == status ? std::string(found->name)
                                                               : std::to_string(status);
}

}  // namespace platform_clients
