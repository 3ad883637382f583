#pragma once

#include <string>

#include "runtime/Dictionary.h"

namespace Sdk {

/// The named texts that go with an event, in order.
using Parameters = Dictionary<std::string, std::string>;

}  // namespace Sdk
