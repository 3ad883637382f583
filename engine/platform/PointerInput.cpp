/*
 * Maps SDL mouse and touch events to pointer presses, moves and releases in screen coordinates.
 * Mouse pixels are first made fractions of the window, the form in which SDL already reports
 * fingers, so both take the same way through the letterbox. A press counts only inside the
 * picture. Fingers are kept in a map from their press until they lift or the window loses focus.
 */
#include "engine/platform/PointerInput.h"

#include <array>

namespace Engine {
namespace {

// The negated SDL number is the pointer's id, so the left button, 1, becomes pointer -1 and cannot
// meet a finger's id.
constexpr std::array<std::pair<int, PointerButton>, 3> MouseButtons{{{SDL_BUTTON_LEFT, PointerButton::Left},
                                                                     {SDL_BUTTON_RIGHT, PointerButton::Right},
                                                                     {SDL_BUTTON_MIDDLE, PointerButton::Middle}}};

}  // namespace

// SDL may report a touch again as a click, and a click as a touch. Those echoes are dropped.
void PointerInput::Handle(const SDL_Event& event, const Letterbox& letterbox, Vector2 windowUnits) {
    // The half moves the point to the middle of its pixel: in a window 540 wide, x = 0 becomes 0.5
    // / 540.
    const auto mouseAt = [&](int x, int y) { return letterbox.ToScreen((Vector2(x, y) + 0.5F) / windowUnits); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            for (const auto& [number, button] : MouseButtons) {
                if (number != event.button.button || event.button.which == SDL_TOUCH_MOUSEID) continue;
                const Vector2 position = mouseAt(event.button.x, event.button.y);
                if (event.type == SDL_MOUSEBUTTONUP) {
                    // Sent even from outside the picture, so that a drag which ends over the bars
                    // still ends.
                    _router.Release(-number, position);
                } else if (letterbox.Shows(position)) {
                    _router.Press(-number, position, button);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // SDL reports one motion for the whole mouse, so the pointer of each button follows
            // it.
            for (const auto& [number, button] : MouseButtons)
                _router.Move(-number, mouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) HandleFinger(event.tfinger, letterbox);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            // A finger still down is forgotten here, so its later moves and its lift find no entry
            // and are ignored.
            _fingers.clear();
            _router.CancelAll();
            break;
        default: break;
    }
}

void PointerInput::HandleFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox) {
    const std::pair key(event.touchId, event.fingerId);
    const Vector2 position = letterbox.ToScreen({event.x, event.y});
    const auto held = _fingers.find(key);
    if (held == _fingers.end()) {
        // A finger that lands outside the picture is not entered, so sliding into the picture
        // later does not press.
        if (event.type != SDL_FINGERDOWN || !letterbox.Shows(position)) return;
        _fingers[key] = _nextFinger;
        _router.Press(_nextFinger++, position);
    } else if (event.type == SDL_FINGERUP) {
        // Taking the entry out lets SDL use the same finger id again; the next touch then gets a
        // new number.
        _router.Release(_fingers.extract(held).mapped(), position);
    } else {
        _router.Move(held->second, position);
    }
}

}  // namespace Engine
