#pragma once

#include <cstdint>

namespace norvo {

// The framework's clock in Unix milliseconds: the host's publisher client's server time (device
// UTC corrected by the offset of the last login), or device UTC where no host runs.
std::int64_t ServerTimeMilliseconds();

// The clock of the open session's stamps (the tracking record's, which keeps the offset the
// session opened on); the framework's clock where no tracking record is held.
std::int64_t SessionTimeMilliseconds();

}  // namespace norvo
