/*
 * Hands record bytes to the file service unchanged and takes them back the same way, leaving
 * encoding to the interface's templates and order to the service.
 */
#include "storage/localsave/PlainSerializer.h"

#include <utility>

namespace Halvor::LocalSave::Serialization {

PlainSerializer::PlainSerializer(std::shared_ptr<File::RwFileService> rw) : _rwService(std::move(rw)) {}

void PlainSerializer::Describe(TypeTable<PlainSerializer>& type) {
    type.Implements<ISerialization>();
}

void PlainSerializer::RemoveFile(const std::string& filename) {
    _rwService->RemoveFile(filename);
}

bool PlainSerializer::IsUnreadable(const std::string& filename) {
    return _rwService->IsUnreadable(filename);
}

Task<> PlainSerializer::SaveAsync(Files::Bytes record, std::string filename) {
    // The in-turn write accepts a path that is still pending, so two quick saves both run, the
    // later one last.
    return _rwService->WriteInTurnAsync(std::move(record), std::move(filename));
}

Task<> PlainSerializer::LoadAsync(std::string filename, Decoder decode) {
    return _rwService->ReadInTurnAsync(std::move(filename), std::move(decode));
}

}  // namespace Halvor::LocalSave::Serialization
