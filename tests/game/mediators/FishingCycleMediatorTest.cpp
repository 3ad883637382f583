/*
 * Checks that a key without listeners can be raised harmlessly, that a listener's exception
 * reaches the caller with its type intact, and that removing a listener twice is only logged.
 */
#include <gtest/gtest.h>

#include "game/mediators/FishingCycleMediator.h"
#include "tests/support/common/LogCapture.h"

namespace {

TEST(FishingCycleMediator, LetsKeysGoUnheardAndPassesFailuresOnUnchanged) {
    constexpr auto Key = Mediator::FishingActionTurn::Catch;
    LogCapture log;
    const auto mediator = New<Mediator::FishingCycleMediator>();
    mediator->ExecByKey(Key);

    const Delegate<> failing = [] { throw OverflowError("Too heavy."); };
    mediator->Add(Key, failing);
    EXPECT_THROW(mediator->ExecByKey(Key), OverflowError);

    mediator->Rm(Key, failing);
    // Would throw again if the removal had not worked.
    mediator->ExecByKey(Key);
    mediator->Rm(Key, failing);
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"Attempt to remove listener for not exist key: Catch."});
}

}  // namespace
