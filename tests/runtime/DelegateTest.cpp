/*
 * Checks how bound methods compare, what a call does once the owner is gone, and how an event
 * copes with a change to its listeners while it runs. Counter records in its total which calls got
 * through, so a skipped call shows as an unchanged number.
 */
#include <gtest/gtest.h>

#include "runtime/Delegate.h"
#include "runtime/Event.h"
#include "runtime/TypeTable.h"

namespace {

struct Counter : Object {
    using Object::MarkDestroyed;

    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

TEST(Delegate, IsEqualWhenOwnerAndMethodAre) {
    const auto one = New<Counter>();
    const auto other = New<Counter>();
    const Delegate<int> add = Bind<&Counter::Add>(one.get());
    EXPECT_TRUE(add == Bind<&Counter::Add>(one.get()));
    EXPECT_FALSE(add == Bind<&Counter::Subtract>(one.get()));
    EXPECT_FALSE(add == Bind<&Counter::Add>(other.get()));
    EXPECT_EQ(add.MethodName(), "Add");
}

TEST(Delegate, IsSkippedAndHandlesGoStaleOnceTheOwnerIsDestroyedOrGone) {
    auto counter = New<Counter>();
    const Ref<Counter> handle = counter;
    const Delegate<int> add = Bind<&Counter::Add>(counter.get());
    add(1);
    // The object is still allocated here, yet the delegate and the handle already treat it as
    // gone. The reset below then frees the memory, and the delegate must notice that without
    // touching it.
    counter->MarkDestroyed();
    add(1);
    EXPECT_EQ(counter->total, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), NullReferenceError);
    counter.reset();
    add(1);
    EXPECT_TRUE(handle == nullptr);
}

TEST(Event, RunsTheListenersPresentAtTheCall) {
    const auto counter = New<Counter>();
    Event<int> event;
    // Removes the second listener while the event runs. It still gets the 5, as it was present
    // when the call began, but not the 7. A newly bound delegate serves for the removal because
    // equality goes by owner and method.
    event.Add([&](int) { event.Remove(Bind<&Counter::Add>(counter.get())); });
    event.Add(Bind<&Counter::Add>(counter.get()));
    event(5);
    event(7);
    EXPECT_EQ(counter->total, 5);
}

}  // namespace
