#pragma once

#include <cstdint>
#include <string>

namespace Service {

/// Is told what the player achieves, for the analytics.
class IProgressReporter {
public:
    virtual ~IProgressReporter() = default;

    /// 1 for a catch, 0 for a loss.
    virtual void SendFishingAttempt(uint8_t successful) = 0;
    virtual void OnQuestCompleted(const std::string& questName) = 0;
};

}  // namespace Service
