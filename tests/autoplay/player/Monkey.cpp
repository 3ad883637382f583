/*
 * Sends a repeatable stream of random touches to the game. A round picks a spot, presses it, then
 * taps, taps twice, holds or drags, and releases; the frames it waits are taken off the budget.
 */
#include "tests/autoplay/player/Monkey.h"

#include <random>

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "tests/autoplay/player/Sight.h"

namespace Autoplay {

void PlayLikeAMonkey(Seat& seat, int frames, uint64_t seed) {
    std::mt19937_64 random(seed);
    const auto below = [&](size_t limit) { return static_cast<int>(random() % limit); };
    const auto anywhere = [&] { return Engine::Screen::Size() * Engine::Vector2{below(1000), below(1000)} / 1000.0F; };
    const auto wait = [&](int count) {
        seat.Wait(count);
        frames -= count;
    };

    while (frames > 0) {
        const auto buttons = Engine::World::Current().FindAll<Engine::Button>();
        // Emptiness is tested first, since below(0) would divide by zero.
        const bool aims = !buttons.empty() && below(2) == 0;
        const auto spot = aims ? Sight::CenterOf(&buttons[below(buttons.size())]->GetSceneObject()) : anywhere();
        seat.Press(spot);
        switch (below(4)) {
            case 0: break;
            case 1:
                seat.Release();
                wait(below(8));
                seat.Press(spot);
                break;
            case 2: wait(below(60)); break;
            default:
                // Counts down to 0 inclusive, so a drag has one to six legs.
                for (int leg = below(6); leg >= 0; --leg) {
                    seat.Move(anywhere());
                    wait(1 + below(15));
                }
        }
        seat.Release();
        // At least one frame passes per round, so the loop ends, if a little over budget.
        wait(1 + below(12));
    }
}

}  // namespace Autoplay
