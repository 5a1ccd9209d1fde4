/*
 * Checks the order in which an event calls its handlers, and what a raise does when a handler
 * adds, removes or raises again while it runs. Handlers write to a log or a counter, which is
 * compared after each Raise. Subscriptions are taken back by object and method, by the id from
 * Add, by owner pointer or by Clear.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

using namespace engine;

namespace {
struct Listener {
  std::vector<int>* log;
  int id;
  // The id goes in the hundreds, so one number tells who ran and with what value: listener 2
  // raised with 7 logs 207.
  void OnRaised(int v) { log->push_back(id * 100 + v); }
};
}  // namespace

TEST(Event, RaisesInSubscriptionOrder) {
  Event<int> e;
  std::vector<int> log;
  Listener a{&log, 1}, b{&log, 2};
  e.Add(&a, &Listener::OnRaised);
  e.Add(&b, &Listener::OnRaised);
  e.Raise(7);
  EXPECT_EQ(log, (std::vector<int>{107, 207}));
  e.Remove(&a, &Listener::OnRaised);
  e.Raise(1);
  EXPECT_EQ(log.back(), 201);
  EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, HandlersMayUnsubscribeThemselvesAndOthersDuringRaise) {
  Event<> e;
  std::vector<int> log;
  Event<>::Id second = 0;
  // The ids are captured by reference: they are assigned after Add returns, yet in time for the
  // body, which first runs inside Raise.
  Event<>::Id first = e.Add([&] {
    log.push_back(1);
    e.Remove(first);
    e.Remove(second);
  });
  second = e.Add([&] { log.push_back(2); });
  e.Add([&] { log.push_back(3); });
  e.Raise();
  EXPECT_EQ(log, (std::vector<int>{1, 3}));
  e.Raise();
  EXPECT_EQ(log, (std::vector<int>{1, 3, 3}));
}

TEST(Event, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
  Event<> e;
  int late = 0;
  e.Add([&] { e.Add([&] { ++late; }); });
  e.Raise();
  EXPECT_EQ(late, 0);
  e.Raise();
  EXPECT_EQ(late, 1);
}

TEST(Event, NestedRaiseAndRemoveAllByOwner) {
  Event<> e;
  int depth = 0, calls = 0;
  int owner = 0;
  e.Add(
      [&] {
        ++calls;
        // Only the outermost call raises again, so calls stops at 2. The inner call removes the
        // handler while the outer raise is still running it.
        if (depth++ == 0) e.Raise();
        e.RemoveAll(&owner);
      },
      &owner);
  e.Raise();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(e.Empty());
}

TEST(Event, RemoveAllAndClearOutsideARaiseTakeEveryMatchingHandler) {
  Event<> e;
  int owner = 0, other = 0, calls = 0;
  for (int i = 0; i < 3; ++i) e.Add([&calls] { ++calls; }, &owner);
  e.Add([&calls] { calls += 100; }, &other);
  e.RemoveAll(&owner);
  EXPECT_EQ(e.Count(), 1u);
  e.Raise();
  EXPECT_EQ(calls, 100);
  e.Add([] {});
  e.Clear();
  EXPECT_TRUE(e.Empty());
}
