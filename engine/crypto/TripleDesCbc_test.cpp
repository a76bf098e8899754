/*
 * Checks Triple-DES in CBC mode against published blocks, and checks its two-key form, padding and
 * refusals. The published vector is for ECB, so the first test shapes its input to make the
 * chaining cancel out. The refusal tests are tables of named cases, each expecting one exact error
 * code. Key, Iv and the P and C blocks are shared, and tests that need a damaged variant alter a
 * copy.
 */
#include "engine/crypto/TripleDesCbc.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Hex.h"

namespace engine {
namespace {

// Takes Value() without testing Ok(), so pass valid hex literals.
Bytes FromHex(std::string_view text) {
    return Hex::Decode(text).Value();
}

// The loop runs over a's length, so b must be at least as long.
Bytes Xor(ByteSpan a, ByteSpan b) {
    Bytes out(a.begin(), a.end());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] ^= b[i];
    }
    return out;
}

Bytes Concat(std::initializer_list<ByteSpan> parts) {
    Bytes out;
    for (ByteSpan part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// The three-key example of NIST SP 800-67 (ECB over "The qufck brown fox jump").
const Bytes Key = FromHex("0123456789abcdef23456789abcdef01456789abcdef0123");
// The blocks pair up by number: C1 is P1 enciphered alone under Key, and so on.
const Bytes P1 = FromHex("5468652071756663"), P2 = FromHex("6b2062726f776e20"),
            P3 = FromHex("666f78206a756d70");
const Bytes C1 = FromHex("a826fd8ce53b855f"), C2 = FromHex("cce21c8112256fe6"),
            C3 = FromHex("68d5c05dd9b6b900");
// The vector test cancels this value out, so it needs only the right length, 8 bytes.
const Bytes Iv = FromHex("f0e1d2c3b4a59687");

TEST(TripleDesCbc, ChainsTheNistBlockVector) {
    // CBC enciphers each block XOR the previous ciphertext (the IV first); feeding those XORs in
    // advance makes the CBC output the published ECB blocks, followed by the padding block.
    const Bytes input = Concat({Xor(P1, Iv), Xor(P2, C1), Xor(P3, C2)});
    auto encrypted = TripleDesCbc::Encrypt(input, Key, Iv);
    ASSERT_TRUE(encrypted.Ok()) << encrypted.Message();
    // The 24 input bytes fill three blocks exactly, so PKCS#7 adds a whole fourth block, giving
    // 32.
    ASSERT_EQ(encrypted.Value().size(), 32u);
    // The fourth block is left out, as the example has no ciphertext for the padding.
    EXPECT_EQ(Bytes(encrypted.Value().begin(), encrypted.Value().begin() + 24), Concat({C1, C2, C3}));

    auto decrypted = TripleDesCbc::Decrypt(encrypted.Value(), Key, Iv);
    ASSERT_TRUE(decrypted.Ok()) << decrypted.Message();
    EXPECT_EQ(decrypted.Value(), input);
}

TEST(TripleDesCbc, TwoKeyFormIsThreeKeyWithK3EqualK1) {
    // Key's own third part differs from its first, so the EXPECT_NE below shows that the third
    // part does affect the output.
    const Bytes twoKey(Key.begin(), Key.begin() + 16);
    const Bytes asThreeKey = Concat({twoKey, ByteSpan(Key).first(8)});
    auto fromTwo = TripleDesCbc::Encrypt(AsBytes("guild chat line"), twoKey, Iv);
    auto fromThree = TripleDesCbc::Encrypt(AsBytes("guild chat line"), asThreeKey, Iv);
    ASSERT_TRUE(fromTwo.Ok() && fromThree.Ok());
    EXPECT_EQ(fromTwo.Value(), fromThree.Value());
    EXPECT_NE(fromTwo.Value(), TripleDesCbc::Encrypt(AsBytes("guild chat line"), Key, Iv).Value());

    auto back = TripleDesCbc::Decrypt(fromTwo.Value(), twoKey, Iv);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(ToText(back.Value()), "guild chat line");
}

TEST(TripleDesCbc, EmptyTextIsOnePaddingBlockOfTwelveBase64Characters) {
    // The 24 key characters split into three different parts, which the weak key check needs. The
    // 8 output bytes become 12 Base64 characters, since each started group of three bytes gives
    // four.
    auto encrypted = TripleDesCbc::Encrypt({}, AsBytes("0123456789abcdefghijklmn"), AsBytes("12345678"));
    ASSERT_TRUE(encrypted.Ok());
    EXPECT_EQ(encrypted.Value().size(), 8u);
    EXPECT_EQ(Base64::Encode(encrypted.Value()).size(), 12u);
}

TEST(TripleDesCbc, RefusesBadKeysAndIvs) {
    const Bytes k1 = FromHex("0123456789abcdef");
    const Bytes k2 = FromHex("23456789abcdef01");
    const Bytes k1OtherParity = FromHex("0022446688aaccee");  // k1 with every low bit cleared
    struct BadCase {
        const char* name;
        Bytes key;
        Bytes iv;
        CryptoError expected;
    };
    const BadCase cases[] = {
        {"8-byte key", k1, Iv, CryptoError::InvalidKey},
        {"15-byte key", Bytes(15, 0x5a), Iv, CryptoError::InvalidKey},
        {"32-byte key", Bytes(32, 0x5a), Iv, CryptoError::InvalidKey},
        {"two-key K1 = K2", Concat({k1, k1}), Iv, CryptoError::WeakKey},
        {"two-key K1 = K2 but for parity", Concat({k1, k1OtherParity}), Iv, CryptoError::WeakKey},
        {"three-key K1 = K2", Concat({k1, k1, k2}), Iv, CryptoError::WeakKey},
        {"three-key K2 = K3", Concat({k1, k2, k2}), Iv, CryptoError::WeakKey},
        {"7-byte IV", Key, Bytes(7, 1), CryptoError::InvalidIv},
        {"16-byte IV", Key, Bytes(16, 1), CryptoError::InvalidIv},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto encrypted = TripleDesCbc::Encrypt(AsBytes("text"), c.key, c.iv);
        ASSERT_FALSE(encrypted.Ok());
        EXPECT_EQ(encrypted.Error(), c.expected);
        // Eight zero bytes make a whole block, so the input size gives no reason to refuse, and
        // the key or IV error must come back instead.
        EXPECT_EQ(TripleDesCbc::Decrypt(Bytes(8, 0), c.key, c.iv).Error(), c.expected);
    }
    // K1 = K3 is the ordinary two-key form, not weak.
    EXPECT_TRUE(TripleDesCbc::Encrypt(AsBytes("text"), Concat({k1, k2, k1}), Iv).Ok());
}

TEST(TripleDesCbc, RefusesDamagedCiphertext) {
    const Bytes valid = TripleDesCbc::Encrypt(Concat({P1, P2}), Key, Iv).Value();
    Bytes badPad = valid;
    // The 16 plaintext bytes encrypt to 24, so this is index 15, the last byte of the second
    // block. CBC decryption XORs that block into the third, which turns the final pad byte from
    // 0x08 into 0x00, a value PKCS#7 doesn't allow.
    badPad[valid.size() - 9] ^= 0x08;  // the last pad byte becomes 0x00
    Bytes wrongKey = Key;
    // Bit 0x10 is not a parity bit, so DES really sees another key. A wrong key can yield valid
    // padding by chance, but with fixed inputs the outcome is the same on every run.
    wrongKey[3] ^= 0x10;
    struct BadCase {
        const char* name;
        Bytes input;
        Bytes key;
        CryptoError expected;
    };
    // Even an empty text encrypts to one block, so empty ciphertext is an error. The partial case
    // has 24 - 3 = 21 bytes, not a multiple of 8.
    const BadCase cases[] = {
        {"empty", {}, Key, CryptoError::InvalidInput},
        {"partial block", Bytes(valid.begin(), valid.end() - 3), Key, CryptoError::InvalidInput},
        {"bad padding", badPad, Key, CryptoError::BadPadding},
        {"wrong key", valid, wrongKey, CryptoError::BadPadding},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto decrypted = TripleDesCbc::Decrypt(c.input, c.key, Iv);
        ASSERT_FALSE(decrypted.Ok());
        EXPECT_EQ(decrypted.Error(), c.expected);
    }
}

}  // namespace
}  // namespace engine
