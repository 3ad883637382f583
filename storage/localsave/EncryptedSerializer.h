#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "storage/localsave/ISerialization.h"
#include "storage/localsave/RwFileService.h"

namespace Halvor::LocalSave::Serialization {

/// Stores the bytes of a record encrypted as `EncryptionUtility` does it.
class EncryptedSerializer final : public Object, public ISerialization {
public:
    /// `k` is the password and `s` the salt. With a salt under eight bytes every save fails.
    EncryptedSerializer(std::shared_ptr<File::RwFileService> rw, std::string_view k, std::string_view s);

    static void Describe(TypeTable<EncryptedSerializer>& type);

    void RemoveFile(const std::string& filename = Util::DirUtil::DefaultFile) override;
    bool IsUnreadable(const std::string& filename) override;

private:
    Task<> SaveAsync(Files::Bytes record, std::string filename) override;
    Task<> LoadAsync(std::string filename, Decoder decode) override;

    Files::Bytes _key;
    Files::Bytes _salt;
    std::shared_ptr<File::RwFileService> _rwService;
};

}  // namespace Halvor::LocalSave::Serialization
