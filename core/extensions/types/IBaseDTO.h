#pragma once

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

}  // namespace Halvor::Types::Interfaces
