/*
 * Puts encryption between the typed save interface and the file service. A record is encrypted
 * before its write is queued, and decrypted within the turn that reads it. Both directions use the
 * password and salt held here, so a file needs the pair it was saved with.
 */
#include "storage/localsave/EncryptedSerializer.h"

#include <utility>

#include "storage/localsave/EncryptionUtility.h"

namespace Halvor::LocalSave::Serialization {

namespace Cipher = Util::EncryptionUtility;

EncryptedSerializer::EncryptedSerializer(std::shared_ptr<File::RwFileService> rw, std::string_view k,
                                         std::string_view s)
    : _key(k.begin(), k.end()), _salt(s.begin(), s.end()), _rwService(std::move(rw)) {}

void EncryptedSerializer::Describe(TypeTable<EncryptedSerializer>& type) {
    type.Implements<ISerialization>();
}

void EncryptedSerializer::RemoveFile(const std::string& filename) {
    _rwService->RemoveFile(filename);
}

bool EncryptedSerializer::IsUnreadable(const std::string& filename) {
    return _rwService->IsUnreadable(filename);
}

Task<> EncryptedSerializer::SaveAsync(Files::Bytes record, std::string filename) {
    return _rwService->WriteInTurnAsync(Cipher::AES_Encrypt(record, _key, _salt).Result(), std::move(filename));
}

Task<> EncryptedSerializer::LoadAsync(std::string filename, Decoder decode) {
    // The captured references stay valid because this coroutine's frame outlives the awaited read.
    // A failed decryption is noted by the file service as damage, just as a failure of `decode`
    // is.
    const Decoder decrypt = [&](const Files::Bytes& cipher) {
        decode(Cipher::AES_Decrypt(cipher, _key, _salt).Result());
    };
    co_await _rwService->ReadInTurnAsync(std::move(filename), decrypt);
}

}  // namespace Halvor::LocalSave::Serialization
