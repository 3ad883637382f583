/*
 * Declares the serializer without encryption, whose private save and load are reached through the
 * interface's templates.
 */
#pragma once

#include <memory>
#include <string>

#include "storage/localsave/ISerialization.h"
#include "storage/localsave/RwFileService.h"

namespace Halvor::LocalSave::Serialization {

/// Stores the bytes of a record as they are.
class PlainSerializer final : public Object, public ISerialization {
public:
    explicit PlainSerializer(std::shared_ptr<File::RwFileService> rw);

    static void Describe(TypeTable<PlainSerializer>& type);

    void RemoveFile(const std::string& filename = Util::DirUtil::DefaultFile) override;
    bool IsUnreadable(const std::string& filename) override;

private:
    Task<> SaveAsync(Files::Bytes record, std::string filename) override;
    Task<> LoadAsync(std::string filename, Decoder decode) override;

    // Order, pending paths and notes of damage are kept per service, so serializers working on the
    // same files need to share one.
    std::shared_ptr<File::RwFileService> _rwService;
};

}  // namespace Halvor::LocalSave::Serialization
