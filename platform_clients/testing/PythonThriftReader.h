#pragma once

#include <string>

namespace platform_clients::testing {

// Decodes a login call's bytes with Python's Thrift library (code generated from the same
// .thrift file at test time): "message login 1 1" and one "field=value" line per field, sorted.
std::string DecodeLoginWithPython(const std::string& thriftFile, const std::string& body);

}  // namespace platform_clients::testing
