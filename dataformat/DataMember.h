#pragma once

#include <concepts>
#include <type_traits>

#include "core/extensions/types/IBaseDTO.h"
#include "core/extensions/types/StructRecord.h"
#include "dataformat/BaseLibrary.h"
#include "dataformat/records/RecordMemberOf.h"
#include "runtime/TypeTable.h"

namespace Halvor::ByteParser {

/// Marks a stored member in a record's table:
///
///     void Buoy::Describe(TypeTable<Buoy>& type) {
///         type.Implements<IBaseDTO>();
///         type.Field("Depth", &Buoy::Depth).With(DataMember{.Order = 0, .IsRequired = true});
///         type.Field("Label", &Buoy::Label).With(DataMember{.Order = 1});
///     }
///
/// Members are stored by `Order`, without their names. So stored bytes stay readable as long as every new member is
/// optional and comes last. An optional member that is null or zero takes no room, and reads back as null or zero.
struct DataMember {
    int Order = -1;  ///< Zero or more, and different for each member.
    bool IsRequired = false;

    template <class Value>
    void Attach(AttributeList& attributes) const {
        attributes.Add(DataTypes::RecordMember::Factory{&DataTypes::RecordMemberOf<Value>::Create});
    }
};

using Types::StructRecord;

}  // namespace Halvor::ByteParser

namespace Halvor::Types::Interfaces::detail {

/// Leaves on the record's descriptor the way to its data type, so that a typed value of a record that nothing has
/// stored or read yet is still written and read by the name of its type.
template <class T>
struct RecordTable {
    static void Describe(TypeTable<T>& type) {
        using ByteParser::BaseLibrary::detail::RecordDataTypeGetter;
        if constexpr (!std::is_abstract_v<T> && std::default_initializable<T>) {
            if (!type.Info().Attributes.template Find<RecordDataTypeGetter>()) {
                type.With(RecordDataTypeGetter{&ByteParser::BaseLibrary::detail::GetRecord<T>});
            }
        }
    }
};

}  // namespace Halvor::Types::Interfaces::detail

// The two words that every record's table uses.
using Halvor::ByteParser::DataMember;
using Halvor::Types::Interfaces::IBaseDTO;
