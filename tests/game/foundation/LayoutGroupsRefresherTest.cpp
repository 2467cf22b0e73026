/*
 * Rebuilds two logging layout columns through the refresher and checks when and in what order they
 * are rebuilt. With frames of 0.25 s the refresher sees times 0, 0.25, 0.5 and 0.75, so a delay of
 * 0.6 s ends in the fourth frame. The log holds one name per rebuild, and SetUp empties it after
 * the first layout so that what follows comes from the refresher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/foundation/LayoutGroupsRefresher.h"
#include "support/EngineTest.h"

namespace {
// Logs each of its layout rebuilds (one per horizontal pass).
class LoggingColumn : public VerticalLayoutGroup {
 public:
  explicit LoggingColumn(std::vector<std::string>* log) : log_(log) {}
  void SetLayout(int axis) override {
    if (axis == 0) log_->push_back(gameObject()->name);
    VerticalLayoutGroup::SetLayout(axis);
  }

 private:
  std::vector<std::string>* log_;
};

class LayoutGroupsRefresherTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.25);
    RectTransform* canvas = UiTree::RootCanvas()->rectTransform();
    for (const char* name : {"Top", "Bottom"}) {
      RectTransform* rect = UiTree::Stretched(name, canvas);
      rect->gameObject()->AddComponent<LoggingColumn>(&log);
      layouts.emplace_back(rect);
    }
    harness->Step();  // the engine's own first layout
    log.clear();
  }

  LayoutGroupsRefresher* Refresher(float delay, bool everyFrame) {
    auto* refresher = GameObject::Create("Refresher")->AddComponent<LayoutGroupsRefresher>();
    // Listed in reverse of creation, so Bottom before Top in the log shows that the array sets the
    // order. The fields are filled in after the component is added but before the first frame in
    // which it runs.
    refresher->layouts = {layouts[1], layouts[0]};
    refresher->delay = delay;
    refresher->updateEveryFrame = everyFrame;
    return refresher;
  }

  std::vector<Ref<RectTransform>> layouts;
  std::vector<std::string> log;
};
}  // namespace

TEST_F(LayoutGroupsRefresherTest, RebuildsInArrayOrderAtTheEndOfTheDelay) {
  Refresher(0.6f, false);
  harness->Step(3);
  EXPECT_TRUE(log.empty()) << "0, 0.25 and 0.5 s are before the end";
  harness->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Bottom", "Top"}));
  harness->Step(4);
  EXPECT_EQ(log.size(), 2u) << "done";
}

TEST_F(LayoutGroupsRefresherTest, RebuildsOnEveryFrameOfTheDelayWhenAsked) {
  Refresher(0.6f, true);
  harness->Step(6);
  // Four frames, up to and including the one that ends the delay, with two columns each; the fifth
  // and sixth frames add nothing.
  EXPECT_EQ(log.size(), 4u * 2);
}

TEST_F(LayoutGroupsRefresherTest, NoDelayRebuildsOnceInTheFirstFrame) {
  Refresher(0, true);
  harness->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Bottom", "Top"}));
  harness->Step(3);
  EXPECT_EQ(log.size(), 2u);
}
