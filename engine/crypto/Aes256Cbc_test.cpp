/*
 * Checks the cipher against published vectors, then round trips around the block size, then the
 * error reported for each kind of bad input. The cases share the key, IV and plaintext constants
 * below, and tamper with copies.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <gtest/gtest.h>

#include "engine/crypto/Hex.h"

namespace engine {
namespace {

Bytes FromHex(std::string_view text) {
    return Hex::Decode(text).Value();
}

// NIST SP 800-38A, F.2.5 and F.2.6 (CBC-AES256).
const Bytes Key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes Iv = FromHex("000102030405060708090a0b0c0d0e0f");
// 64 bytes, exactly four blocks, so encrypting it adds a whole block of padding.
const Bytes Plaintext = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes Ciphertext = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(Aes256Cbc, EncryptMatchesNistVectorThenAddsOnePaddingBlock) {
    auto encrypted = Aes256Cbc::Encrypt(Plaintext, Key, Iv);
    // ASSERT leaves the test here on failure, before Value is read from a failed result.
    ASSERT_TRUE(encrypted.Ok()) << encrypted.Message();
    const Bytes& out = encrypted.Value();
    ASSERT_EQ(out.size(), Plaintext.size() + Aes256Cbc::BlockSize);
    // The vector has no padding, so it is compared with the first 64 of the 80 output bytes.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 64), Ciphertext);

    auto decrypted = Aes256Cbc::Decrypt(out, Key, Iv);
    ASSERT_TRUE(decrypted.Ok()) << decrypted.Message();
    EXPECT_EQ(decrypted.Value(), Plaintext);
}

TEST(Aes256Cbc, PaddingLengthsRoundTrip) {
    // Sizes on both sides of a block edge: 0 and 15 give 16 bytes, 16 and 17 give 32, and 33 gives
    // 48. A full block still grows, since padding is at least one byte.
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 33u}) {
        SCOPED_TRACE(size);
        const Bytes plain(Plaintext.begin(), Plaintext.begin() + static_cast<std::ptrdiff_t>(size));
        auto encrypted = Aes256Cbc::Encrypt(plain, Key, Iv);
        ASSERT_TRUE(encrypted.Ok());
        EXPECT_EQ(encrypted.Value().size(), (size / 16 + 1) * 16);
        auto decrypted = Aes256Cbc::Decrypt(encrypted.Value(), Key, Iv);
        ASSERT_TRUE(decrypted.Ok()) << decrypted.Message();
        EXPECT_EQ(decrypted.Value(), plain);
    }
}

TEST(Aes256Cbc, RefusesBadInputWithTheReason) {
    const Bytes valid = Aes256Cbc::Encrypt(Plaintext, Key, Iv).Value();
    // The last plaintext block is sixteen 0x10 bytes; flipping a bit of the block before it flips
    // the same bit of the last pad byte, which is then 0x00 (never valid) or 0x11 (over 16).
    Bytes padToZero = valid;
    // valid has 80 bytes, so this is index 63, the last byte of the fourth block. CBC XORs that
    // block into the decrypted fifth one: 0x10 ^ 0x10 gives 0x00, and below 0x10 ^ 0x01 gives
    // 0x11, which is 17.
    padToZero[valid.size() - 17] ^= 0x10;
    Bytes padTo17 = valid;
    padTo17[valid.size() - 17] ^= 0x01;
    Bytes wrongKey = Key;
    // Some wrong keys would pass the padding check, but key, IV and data are constants here, so
    // the outcome is the same on every run.
    wrongKey[0] ^= 0x01;

    struct BadCase {
        const char* name;
        Bytes input;
        Bytes key;
        Bytes iv;
        CryptoError expected;
    };
    const BadCase cases[] = {
        {"short key", valid, Bytes(31, 1), Iv, CryptoError::InvalidKey},
        {"long key", valid, Bytes(33, 1), Iv, CryptoError::InvalidKey},
        {"short IV", valid, Key, Bytes(15, 1), CryptoError::InvalidIv},
        {"empty ciphertext", {}, Key, Iv, CryptoError::InvalidInput},
        {"partial block", Bytes(valid.begin(), valid.end() - 1), Key, Iv, CryptoError::InvalidInput},
        {"pad byte zero", padToZero, Key, Iv, CryptoError::BadPadding},
        {"pad byte too large", padTo17, Key, Iv, CryptoError::BadPadding},
        {"wrong key", valid, wrongKey, Iv, CryptoError::BadPadding},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto decrypted = Aes256Cbc::Decrypt(c.input, c.key, c.iv);
        ASSERT_FALSE(decrypted.Ok());
        EXPECT_EQ(decrypted.Error(), c.expected);
        // The algorithm name must be in the message whether the size checks in Run or the cipher
        // behind them refused the input.
        EXPECT_NE(decrypted.Message().find("AES-256-CBC"), std::string::npos) << decrypted.Message();
    }
    // Encrypt has the same size checks: a 16-byte key is refused rather than taken as a shorter
    // AES key, and an empty IV gets no default.
    EXPECT_EQ(Aes256Cbc::Encrypt(Plaintext, Bytes(16, 1), Iv).Error(), CryptoError::InvalidKey);
    EXPECT_EQ(Aes256Cbc::Encrypt(Plaintext, Key, {}).Error(), CryptoError::InvalidIv);
}

}  // namespace
}  // namespace engine
