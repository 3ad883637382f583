/*
 * Counts rendered frames and rewrites the label about once a second with the version, the count
 * and the memory in use. The version is read on enabling, so later refreshes reuse the text.
 */
#include "ui/Lib/FrameRateCounter.h"

#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "game/version/AppSemanticVersion.h"
#include "runtime/ProcessMemory.h"

namespace UI::Lib {

void FrameRateCounter::Describe(TypeTable<FrameRateCounter>& type) {
    type.Base<Engine::Component>();
    type.Field("display", &FrameRateCounter::_display).Required();
}

std::string FrameRateCounter::ToSize(int64_t bytes, SizeUnits unit) {
    // The unit's position in the enum is the power of 1024: GB is 3, so 1610612736 bytes give
    // "1.50".
    return fmt::format("{:.2f}", static_cast<double>(bytes) / std::pow(1024.0, static_cast<int>(unit)));
}

std::string FrameRateCounter::GetSysInfo(int fps) const {
    const std::optional<int64_t> bytes = _measuring ? ProcessMemory::ResidentBytes() : std::nullopt;
    // Also empty when the memory cannot be read, which leaves just the version on the label.
    return bytes ? fmt::format("FPS: [{0}] [RAM: {1}GB]\n", fps, ToSize(*bytes, SizeUnits::GB)) : "";
}

void FrameRateCounter::OnEnable() {
    _version = ToText(Data::Config::AppSemanticVersion::Instance()->GetVersion());
    _measuring = true;
}

void FrameRateCounter::OnAfterRender() {
    ++_renderCount;
    const auto now = std::chrono::steady_clock::now();
    if (now <= _nextRefresh) return;
    // Counted from now and not from the missed deadline, so a long stall is followed by one
    // refresh, not several.
    _nextRefresh = now + std::chrono::seconds(1);
    _display->SetText("v.[" + _version + "] - " + GetSysInfo(_renderCount));
    _renderCount = 0;
}

}  // namespace UI::Lib
