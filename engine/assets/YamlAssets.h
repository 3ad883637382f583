#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine::YamlAssets {

/// The asset, template or scene that `text` describes (see docs/data-files.md). Faults are reported against `file`.
std::shared_ptr<Asset> Parse(const std::string& file, const std::string& text);

}  // namespace Engine::YamlAssets
