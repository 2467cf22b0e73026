/*
 * Checks the order in which handlers run and what happens when the list of handlers changes during
 * an Invoke, or when a connection and its event end at different times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/events/Event.h"

TEST(EventTest, HandlersRunInSubscriptionOrderAndInvokeWithoutSubscribersIsSafe) {
  Event<int> changed;
  changed.Invoke(1);
  std::vector<int> seen;
  changed += [&](int v) { seen.push_back(v * 10); };
  changed += [&](int v) { seen.push_back(v * 100); };
  changed.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{20, 200}));
}

TEST(EventTest, UnsubscribingInsideACallbackSkipsTheRemovedHandlerAndKeepsTheRest) {
  Event<> tick;
  std::vector<int> seen;
  Connection second;
  // Both connections are captured by reference, because they are assigned after the handler is
  // built and read when it runs.
  Connection first = tick += [&] {
    seen.push_back(1);
    first.Disconnect();
    second.Disconnect();
  };
  second = tick += [&] { seen.push_back(2); };
  tick += [&] { seen.push_back(3); };
  tick.Invoke();
  tick.Invoke();
  // The first Invoke runs 1, which removes itself and 2, then 3; the second runs 3 alone.
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 3}));
}

TEST(EventTest, HandlerAddedDuringInvokeWaitsForTheNextInvoke) {
  Event<> tick;
  int late = 0;
  tick += [&] { tick += [&] { ++late; }; };
  tick.Invoke();
  EXPECT_EQ(late, 0);
  tick.Invoke();
  // The second Invoke adds another handler too, but that one waits in turn, so the count is 1 and
  // not 2.
  EXPECT_EQ(late, 1);
}

TEST(EventTest, ScopedConnectionEndsWithItsOwnerAndOutlivingTheEventIsSafe) {
  int calls = 0;
  auto event = std::make_unique<Event<>>();
  {
    ScopedConnection scoped = *event += [&] { ++calls; };
    event->Invoke();
  }
  event->Invoke();
  EXPECT_EQ(calls, 1);
  Connection dangling = *event += [&] { ++calls; };
  event.reset();
  dangling.Disconnect();
  EXPECT_FALSE(dangling.Connected());
}
