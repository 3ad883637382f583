/*
 * Names three scenes as compile-time constants, of which the whole program shares one copy.
 */
#pragma once

#include <string_view>

namespace Data::Game::Constant::Scenes {

inline constexpr std::string_view BootScene = "BootScene";
inline constexpr std::string_view MediterraneanSea = "MediterraneanSea";
inline constexpr std::string_view Hawaii = "Hawaii";

}  // namespace Data::Game::Constant::Scenes
