#pragma once

namespace Halvor::Types {

/// Marks a record that is a plain value: `type.With(StructRecord{})`. It is stored as its members alone, all required,
/// and can never gain one. Its text is "1,2". Any other record is a class record, however it is held.
struct StructRecord {};

}  // namespace Halvor::Types
