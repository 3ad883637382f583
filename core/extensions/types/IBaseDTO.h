#pragma once

template <class T>
class TypeTable;

namespace Halvor::Types::Interfaces {

/// Marks a record of the binary data format. The record's table says so too: `type.Implements<IBaseDTO>()`.
class IBaseDTO {
public:
    virtual ~IBaseDTO() = default;

protected:
    IBaseDTO() = default;
    IBaseDTO(const IBaseDTO&) = default;
    IBaseDTO& operator=(const IBaseDTO&) = default;
};

namespace detail {

/// What the data format adds to the table of each record. It is defined in dataformat/DataMember.h, which every file
/// that describes a record must include: a table that fails to compile here lacks it, and without it the record would
/// read back as null where its type is known only by name.
template <class T>
struct RecordTable;

}  // namespace detail

/// Told of each record by its table, in `type.Implements<IBaseDTO>()` or in stating a base record. Declared beside the
/// base, so that no record's table can miss it.
template <class T>
void DescribeDerived(TypeTable<T>& type, IBaseDTO* /*base*/) {
    detail::RecordTable<T>::Describe(type);
}

}  // namespace Halvor::Types::Interfaces
