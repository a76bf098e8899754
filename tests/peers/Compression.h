#pragma once

#include <string>
#include <string_view>

namespace peers {

// zlib encodings as a server would send them under "Content-Encoding".
std::string Gzip(std::string_view data);
// "deflate" in HTTP means the zlib wrapper (RFC 1950) around raw deflate.
std::string Deflate(std::string_view data);

}  // namespace peers
