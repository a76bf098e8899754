#pragma once

#include <string>

namespace platform_clients {

// The status code's name as the failure reports show it ("NotFound", "InternalServerError"); a
// code without a standard name is shown as its number.
std::string HttpStatusName(int status);

}  // namespace platform_clients
