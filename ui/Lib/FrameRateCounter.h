#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/ui/TextLabel.h"

namespace UI::Lib {

/// Shows the game's version, the frames drawn in the last second and the memory in use.
class FrameRateCounter : public Engine::Component {
public:
    enum class SizeUnits { Byte, KB, MB, GB, TB, PB, EB, ZB, YB };

    static void Describe(TypeTable<FrameRateCounter>& type);

    /// With two decimals.
    static std::string ToSize(int64_t bytes, SizeUnits unit);

    /// One line, or nothing while the memory is not being measured.
    std::string GetSysInfo(int fps) const;

protected:
    void OnEnable() override;
    void OnDisable() override { _measuring = false; }
    void OnAfterRender() override;

private:
    Ref<Engine::TextLabel> _display;
    std::string _version;
    bool _measuring = false;
    int _renderCount = 0;
    // On the real clock: the frame clock does not count all the time that a slow frame takes.
    std::chrono::steady_clock::time_point _nextRefresh;
};

}  // namespace UI::Lib
