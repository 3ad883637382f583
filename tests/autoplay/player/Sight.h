#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

/// What a player can see: the screens that are up, and the widgets and texts on them.
namespace Autoplay::Sight {

using Widget = Ref<Engine::SceneObject>;

/// The screen of that name, if it is up.
Widget Screen(std::string_view name);

/// The first visible object of that name on `screen`, if any.
Widget Find(const Widget& screen, std::string_view name);

/// The texts of the visible labels on or below `widget`.
std::vector<std::string> Texts(const Widget& widget);

/// Whether a visible label on or below `widget` starts with `text`.
bool Reads(const Widget& widget, std::string_view text);

/// The enabled buttons on `screen` that nothing covers, back to front.
std::vector<Widget> Buttons(const Widget& screen);

/// In screen pixels.
Engine::Vector2 CenterOf(const Widget& widget);

}  // namespace Autoplay::Sight
