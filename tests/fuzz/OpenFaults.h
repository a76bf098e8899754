#pragma once

#include <string_view>

#include "engine/json/JsonValue.h"

namespace fuzz {

// Faults already reported and being mended elsewhere. An input that only hits one of them is set
// aside (libFuzzer's -1: run, not kept in the corpus) so that a search goes on past it; each
// entry goes once its mend has landed.
class OpenFaults final {
public:
    // nlohmann's "number overflow" (out_of_range 406): Json::Parse lets it escape for a number a
    // double cannot hold instead of failing the parse.
    template <class Body>
    static int SetAside(Body&& body) {
        try {
            body();
            return 0;
        } catch (const engine::JsonValue::out_of_range& error) {
            if (error.id != NumberOverflow) {
                throw;
            }
            return -1;
        }
    }

    // ThriftCodec::NewReadBuffer of no bytes makes a copying TMemoryBuffer of size 0, whose
    // constructor hands memcpy a null destination (undefined behaviour in libthrift's header).
    static bool EmptyThriftMessage(std::string_view bytes) { return bytes.empty(); }

private:
    static constexpr int NumberOverflow = 406;
};

}  // namespace fuzz
