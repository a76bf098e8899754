/*
 * Runs one whole buffer through an OpenSSL cipher context in either direction: size checks, then
 * init, update and final in that order. PKCS#7 padding is left at OpenSSL's default, so the final
 * step adds it when encrypting and checks it when decrypting.
 */
#include "engine/crypto/CbcCipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/crypto/OpenSslFailure.h"

namespace engine {
namespace {

struct ContextDeleter {
    // Lets unique_ptr free the context on every return path.
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

CryptoResult<Bytes> Fail(CryptoError error, std::string_view name, std::string_view reason) {
    return CryptoResult<Bytes>::Failure(error, std::string(name) + ": " + std::string(reason));
}

}  // namespace

CryptoResult<Bytes> CbcCipher::Run(const EVP_CIPHER* cipher, std::string_view name, Direction direction,
                                   ByteSpan key, ByteSpan iv, ByteSpan input) {
    const bool encrypt = direction == Direction::Encrypt;
    const auto blockSize = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
    // Leaves room for one extra block, so the input size and the padded total both fit the int
    // that OpenSSL takes.
    if (input.size() > INT_MAX - blockSize) {
        return Fail(CryptoError::InvalidParameter, name, "input over 2 GiB");
    }
    // Empty input is refused only for decryption; encrypting it yields one full block of padding.
    if (!encrypt && (input.empty() || input.size() % blockSize != 0)) {
        return Fail(CryptoError::InvalidInput, name,
                    "ciphertext of " + std::to_string(input.size()) + " bytes is not a whole number of " +
                        std::to_string(blockSize) + "-byte blocks");
    }

    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return Fail(CryptoError::LibraryFailure, name, TakeOpenSslErrors());
    }

    // Padding can add a whole block: with 16-byte blocks, 16 bytes encrypt to 32.
    Bytes output(input.size() + blockSize);
    int written = 0;
    if (!input.empty() && EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                                           static_cast<int>(input.size())) != 1) {
        return Fail(CryptoError::LibraryFailure, name, TakeOpenSslErrors());
    }
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        // Drained before the direction is looked at, so a padding failure leaves no entry behind
        // in the queue.
        std::string reason = TakeOpenSslErrors();
        if (encrypt) {
            return Fail(CryptoError::LibraryFailure, name, reason);
        }
        // The buffer may already hold decrypted plaintext from the update step, so it is wiped
        // before its memory is released.
        OPENSSL_cleanse(output.data(), output.size());
        return Fail(CryptoError::BadPadding, name,
                    "bad padding: the data is corrupt or the key or IV is wrong");
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return CryptoResult<Bytes>::Success(std::move(output));
}

}  // namespace engine
