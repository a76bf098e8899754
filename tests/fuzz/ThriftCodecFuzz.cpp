// The engine's Thrift codec on the reply structs of both platform services, with its default
// limits. The first byte picks the struct; the rest is its encoding. A struct that decodes
// encodes to bytes that decode and encode to the same bytes again; no decoding allocates more
// than the input could hold (fuzz.sh runs this target under a malloc limit).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Hadrel.h"
#include "Service.h"
#include "engine/log/Log.h"
#include "engine/net/ThriftCodec.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

const engine::ThriftCodec& Codec() {
    static const engine::ThriftCodec codec;
    return codec;
}

template <class T>
void RoundTrip(std::string_view bytes, const char* name) {
    T value;
    if (!Codec().Read(bytes, value, name)) {
        return;
    }
    const std::string written = Codec().Write(value);
    T again;
    std::string error;
    FUZZ_CHECK(Codec().Read(written, again, name, &error),
               std::string(name) + " does not read back: " + error);
    FUZZ_CHECK(Codec().Write(again) == written, std::string(name) + " reads back as another value");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace hadrel = HadrelClient::wire;
    namespace ovo = OvoClient::wire;
    fuzz::FuzzInput input(data, size);
    const std::uint8_t kind = input.Byte();
    const std::string_view bytes = input.Rest();
    switch (kind % 9) {
        case 0:
            RoundTrip<hadrel::Hadrel_login_result>(bytes, "Hadrel login reply");
            break;
        case 1:
            RoundTrip<hadrel::Hadrel_trackEvents_result>(bytes, "Hadrel trackEvents reply");
            break;
        case 2:
            RoundTrip<hadrel::Hadrel_isConsentNeeded_result>(bytes, "Hadrel isConsentNeeded reply");
            break;
        case 3:
            RoundTrip<hadrel::Hadrel_dataDownloadRequest_result>(bytes, "Hadrel data request reply");
            break;
        case 4:
            RoundTrip<ovo::Service_login_result>(bytes, "Ovo login reply");
            break;
        case 5:
            RoundTrip<ovo::Service_trackEvents_result>(bytes, "Ovo trackEvents reply");
            break;
        case 6:
            RoundTrip<ovo::Service_getTokenBalance_result>(bytes, "Ovo getTokenBalance reply");
            break;
        case 7:
            RoundTrip<ovo::Service_getRewardingWindow_result>(bytes, "Ovo getRewardingWindow reply");
            break;
        default:
            RoundTrip<hadrel::Hadrel_dataRemovalRequest_result>(bytes, "Hadrel dataRemovalRequest reply");
            break;
    }
    return 0;
}
