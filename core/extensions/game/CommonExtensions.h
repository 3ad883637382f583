#pragma once

#include <compare>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "runtime/Event.h"

namespace Extension::CommonExtensions {

/// 60 frames a second without vertical sync, and the frame delay that goes with it.
void SetApplicationFrameRate();

/// Keeps an angle in degrees between a negative `from` and a positive `to`. The result is not negative: -10 is 350.
float ClampAngle(float angle, float from, float to);

template <class T>
Ref<T> GetOrAddComponent(Engine::SceneObject& sceneObject) {
    const Ref<T> present = sceneObject.GetComponent<T>();
    return present ? present : sceneObject.AddComponent<T>();
}

/// The best item: a later one takes over when `isBetter(compare, itsValue, bestValue)`, where `compare` is three-way.
/// Fails with `InvalidOperationError` when there are none.
template <std::ranges::forward_range Items, class Selector, class Test>
std::ranges::range_value_t<Items> Where(const Items& items, Selector selector, Test isBetter) {
    auto best = std::ranges::begin(items);
    if (best == std::ranges::end(items)) throw InvalidOperationError("Empty input sequence");
    auto bestValue = std::invoke(selector, *best);
    for (auto item = std::next(best); item != std::ranges::end(items); ++item) {
        auto value = std::invoke(selector, *item);
        if (!isBetter(std::compare_three_way(), value, bestValue)) continue;
        best = item;
        bestValue = std::move(value);
    }
    return *best;
}

/// The first item with the greatest value.
template <std::ranges::forward_range Items, class Selector>
std::ranges::range_value_t<Items> WhereMax(const Items& items, Selector selector) {
    return Where(items, selector,
                 [](auto compare, const auto& value, const auto& best) { return std::is_gt(compare(value, best)); });
}

/// Raised with the centre, radius and colour of each debugging sphere, for a tool that draws them. The game draws none.
Event<Engine::Vector3, float, Engine::Color>& GizmoSphereDrawn();

void DrawGizmoPoints(std::span<const Engine::Vector3> points, Engine::Color color, float r = 0.01F);

}  // namespace Extension::CommonExtensions
