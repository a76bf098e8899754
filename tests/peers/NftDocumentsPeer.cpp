/*
 * Serves a JSON document and a PNG for each token, and measures how many requests overlap.
 * AddToken builds both default replies, and these, like the scripted ones, go through Serve, which
 * wraps each reply in a handler that counts itself in, sleeps for the set delay and counts itself
 * out. The counters are atomics because handlers run at once on several server threads.
 */
#include "tests/peers/NftDocumentsPeer.h"

#include <zlib.h>

#include <thread>
#include <utility>

#include "engine/json/Json.h"

namespace peers {
namespace {

// Most significant byte first, as PNG wants its integers: 64 becomes 00 00 00 40.
void BigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk such
// as IEND still has both.
void Chunk(std::string& png, const char* type, const std::string& data) {
    BigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    BigEndian(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                    static_cast<uInt>(typed.size()))));
}

}  // namespace

NftDocumentsPeer::NftDocumentsPeer() = default;

std::string NftDocumentsPeer::DocumentUrl(std::uint64_t tokenId) const {
    return _server.Url("/nft/" + std::to_string(tokenId) + ".json");
}

std::string NftDocumentsPeer::PictureUrl(std::uint64_t tokenId) const {
    return _server.Url("/nft/" + std::to_string(tokenId) + ".png");
}

void NftDocumentsPeer::AddToken(std::uint64_t tokenId, int pictureSide) {
    const std::string id = std::to_string(tokenId);
    ScriptDocument(
        tokenId, {.body = engine::Json::Dump({{"name", "Quendle Striker #" + id},
                                              {"description", "A striker of the Quendle collection"},
                                              {"image", PictureUrl(tokenId)},
                                              {"attributes", {{{"trait_type", "Power"}, {"value", "3"}}}}})});
    ScriptPicture(tokenId, {.contentType = "image/png", .body = PngBytes(pictureSide, pictureSide)});
}

void NftDocumentsPeer::ScriptDocument(std::uint64_t tokenId, ScriptedReply reply) {
    Serve("/nft/" + std::to_string(tokenId) + ".json", std::move(reply));
}

void NftDocumentsPeer::ScriptPicture(std::uint64_t tokenId, ScriptedReply reply) {
    Serve("/nft/" + std::to_string(tokenId) + ".png", std::move(reply));
}

void NftDocumentsPeer::Serve(const std::string& path, ScriptedReply reply) {
    _server.Handle(path, [this, reply = std::move(reply)](const RecordedRequest&) {
        const int now = ++_atOnce;
        int most = _mostAtOnce.load();
        // Raises the maximum without a lock. A failed exchange reloads most, so the loop ends once
        // this thread's count is stored or another thread has stored one at least as high.
        while (now > most && !_mostAtOnce.compare_exchange_weak(most, now)) {
        }
        // Sleeping while still counted is what makes overlapping requests visible. The delay is
        // read per request, so a change also affects paths already scripted.
        std::this_thread::sleep_for(std::chrono::milliseconds(_delayMs.load()));
        --_atOnce;
        return reply;
    });
}

std::string NftDocumentsPeer::PngBytes(int width, int height) {
    // 8-bit RGB rows, each after its filter byte 0.
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        for (int x = 0; x < width; ++x) {
            raw += std::string{'\x28', '\x78', '\xc8'};
        }
    }
    // An upper bound for the buffer; compress replaces it with the real size, to which the string
    // is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    std::string header;
    BigEndian(header, static_cast<std::uint32_t>(width));
    BigEndian(header, static_cast<std::uint32_t>(height));
    // Built from a list of chars because a string literal would end at the first zero byte.
    header += std::string{'\x08', '\x02', '\x00', '\x00', '\x00'};
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace peers
