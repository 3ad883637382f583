#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace App::Test {

/// Shows in the log how the retention day is worked out, for an install time set on the component.
class TestAnalytics : public Engine::Component {
public:
    static void Describe(TypeTable<TestAnalytics>& type);

    void TestD1() { CalcDayNRetention(1); }
    void TestD2() { CalcDayNRetention(2); }

    /// Logs whether today is that many whole days after the install. Always gives true.
    bool CalcDayNRetention(uint32_t day) const;

    /// Unix time.
    uint32_t InstallTime = 0;
};

}  // namespace App::Test
