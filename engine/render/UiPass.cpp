#include "engine/render/UiPass.h"

#include <chrono>
#include <string_view>
#include <utility>

#include "engine/render/UiPainter.h"

namespace Engine {
namespace {

constexpr auto WarmUpTimePerFrame = std::chrono::milliseconds(1);
constexpr int FramesBetweenSurveys = 30;

// Labels mostly get their texts as they are shown, so these are readied in each label's style.
constexpr std::u32string_view CommonCharacters[] = {U"0123456789",    U"abcdefghijklm", U"nopqrstuvwxyz",
                                                    U"ABCDEFGHIJKLM", U"NOPQRSTUVWXYZ", U".,:!?+-/%"};

}  // namespace

UiPass::UiPass() : _pictures(std::make_unique<UiPictures>()), _batch(std::make_unique<UiBatch>()) {}

UiPass::~UiPass() = default;

void UiPass::Draw() {
    if (_pictures->DropStale()) {
        _warmUpSteps.clear();
        _warmed.clear();
    }
    // Before any drawing: a texture that is changed while in use makes the driver wait.
    WarmUp();
    for (const PlacedGraphic& graphic : CanvasWalk::Shown()) {
        if (graphic.Tint.a > 0) UiPainter(graphic, *_pictures, *_batch).Paint();
    }
    _batch->Flush();
}

void UiPass::WarmUp() {
    if (--_framesToNextSurvey <= 0) {
        _framesToNextSurvey = FramesBetweenSurveys;
        QueueWarmUp();
    }
    const auto deadline = std::chrono::steady_clock::now() + WarmUpTimePerFrame;
    while (!_warmUpSteps.empty() && std::chrono::steady_clock::now() < deadline) {
        _warmUpSteps.front()();
        _warmUpSteps.pop_front();
    }
    _batch->Discard();
}

void UiPass::QueueWarmUp() {
    const std::set<int> known = std::exchange(_warmed, {});
    for (PlacedGraphic graphic : CanvasWalk::All()) {
        _warmed.insert(graphic.Source->InstanceId());
        if (known.contains(graphic.Source->InstanceId())) continue;

        graphic.StandIn = nullptr;
        _warmUpSteps.emplace_front([this, graphic, source = Ref(graphic.Source)] {
            if (source) UiPainter(graphic, *_pictures, *_batch).Paint();
        });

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
}

}  // namespace Engine
