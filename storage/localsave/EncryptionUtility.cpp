/*
 * Encrypts and decrypts save data with OpenSSL. Both entry points run the same routine, which
 * derives key and vector from password and salt, sets up the cipher for one direction and passes
 * the whole input through it at once. The caller's thread does the work.
 */
#include "storage/localsave/EncryptionUtility.h"

#include <array>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "core/extensions/accessors/CastTo.h"
#include "runtime/Errors.h"

namespace Halvor::LocalSave::Util::EncryptionUtility {
namespace {

using ByteSpan = std::span<const uint8_t>;

constexpr size_t KeySize = 32;
constexpr size_t BlockSize = 16;
constexpr size_t ShortestSalt = 8;
constexpr int Iterations = 256;

enum class Direction { Decrypt = 0, Encrypt = 1 };

int LengthOf(ByteSpan bytes) {
    return Extensions::CastTo<int>::From(bytes.size());
}

// Empties OpenSSL's error queue, which belongs to the thread, so that this failure is not taken
// for one of a later call.
void Require(bool succeeded, const char* message) {
    if (succeeded) return;
    ERR_clear_error();
    throw Error(message);
}

Files::Bytes Transform(Direction direction, ByteSpan input, ByteSpan password, ByteSpan salt) {
    if (salt.size() < ShortestSalt) throw ArgumentError("The salt must have at least eight bytes.");

    // One derivation fills both: bytes 0 to 31 are the key, bytes 32 to 47 the vector.
    std::array<uint8_t, KeySize + BlockSize> keyAndVector{};
    Require(PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.data()), LengthOf(password), salt.data(),
                                   LengthOf(salt), Iterations, LengthOf(keyAndVector), keyAndVector.data()),
            "The key cannot be derived.");

    // Owned here so that the context is freed when a later step throws, too.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyAndVector.data(),
                                         keyAndVector.data() + KeySize, static_cast<int>(direction)),
            "The cipher cannot be set up.");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes get a buffer of 36 and
    // encrypt to 32, while 32 bytes fill all 48.
    Files::Bytes output(input.size() + BlockSize);
    int body = 0;
    int tail = 0;
    // The final step writes where the update stopped, so it must come second; on decryption it
    // also checks the padding.
    Require(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), LengthOf(input)) &&
                EVP_CipherFinal_ex(context.get(), output.data() + body, &tail),
            "The data is damaged, or was encrypted with another password.");
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

}  // namespace

Task<Files::Bytes> AES_Encrypt(ByteSpan bytesToBeEncrypted, ByteSpan passwordBytes, ByteSpan saltBytes) {
    co_return Transform(Direction::Encrypt, bytesToBeEncrypted, passwordBytes, saltBytes);
}

Task<Files::Bytes> AES_Decrypt(ByteSpan bytesToBeDecrypted, ByteSpan passwordBytes, ByteSpan saltBytes) {
    co_return Transform(Direction::Decrypt, bytesToBeDecrypted, passwordBytes, saltBytes);
}

}  // namespace Halvor::LocalSave::Util::EncryptionUtility
