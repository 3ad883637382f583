#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tests/autoplay/player/Seat.h"
#include "tests/autoplay/player/Sight.h"

namespace Autoplay {

struct Tally {
    int Attempts = 0;
    int Catches = 0;
    int Quests = 0;
    int Purchases = 0;
    int Switches = 0;
};

/// Plays as a person does: it looks at the screen and touches it, and never calls into the game. It takes quests,
/// fishes (losing some on purpose), buys and picks lures, and travels once it can. It can take over in any state.
class Player {
public:
    Player(Seat& seat, uint64_t seed) : _seat(seat), _random(seed) {}

    /// Each of these ends at the idle display, and fails if the game stops making progress.
    void Play(int attempts);
    void Settle();
    void Travel();

    /// Casts from the idle display and returns once the fish is on the hook.
    void CastAndHook();

    /// Plays the running mini-game to its end.
    void Fight(bool toWin);

    const Tally& Score() const { return _tally; }

private:
    bool Attend();
    bool AttendToPopups();
    void Hook();
    void Steer(const Sight::Widget& view, bool toWin);
    void Swipe(const Sight::Widget& view, bool toWin);
    void ReadHelp();
    void Shop(const Sight::Widget& shop);
    void PickLocation(const Sight::Widget& picker);
    void Open(const std::string& button, const std::string& screen);
    void Dismiss(const Sight::Widget& screen, const Sight::Widget& button);

    Seat& _seat;
    std::mt19937_64 _random;
    Tally _tally;
};

}  // namespace Autoplay
