#pragma once

#include <cstdint>
#include <span>

#include "runtime/Files.h"
#include "runtime/Task.h"

/// AES-256 in CBC mode with PKCS#7 padding. Key and initialisation vector are the 48 bytes that PBKDF2 (HMAC-SHA1, 256
/// iterations) derives from password and salt, so equal input gives equal output. Existing files depend on all of that.
///
/// The tasks have ended when the call returns. A salt under eight bytes fails them with `ArgumentError`.
namespace Halvor::LocalSave::Util::EncryptionUtility {

Task<Files::Bytes> AES_Encrypt(std::span<const uint8_t> bytesToBeEncrypted, std::span<const uint8_t> passwordBytes,
                               std::span<const uint8_t> saltBytes);

/// Fails when the length or the padding is wrong, which is how a wrong password nearly always shows.
Task<Files::Bytes> AES_Decrypt(std::span<const uint8_t> bytesToBeDecrypted, std::span<const uint8_t> passwordBytes,
                               std::span<const uint8_t> saltBytes);

}  // namespace Halvor::LocalSave::Util::EncryptionUtility
