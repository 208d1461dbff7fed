/*
 * Checks the event streams: what listeners may do in the middle of an emission, how long
 * subscriptions live, and what each operator lets through. Most tests record into one vector, with
 * a marker for completion, and compare the whole sequence. Subscriptions belong to a lifetime or a
 * node and end with it, and the time-based tests step the world to let their streams move on.
 */
#include "platform/core/stream.h"

#include "platform/core/timers.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests emit positive numbers, so this marker cannot be mistaken for a value.
constexpr int COMPLETED = -1;

struct StreamTest : WorldTest {
  void Record(const Stream<int>& stream) {
    stream.Subscribe(
        owner, [this](int value) { seen.push_back(value); }, [this] { seen.push_back(COMPLETED); });
  }

  Lifetime owner;
  Subject<int> source;
  std::vector<int> seen;
};

TEST_F(StreamTest, ListenersMayChangeTheSubjectDuringAnEmission) {
  Subscription third;
  source.Subscribe(owner, [&](int value) {
    // The nested emission below reaches this listener too, and without this return it would go on
    // emitting without end.
    if (value != 1) return;
    third.Dispose();
    Record(source.Select([](int v) { return v * 100; }));
    source.Emit(2);
  });
  Record(source);
  third = source.Subscribe(owner, [] { FAIL() << "unsubscribed before its turn"; });
  source.Emit(1);
  // Emitting 1 first runs the nested emission of 2, which the recorder and the newly added stream
  // hear as 2 and 200. The outer emission then goes on to the recorder with 1, but not to the
  // listener added during it, or 100 would follow.
  EXPECT_THAT(seen, ElementsAre(2, 200, 1));
}

TEST_F(StreamTest, AListenerMayDestroyTheSubject) {
  auto doomed = std::make_unique<Subject<int>>();
  // A copy of the stream, which can still be subscribed to once the subject is gone.
  const Stream<int> stream = *doomed;
  doomed->Subscribe(owner, [&] { doomed.reset(); });
  Record(stream);
  doomed->Emit(1);
  Record(stream);
  // The recordings before and after the destruction give one completion between them, and the
  // value 1 is not delivered after its subject has gone.
  EXPECT_THAT(seen, ElementsAre(COMPLETED));
}

TEST_F(StreamTest, ASubscriptionOutlivesDeactivationButNotDestruction) {
  Node& node = root.AddChild("Owner");
  source.Subscribe(node, [&](int value) { seen.push_back(value); });
  node.SetActive(false);
  source.Emit(1);
  node.Destroy();
  // Destruction takes effect at the end of the frame, so without this step the listener would
  // still hear 2.
  Step();
  source.Emit(2);
  EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(StreamTest, AThrowingListenerIsLoggedWithItsPathAndTheOthersStillHear) {
  const ExpectedError error("Screen/Button: boom");
  source.First().Subscribe(root.AddChild("Screen").AddChild("Button"),
                           [] { throw std::runtime_error("boom"); });
  Record(source);
  source.Emit(1);
  EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(StreamTest, Operators) {
  const auto odd = [](int value) { return value % 2 == 1; };
  const std::pair<Stream<int>, std::vector<int>> cases[] = {
      {source.Where(odd), {1, 3}},
      {source.Take(2), {1, 2, COMPLETED}},
      {source.Skip(3), {3}},
      {source.TakeWhile(odd), {1, COMPLETED}},
      {source.TakeUntil(source.Skip(2)), {1, 2, COMPLETED}},
      {source.DistinctUntilChanged(), {1, 2, 3}},
      {source.Pairwise().Select([](auto pair) { return pair.first * 10 + pair.second; }), {12, 22, 23}},
      {source.First().Merge(source.Take(2)), {1, 1, 2, COMPLETED}},
      {source.First().Concat(source.Where(odd)), {1, 3}},
      {source.ThrottleFirst(1), {1}},
  };
  for (const auto& [stream, expected] : cases) {
    seen.clear();
    Record(stream);
    // For the less obvious cases: TakeUntil ends on the third value without passing it on, Concat
    // joins its second stream after the 1 and so hears just the 3, and ThrottleFirst lets one
    // value by because no time passes here.
    for (const int value : {1, 2, 2, 3}) source.Emit(value);
    EXPECT_EQ(seen, expected);
    // Ends this case's subscriptions. Otherwise they would go on writing into the vector during
    // the next case.
    owner.Renew();
  }
}

TEST_F(StreamTest, SwitchFollowsOnlyTheLatestStream) {
  Subject<int> other;
  Subject<Stream<int>> streams;
  Record(streams.Switch());
  streams.Emit(source);
  source.Emit(1);
  streams.Emit(other);
  source.Emit(2);
  other.Emit(3);
  EXPECT_THAT(seen, ElementsAre(1, 3));
}

TEST_F(StreamTest, FirstFiresOnceEvenIfItsListenerEmitsAgain) {
  source.First().Subscribe(owner, [&](int value) {
    seen.push_back(value);
    // First must have let go of the source before it calls the listener, or this would call the
    // listener again with 2, then 3, without end.
    source.Emit(value + 1);
  });
  source.Emit(1);
  EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(StreamTest, AReactiveValueGivesItsValueThenOnlyChanges) {
  Reactive<int> value(5);
  Record(value);
  for (const int next : {5, 6, 6, 5}) value.Set(next);
  // The 5 arrives on subscribing. Of the four sets, the first 5 and the second 6 change nothing
  // and are not reported.
  EXPECT_THAT(seen, ElementsAre(5, 6, 5));
}

TEST_F(StreamTest, AWatcherReportsItsFirstReadingThenOneChangeAFrame) {
  int value = 1;
  Record(Watch([&] { return value; }));
  // Overwritten before the next frame reads the variable, so 2 is never reported.
  value = 2;
  value = 3;
  Step(2);
  EXPECT_THAT(seen, ElementsAre(1, 3));
}

TEST_F(StreamTest, DelayKeepsTheOrderAndFollowsScaledTime) {
  Record(source.Take(2).Delay(0.1f));
  source.Emit(1);
  source.Emit(2);
  Time::SetScale(0.5f);
  // At 30 frames a second, 0.1 s takes three frames, and at half speed six. Five frames therefore
  // bring nothing, and the sixth brings both values and the completion.
  Step(5);
  EXPECT_THAT(seen, IsEmpty());
  Step();
  EXPECT_THAT(seen, ElementsAre(1, 2, COMPLETED));
}

}  // namespace
}  // namespace Chainkeep
