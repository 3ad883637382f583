#include "engine/render/UiPass.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

#include "engine/render/UiPainter.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr auto WarmUpTimePerFrame = std::chrono::milliseconds(1);
constexpr int FramesBetweenSurveys = 30;

// Labels mostly get their texts as they are shown, so these are readied in each label's style.
constexpr std::u32string_view CommonCharacters[] = {U"0123456789",    U"abcdefghijklm", U"nopqrstuvwxyz",
                                                    U"ABCDEFGHIJKLM", U"NOPQRSTUVWXYZ", U".,:!?+-/%"};

/// Screens are the children of a root canvas, and ids grow with each object made.
int NewestScreenId() {
    int newest = 0;
    for (const Ref<Canvas>& canvas : World::Current().FindAll<Canvas>()) {
        if (!canvas->IsRoot()) continue;
        for (const auto& screen : canvas->GetSceneObject().Children()) newest = std::max(newest, screen->InstanceId());
    }
    return newest;
}

int SpriteIdOf(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->GetSprite() ? image->GetSprite()->InstanceId() : 0;
}

/// While it lives, painting only asks for the sprites that are missing.
class Asking {
public:
    explicit Asking(UiPictures& pictures) : _pictures(pictures) { _pictures.SetAsking(true); }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
    ~Asking() { _pictures.SetAsking(false); }

private:
    UiPictures& _pictures;
};

}  // namespace

UiPass::UiPass() : _pictures(std::make_unique<UiPictures>()), _batch(std::make_unique<UiBatch>()) {}

UiPass::~UiPass() = default;

void UiPass::Prepare() {
    if (_pictures->DropStale()) {
        _warmUpSteps.clear();
        _surveyed.clear();
    }
    // A large picture takes longer than a frame. That goes unnoticed while screens are being loaded, and only then.
    const int newestScreen = NewestScreenId();
    const bool isLoading = std::exchange(_newestScreen, newestScreen) < newestScreen;
    if (isLoading || --_framesToNextSurvey <= 0) {
        _framesToNextSurvey = FramesBetweenSurveys;
        Survey(isLoading);
    }
}

void UiPass::Draw() {
    // Before any drawing: a texture that is changed while in use makes the driver wait.
    WarmUp();
    for (const PlacedGraphic& graphic : CanvasWalk::Shown()) {
        if (graphic.Tint.a > 0) UiPainter(graphic, *_pictures, *_batch).Paint();
    }
    _batch->Flush();
}

void UiPass::WarmUp() {
    for (; !_paintNow.empty(); _paintNow.pop_front()) _paintNow.front()();
    const auto deadline = std::chrono::steady_clock::now() + WarmUpTimePerFrame;
    while (!_warmUpSteps.empty() && std::chrono::steady_clock::now() < deadline) {
        _warmUpSteps.front()();
        _warmUpSteps.pop_front();
    }
    _batch->Discard();
}

void UiPass::Survey(bool paintNow) {
    // Not while screens are loading, since the warming up of those loaded a moment ago has only just begun.
    if (!paintNow) _pictures->ForgetUnwanted();
    const auto known = std::exchange(_surveyed, {});
    const Asking asking(*_pictures);
    for (PlacedGraphic graphic : CanvasWalk::All()) {
        const std::pair key(graphic.Source->InstanceId(), SpriteIdOf(*graphic.Source));
        _surveyed.insert(key);
        if (known.contains(key)) continue;

        graphic.StandIn = nullptr;
        const auto paint = [this, graphic, source = Ref(graphic.Source)] {
            if (source) UiPainter(graphic, *_pictures, *_batch).Paint();
        };
        // Its sprites are rasterised on other threads from now on, while the world is drawn.
        paint();
        if (paintNow) {
            _paintNow.emplace_back(paint);
        } else {
            _warmUpSteps.emplace_front(paint);
        }

        const auto* label = dynamic_cast<const TextLabel*>(graphic.Source);
        if (!label) continue;
        for (const bool outlined : {false, true}) {
            const Typeface::Style style = UiPainter::StyleOf(*label, label->FontSize, outlined);
            for (const std::u32string_view codes : CommonCharacters) {
                _warmUpSteps.emplace_back([this, style, codes] {
                    for (const char32_t code : codes) _pictures->Of(code, style);
                });
            }
        }
    }
    _batch->Discard();
}

}  // namespace Engine
