/*
 * Hashes bytes with a sponge: each 136-byte block is XORed into a 25-lane state, which is then
 * permuted. Hash absorbs the full blocks, then one padded last block, and reads the digest from
 * the first lanes. The state is local to each call, so calls share nothing that changes.
 */
#include "engine/crypto/Keccak256.h"

#include "engine/crypto/Hex.h"

namespace engine {
namespace {

constexpr std::size_t Rate = 136;  // bytes absorbed per permutation: 1600 bits minus twice the output

constexpr std::array<std::uint64_t, 24> RoundConstants = {
    0x0000000000000001ull, 0x0000000000008082ull, 0x800000000000808Aull, 0x8000000080008000ull,
    0x000000000000808Bull, 0x0000000080000001ull, 0x8000000080008081ull, 0x8000000000008009ull,
    0x000000000000008Aull, 0x0000000000000088ull, 0x0000000080008009ull, 0x000000008000000Aull,
    0x000000008000808Bull, 0x800000000000008Bull, 0x8000000000008089ull, 0x8000000000008003ull,
    0x8000000000008002ull, 0x8000000000000080ull, 0x000000000000800Aull, 0x800000008000000Aull,
    0x8000000080008081ull, 0x8000000000008080ull, 0x0000000080000001ull, 0x8000000080008008ull,
};

// Rotation of lane (x, y), indexed x + 5 * y.
constexpr std::array<int, 25> Rotations = {0,  1,  62, 28, 27, 36, 44, 6,  55, 20, 3,  10, 43,
                                           25, 39, 41, 45, 15, 21, 8,  18, 2,  61, 56, 14};

using State = std::array<std::uint64_t, 25>;

std::uint64_t RotateLeft(std::uint64_t value, int count) {
    // A count of 0 does occur, for lane (0, 0), and shifting a 64-bit value by 64 is undefined.
    return count == 0 ? value : value << count | value >> (64 - count);
}

void Permute(State& a) {
    for (std::uint64_t roundConstant : RoundConstants) {
        // All five column parities are taken before any lane changes, since each column mixes in
        // the parities of its two neighbours.
        std::array<std::uint64_t, 5> c{};
        for (int x = 0; x < 5; ++x) {
            c[x] = a[x] ^ a[x + 5] ^ a[x + 10] ^ a[x + 15] ^ a[x + 20];
        }
        for (int x = 0; x < 5; ++x) {
            std::uint64_t d = c[(x + 4) % 5] ^ RotateLeft(c[(x + 1) % 5], 1);
            for (int y = 0; y < 25; y += 5) {
                a[x + y] ^= d;
            }
        }
        // Lanes move to new places, so they go to a second array; the next step also needs the old
        // row values while it overwrites a.
        State b{};
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                // For x = 1, y = 0 the lane rotates by 1 and lands at b[0 + 5 * 2] = b[10].
                b[y + 5 * ((2 * x + 3 * y) % 5)] = RotateLeft(a[x + 5 * y], Rotations[x + 5 * y]);
            }
        }
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 25; y += 5) {
                a[x + y] = b[x + y] ^ (~b[(x + 1) % 5 + y] & b[(x + 2) % 5 + y]);
            }
        }
        a[0] ^= roundConstant;
    }
}

void AbsorbBlock(State& state, const std::uint8_t* block) {
    // Fills 136 / 8 = 17 lanes; the other 8 are never touched by input directly.
    for (std::size_t lane = 0; lane < Rate / 8; ++lane) {
        std::uint64_t value = 0;
        // Builds the lane from its highest byte down, a little-endian read whatever the host's
        // byte order.
        for (int i = 7; i >= 0; --i) {
            value = value << 8 | block[lane * 8 + static_cast<std::size_t>(i)];
        }
        state[lane] ^= value;
    }
    Permute(state);
}

}  // namespace

Keccak256::Digest Keccak256::Hash(ByteSpan data) {
    State state{};
    std::size_t offset = 0;
    for (; data.size() - offset >= Rate; offset += Rate) {
        AbsorbBlock(state, data.data() + offset);
    }
    // Absorbed even when no data is left: 136 bytes of input make one full block and one of
    // padding alone.
    std::array<std::uint8_t, Rate> last{};
    std::copy(data.begin() + static_cast<std::ptrdiff_t>(offset), data.end(), last.begin());
    // XOR lets both marks share a byte: with 135 bytes left over, the last byte becomes 0x81.
    last[data.size() - offset] ^= 0x01;
    last[Rate - 1] ^= 0x80;
    AbsorbBlock(state, last.data());

    Digest digest{};
    for (std::size_t i = 0; i < DigestSize; ++i) {
        digest[i] = static_cast<std::uint8_t>(state[i / 8] >> (8 * (i % 8)));
    }
    return digest;
}

std::string Keccak256::HashHex(std::string_view text) {
    return Hex::Encode(Hash(AsBytes(text)));
}

}  // namespace engine
