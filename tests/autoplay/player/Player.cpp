/*
 * Plays the game by finding widgets on the screen and touching them, and keeps a tally of what
 * happened. Play repeats one cycle: cast, hook, fight, then Settle until the idle display is back,
 * with a visit to the shop or the map now and then. Settle is the centre of it: it calls Attend
 * again and again, and Attend deals with one open screen or popup at a time. Open relies on this
 * too, as it merely brings a screen up and leaves its handling to Settle.
 */
#include "tests/autoplay/player/Player.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace Autoplay {
namespace {

using namespace Sight;
using Engine::Vector2;

constexpr int Glance = 30;  // Frames: long enough for a popup to open or close.
constexpr int AttemptsBetweenPurchases = 3;
// With the default ten attempts no journey is made: the first comes after the fifteenth.
constexpr int AttemptsBetweenJourneys = 15;
constexpr int AttemptsBetweenLosses = 5;

Vector2 OpenWater() {
    return Engine::Screen::Size() * Vector2(0.5F, 0.45F);
}

bool IsIdle() {
    const Widget hud = Screen("Hud");
    // A visible prompt is not enough. The touch must also reach the tap area, so anything lying
    // over the water, even a screen unknown to this player, means the display is not idle.
    return Find(hud, "Prompt") && Engine::PointerRouter::ReceiverAt(OpenWater()) == Find(hud, "TapArea");
}

Widget FishingView() {
    const Widget sticky = Screen("StickyFishingProcessView");
    return sticky ? sticky : Screen("RegularFishingProcessView");
}

bool IsBiting() {
    return static_cast<bool>(Find(FishingView(), "BiteAlert"));
}

bool IsFighting(const Widget& view) {
    return Find(view, "Joystick") || Find(view, "SwipeBar");
}

bool IsCloseButton(const Widget& button) {
    return button->Name.find("Close") != std::string::npos;
}

template <class Test>
Widget ButtonWhere(const Widget& screen, Test test) {
    const std::vector<Widget> buttons = Buttons(screen);
    const auto found = std::ranges::find_if(buttons, test);
    return found == buttons.end() ? nullptr : *found;
}

}  // namespace

void Player::Play(int attempts) {
    Settle();
    ReadHelp();
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        CastAndHook();
        // Loses on purpose when the remainder is 2, so attempts 2, 7 and 12 are lost and the
        // others are played to win.
        Fight(attempt % AttemptsBetweenLosses != 2);
        Settle();
        if (attempt % AttemptsBetweenPurchases == 0) Open("ShopButton", "ShopView");
        if (attempt % AttemptsBetweenJourneys == 0) Travel();
    }
}

void Player::Settle() {
    // Calm for a while, since a popup may follow the display by a frame or two.
    int calmLooks = 0;
    _seat.WaitUntil("the idle display", [&] {
        // Attend comes first and may tap and wait by itself. If it had anything to do the count
        // starts again, so 31 quiet looks in a row are needed.
        calmLooks = !Attend() && IsIdle() ? calmLooks + 1 : 0;
        return calmLooks > Glance;
    });
    _seat.Moment("Idle");
}

void Player::Travel() {
    Open("MapButton", "FishLocationView");
}

void Player::CastAndHook() {
    _seat.Tap(OpenWater());
    ++_tally.Attempts;
    // The waits add up to 44, 66 and 92 frames after the tap, one for each phase of the cast to be
    // named.
    _seat.Wait(44);
    _seat.Moment("Swing");
    _seat.Wait(22);
    _seat.Moment("Flight");
    _seat.Wait(26);
    _seat.Moment("Splash");
    // A bite also counts as landed, so a fish that is quick does not leave the player waiting for
    // a view that has already gone.
    _seat.WaitUntil("the cast to land", [] { return Screen("FishBaitingView") || IsBiting(); });
    _seat.Wait(10);
    _seat.Moment("Waiting");
    _seat.WaitUntil("a bite", IsBiting);
    Hook();
}

void Player::Fight(bool toWin) {
    const Widget view = FishingView();
    if (Find(view, "Joystick")) {
        Steer(view, toWin);
    } else {
        Swipe(view, toWin);
    }
    _seat.Release();
    _seat.Wait(Glance);
    _seat.Moment(Reads(view, "Fail!") ? "Lost" : "ReelingIn");
}

/// Deals with whatever asks for the player; false when nothing does.
bool Player::Attend() {
    // The order matters, as the first match is the only one handled. Popups come before the shop
    // and the picker, and a fight before a bite.
    if (const Widget title = Screen("BootView")) {
        _seat.Wait(2 * Glance);
        _seat.Moment("Title");
        _seat.Tap(OpenWater());
    } else if (Screen("LoadView")) {
        _seat.Wait(4);
        _seat.Moment("Loading");
    } else if (AttendToPopups()) {
        return true;
    } else if (const Widget shop = Screen("ShopView")) {
        Shop(shop);
    } else if (const Widget picker = Screen("FishLocationView")) {
        PickLocation(picker);
    } else if (IsFighting(FishingView())) {
        Fight(true);
    } else if (IsBiting()) {
        Hook();
    } else if (const Widget close = ButtonWhere(Screen("StickyFishingTutorialScreen"), IsCloseButton)) {
        _seat.Tap(CenterOf(close));
        _seat.Wait(Glance);
    } else {
        return false;
    }
    return true;
}

bool Player::AttendToPopups() {
    for (const std::string name : {"CastResultPopup", "QuestCompletePopup", "NewQuestPopup", "NewLocationPopup"}) {
        const Widget popup = Screen(name);
        if (!popup) continue;
        _seat.Wait(Glance);
        const std::vector<Widget> buttons = Buttons(popup);
        if (buttons.empty()) continue;  // It was on its way out, or lies under another.

        _seat.Moment(name);
        // Reached only by a popup that has buttons, so one that is closing is not counted again.
        _tally.Catches += name == "CastResultPopup";
        _tally.Quests += name == "QuestCompletePopup";
        Dismiss(popup, buttons.back());
        return true;
    }
    return false;
}

void Player::Hook() {
    _seat.Wait(12);
    _seat.Moment("Bite");
    // The touch is left down on purpose; Fight releases it.
    _seat.Press(OpenWater());
    _seat.Wait();
}

void Player::Steer(const Widget& view, bool toWin) {
    _seat.Press(CenterOf(Find(view, "Stick")));
    int frame = 0;
    _seat.WaitUntil("the fight to end", [&] {
        // Looked up anew at each look, because the stick disappearing is the sign that the fight
        // is over.
        const Widget stick = Find(view, "Stick");
        if (!stick) return true;
        const Vector2 arrow = CenterOf(Find(Find(stick, "StickArrow"), "Arrow")) - CenterOf(stick);
        // To win, the finger is held 0.6 of the way from the stick's centre towards the arrow: 60
        // pixels out if the arrow is 100 away. To lose, the factor 0 keeps it at the centre.
        _seat.Move(CenterOf(stick) + arrow * (toWin ? 0.6F : 0));
        if (++frame == 90) _seat.Moment(toWin ? "Fight" : "Tension");
        return false;
    });
}

void Player::Swipe(const Widget& view, bool toWin) {
    _seat.Wait(Glance);
    _seat.WaitUntil("the marker", [&] {
        // The view may close by itself, and then there is no marker left to measure.
        if (!IsFighting(view)) return true;
        const float gap = glm::distance(CenterOf(Find(view, "Marker")), CenterOf(Find(view, "Zone")));
        // The limits are in canvas units: at a scale of 2 they are 80 and 400 pixels. Swipe sends
        // no touch of its own; returning at the right time lets the Release in Fight do the work.
        return toWin ? gap < 40 * Engine::Canvas::ScaleFactor() : gap > 200 * Engine::Canvas::ScaleFactor();
    });
    _seat.Moment(toWin ? "Fight" : "Miss");
}

void Player::ReadHelp() {
    const std::vector<Widget> buttons = Buttons(Screen("StickyFishingTutorialScreen"));
    if (buttons.empty()) return;
    _seat.Moment("Tutorial");
    _seat.Tap(CenterOf(buttons.front()));
    _seat.Wait(Glance);
    _seat.Moment("Help");
    // The help is still open here; Attend finds its close button.
    Settle();
}

void Player::Shop(const Widget& shop) {
    _seat.Wait(Glance);
    std::vector<Widget> offers = Buttons(shop);
    std::erase_if(offers, [](const Widget& button) { return !Reads(button, "buy"); });
    if (!offers.empty()) {
        const Widget offer = offers[_random() % offers.size()];
        _seat.Tap(CenterOf(offer));
        ++_tally.Purchases;
        _seat.Wait(Glance);
        // Sharing a parent with the offer ties the button to the item just bought, and not to one
        // owned earlier.
        const auto picksIt = [&](const Widget& b) { return b->Parent() == offer->Parent() && Reads(b, "Use it"); };
        if (const Widget use = ButtonWhere(shop, picksIt)) _seat.Tap(CenterOf(use));
        _seat.Wait(Glance);
    }
    if (const Widget close = ButtonWhere(shop, IsCloseButton)) {
        _seat.Moment("Shop");
        Dismiss(shop, close);
    }
}

void Player::PickLocation(const Widget& picker) {
    _seat.Wait(Glance);
    if (Buttons(picker).empty()) return;
    _seat.Moment("Picker");
    // The last card with a way there: places are listed in the order in which they open, so a new one is tried first.
    std::vector<Widget> goes = Buttons(picker);
    std::erase_if(goes, IsCloseButton);
    // Only close buttons were removed, so the first button of the picker is one of them.
    if (goes.empty()) return Dismiss(picker, Buttons(picker).front());

    _seat.Tap(CenterOf(goes.back()));
    _seat.WaitUntil("the journey", [&] { return !picker || IsIdle(); });
    // A journey takes the picker away with its scene, which empties the reference. If the display
    // became idle with the picker still there, no switch is counted.
    _tally.Switches += !picker;
}

void Player::Open(const std::string& button, const std::string& screen) {
    const Widget widget = Find(Screen("Hud"), button);
    if (!widget) throw Error("The idle display has no " + button + ".");
    _seat.Tap(CenterOf(widget));
    _seat.WaitUntil(screen, [&] { return static_cast<bool>(Screen(screen)); });
    Settle();
}

void Player::Dismiss(const Widget& screen, const Widget& button) {
    _seat.Tap(CenterOf(button));
    // The reference is tested first, since the screen may be destroyed and not just hidden.
    _seat.WaitUntil(screen->Name + " to close", [&] { return !screen || !screen->ActiveInHierarchy(); });
}

}  // namespace Autoplay
