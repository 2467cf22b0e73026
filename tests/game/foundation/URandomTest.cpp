/*
 * Checks random streams that take their first seed from the clock and can be reseeded to repeat a
 * sequence. The clock tests run under a harness and move time by hand, while the range and
 * reseeding tests do not depend on the time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/harness/Harness.h"
#include "engine/time/DateTime.h"
#include "game/foundation/URandom.h"
#include "support/TestPaths.h"

namespace {
// Advances the stream by count draws. The wide range makes it very unlikely that two different
// streams match by chance.
std::vector<int> Draws(MyRandom& stream, int count) {
  std::vector<int> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(stream.Range(0, 1'000'000));
  return drawn;
}

class URandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Harness::Options options;
    options.dataFolder = TestPaths::FreshDir("data");
    harness = std::make_unique<Harness>(std::move(options));
  }
  std::unique_ptr<Harness> harness;
};
}  // namespace

TEST_F(URandomTest, TheSeedIsTheLow16BitsOfTheLocalClockInTicks) {
  Clock::SetLocalOffsetMinutes(0);
  // This seed and the clock read below agree only because test time stands still between the
  // calls.
  const int utcSeed = URandom::randomSeed();
  EXPECT_EQ(utcSeed, static_cast<int>(DateTime::Now().Ticks() & 0xFFFF));
  EXPECT_GE(utcSeed, 0);
  EXPECT_LE(utcSeed, 65535);
  // A millisecond is 10,000 ticks.
  Clock::Advance(0.001);
  const int later = URandom::randomSeed();
  // The mask matters when the sum passes 65,535: a seed of 60,000 gives 70,000, which becomes
  // 4,464.
  EXPECT_EQ(later, (utcSeed + 10'000) & 0xFFFF);
  // Local time, not UTC: an offset of 3 minutes is 1.8e9 ticks, which moves the low bits.
  Clock::SetLocalOffsetMinutes(3);
  // 1.8e9 leaves 53,760 when divided by 65,536, so the seed must change; an offset that was a
  // multiple of 65,536 ticks would leave it as it was.
  EXPECT_EQ(URandom::randomSeed(), static_cast<int>(DateTime::Now().Ticks() & 0xFFFF));
  EXPECT_NE(URandom::randomSeed(), later);
}

TEST_F(URandomTest, StreamsMadeWithinOneClockTickShareTheirSequence) {
  MyRandom first;
  // A stream is seeded when it is constructed, so both take the same clock value before a number
  // is drawn.
  MyRandom second;
  const auto sequence = Draws(first, 20);
  EXPECT_EQ(Draws(second, 20), sequence);
  Clock::Advance(0.001);
  MyRandom later;
  EXPECT_NE(Draws(later, 20), sequence);
}

TEST(MyRandomTest, RangeStaysInsideTheHalfOpenRange) {
  MyRandom stream;
  stream.seed(42);
  EXPECT_EQ(stream.Range(2, 2), 2);
  std::set<int> seen;
  // With a fixed seed the outcome repeats from run to run, and 500 draws are plenty to meet all
  // four values.
  for (int i = 0; i < 500; ++i) {
    const int drawn = stream.Range(0, 4);
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 4);
    seen.insert(drawn);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(stream.Range(-5, -4), -5);
}

TEST(MyRandomTest, SettingTheSeedRestartsTheStream) {
  MyRandom stream;
  stream.seed(1234);
  const auto first = Draws(stream, 10);
  stream.seed(1234);
  EXPECT_EQ(Draws(stream, 10), first);
}

TEST(MyRandomTest, ReversedBoundsAreLoggedAndGiveMin) {
  // An error captured earlier could otherwise satisfy the check below.
  Debug::ClearCaptured();
  MyRandom stream;
  EXPECT_EQ(stream.Range(5, 1), 5);
  EXPECT_TRUE(Debug::HasLogged("MyRandom.Range", LogType::Error));
}

TEST(URandomStreamsTest, TheFiveStreamsAreDistinctAndLastTheRun) {
  // The set holds addresses, so two accessors that shared a stream would leave it with fewer than
  // five.
  std::set<MyRandom*> streams = {&URandom::core(), &URandom::gameplay(), &URandom::weapon(),
                                 &URandom::visual(), &URandom::audio()};
  EXPECT_EQ(streams.size(), 5u);
  EXPECT_EQ(&URandom::core(), &URandom::core());
}
