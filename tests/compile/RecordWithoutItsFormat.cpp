// A record whose table states only a base, and so needs nothing of the data format's header to be written. Without
// that header it must fail to compile, since its type would otherwise be unknown to the format by name.
#include "core/extensions/types/IBaseDTO.h"
#include "runtime/TypeTable.h"
#ifdef NUBREL_WITH_FORMAT
#include "dataformat/DataMember.h"
#endif

struct Rod : Halvor::Types::Interfaces::IBaseDTO {
    static void Describe(TypeTable<Rod>& type) { type.Implements<Halvor::Types::Interfaces::IBaseDTO>(); }
};

const TypeInfo& RodType() {
    return TypeOf<Rod>();
}
