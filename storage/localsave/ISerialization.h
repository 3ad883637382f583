#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "dataformat/DataTypeExt.h"
#include "runtime/Errors.h"
#include "runtime/Files.h"
#include "runtime/Task.h"
#include "runtime/TypeTable.h"
#include "storage/localsave/DirUtil.h"

namespace Halvor::LocalSave::Serialization {

/// Keeps one record in each save file. Requests run in the order in which they are made, so a load sees every save
/// before it. T is a record type of the binary data format; `filename` is a bare file name. Main thread only.
class ISerialization {
public:
    virtual ~ISerialization() = default;

    /// Saves the record as it is at the call. The task ends when the file holds it, and fails on any error.
    template <class T>
    Task<> SerializeAsync(std::shared_ptr<T> data, std::string filename = Util::DirUtil::DefaultFile) {
        if (!data) throw ArgumentNullError("data");
        co_await SaveAsync(ByteParser::DataTypes::DataTypeExt::ToBytes(data), std::move(filename));
    }

    /// The stored record, or a new one when the file is missing or unreadable (see `IsUnreadable`). Never fails and
    /// never gives null.
    template <class T>
    Task<std::shared_ptr<T>> DeserializeAsync(std::string filename = Util::DirUtil::DefaultFile) {
        std::shared_ptr<T> record;
        const Decoder decode = [&record](const Files::Bytes& bytes) {
            record = ByteParser::DataTypes::DataTypeExt::TryToDataType<std::shared_ptr<T>>(bytes).value_or(nullptr);
            if (!record) throw FormatError("The file holds no record.");
        };
        try {
            co_await LoadAsync(std::move(filename), decode);
        } catch (const std::exception&) {
            record = New<T>();
        }
        co_return record;
    }

    /// Deletes the file now, if it exists. Saves requested earlier do not bring it back.
    virtual void RemoveFile(const std::string& filename) = 0;

    /// Whether the file was there at its last load but the disk failed to read it, so that the load gave a new record
    /// while the stored one may be good. Saves of it fail until a load reads it.
    virtual bool IsUnreadable(const std::string& filename) = 0;

protected:
    /// Takes the bytes of a record, and throws when they are none.
    using Decoder = std::function<void(const Files::Bytes&)>;

    virtual Task<> SaveAsync(Files::Bytes record, std::string filename) = 0;

    /// Hands the stored bytes to `decode`; fails when there are none, or when `decode` does.
    virtual Task<> LoadAsync(std::string filename, Decoder decode) = 0;
};

}  // namespace Halvor::LocalSave::Serialization
