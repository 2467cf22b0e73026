/*
 * Checks where layout groups put their children, what sizes they report, and in which frames they
 * do any work. The fixture builds a padded column with three bare rectangles, and the tests change
 * its settings or children before laying it out. Some force the layout within the call, which
 * tests the arithmetic alone; the others step the harness, which also tests that a change gets
 * noticed. Positions are compared in the parent's space, with y pointing up, so a column fills
 * from high y to low.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"

namespace {
// Counts its layout passes, so that a test sees whether a frame laid it out.
class CountingColumn : public VerticalLayoutGroup {
 public:
  // Runs once for each axis, so one full layout of the column adds 2 to the count.
  void SetLayout(int axis) override {
    ++passes;
    VerticalLayoutGroup::SetLayout(axis);
  }
  int passes = 0;
};

// The child's rectangle in its parent's space.
Rect InParent(const RectTransform* child) {
  // rect() is measured from the child's own pivot, and localPosition places that pivot in the
  // parent. A 100 x 50 item at (-140, 445) with a centred pivot thus starts at (-190, 420).
  // Rotation and scale are left out.
  const Rect& r = child->rect();
  return {child->localPosition.x + r.x, child->localPosition.y + r.y, r.width, r.height};
}

void ExpectRect(const RectTransform* child, Rect expected) {
  // Compares the four edges with a tolerance, since shared space gives sizes that are no exact
  // floats, such as 920 / 3.
  const Rect got = InParent(child);
  EXPECT_NEAR(got.xMin(), expected.xMin(), 1e-2) << child->gameObject()->name;
  EXPECT_NEAR(got.yMin(), expected.yMin(), 1e-2) << child->gameObject()->name;
  EXPECT_NEAR(got.xMax(), expected.xMax(), 1e-2) << child->gameObject()->name;
  EXPECT_NEAR(got.yMax(), expected.yMax(), 1e-2) << child->gameObject()->name;
}

class LayoutGroupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = UiTree::RootCanvas()->rectTransform();
    // 400 x 1000: local x from -200 to 200, y from -500 to 500.
    column = UiTree::Rect("Column", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 1000});
    group = column->gameObject()->AddComponent<CountingColumn>();
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    // The sizes differ so that a wrong alignment or order shows. The items start on top of each
    // other in the middle, and none has a layout element, so a group that controls sizes finds no
    // wish to follow.
    const Vector2 sizes[] = {{100, 50}, {200, 60}, {150, 70}};
    for (Vector2 size : sizes) {
      items.push_back(UiTree::Rect("Item", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size));
    }
  }
  RectTransform* canvas = nullptr;
  RectTransform* column = nullptr;
  CountingColumn* group = nullptr;
  std::vector<RectTransform*> items;
};
}  // namespace

TEST_F(LayoutGroupTest, AColumnPlacesItsChildrenByPaddingSpacingAlignmentAndControl) {
  struct Case {
    TextAnchor alignment;
    bool control, expand;
    Rect first, second;
  };
  // The height left for three children: 1000 less the padding of 30 + 40 and two gaps of 5.
  const float share = (1000 - 80) / 3.f;
  // Padding is left 10, right 20, top 30, bottom 40, so the inner space runs from -190 to 180 and
  // from -460 to 470. The items with their gaps are 190 high: centred about y = 5 the first begins
  // at 100, and aligned to the bottom it begins at -460 + 190 = -270.
  const Case cases[] = {
      {TextAnchor::UpperLeft, false, false, Rect::MinMaxRect(-190, 420, -90, 470),
       Rect::MinMaxRect(-190, 355, 10, 415)},
      {TextAnchor::MiddleCenter, false, false, Rect::MinMaxRect(-55, 50, 45, 100),
       Rect::MinMaxRect(-105, -15, 95, 45)},
      {TextAnchor::LowerRight, false, false, Rect::MinMaxRect(80, -320, 180, -270),
       Rect::MinMaxRect(-20, -385, 180, -325)},
      // Controlled sizes from children that ask for nothing: force expand shares the space.
      {TextAnchor::UpperLeft, true, true, Rect::MinMaxRect(-190, 470 - share, 180, 470),
       Rect::MinMaxRect(-190, 465 - 2 * share, 180, 465 - share)},
  };
  // The case with controlled sizes has to stay last: it overwrites the items' own sizes, which the
  // cases before it rely on.
  for (const Case& c : cases) {
    group->childAlignment = c.alignment;
    group->childControlWidth = group->childControlHeight = c.control;
    group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    ExpectRect(items[0], c.first);
    ExpectRect(items[1], c.second);
  }
}

TEST_F(LayoutGroupTest, LayoutElementsSizeControlledChildrenAndCanLeaveTheLayout) {
  group->childControlWidth = group->childControlHeight = true;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  auto* first = items[0]->gameObject()->AddComponent<LayoutElement>();
  first->preferredWidth = 120;
  first->preferredHeight = 100;
  // Neither this child nor the inactive one below takes a place or a gap, so the first and third
  // items end up 5 apart.
  items[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  auto* third = items[2]->gameObject()->AddComponent<LayoutElement>();
  third->minHeight = 30;
  third->preferredHeight = 200;
  third->flexibleWidth = 1;
  RectTransform* hidden = UiTree::Rect("Hidden", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1, 1});
  hidden->gameObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  ExpectRect(items[0], Rect::MinMaxRect(-190, 370, -70, 470));
  // The flexible width stretches the third item across the whole inner 370, while the first keeps
  // its preferred 120.
  ExpectRect(items[2], Rect::MinMaxRect(-190, 165, 180, 365));
  // Ignored: left where it was made.
  ExpectRect(items[1], Rect::MinMaxRect(-100, -30, 100, 30));
  // Two children take part, so there is one gap. The preferred height is 375; the minimum is 105,
  // as the first child sets no minimum and counts as 0.
  EXPECT_FLOAT_EQ(group->preferredSize(1), 30 + 100 + 5 + 200 + 40);
  EXPECT_FLOAT_EQ(group->minSize(1), 30 + 0 + 5 + 30 + 40);
}

TEST_F(LayoutGroupTest, NestedGroupsTakeTheirSizeFromTheirChildren) {
  group->childControlWidth = group->childControlHeight = true;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  RectTransform* row = UiTree::Rect("Row", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
  // Put first, the row starts right at the top padding, and the items behind it cannot shift it.
  row->SetAsFirstSibling();
  auto* rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  rowGroup->spacing = 8;
  rowGroup->childControlWidth = rowGroup->childControlHeight = true;
  rowGroup->childForceExpandWidth = rowGroup->childForceExpandHeight = false;
  for (float width : {50.f, 70.f}) {
    auto* cell = UiTree::Rect("Cell", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1, 1});
    auto* element = cell->gameObject()->AddComponent<LayoutElement>();
    element->preferredWidth = width;
    element->preferredHeight = 40;
  }
  harness->Step();
  // The row's 10 x 10 gives way to what its cells ask for: 50 + 8 + 70 = 128 wide and 40 high.
  ExpectRect(row, Rect::MinMaxRect(-190, 430, -190 + 128, 470));
  // The row's own space is centred on it: 128 x 40 from (-64, -20).
  ExpectRect(static_cast<RectTransform*>(row->GetChild(1)), Rect(-64 + 50 + 8, -20, 70, 40));
}

TEST_F(LayoutGroupTest, AFrameLaysOutOnlyWhatChanged) {
  harness->Step();
  const int first = group->passes;
  EXPECT_EQ(first, 2);
  harness->Step(10);
  EXPECT_EQ(group->passes, first) << "nothing changed";

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  Text* label = nullptr;
  // The changes pile up on the same column and run in this order. The last entry needs the label
  // that the one before it creates, which is why both capture it by reference.
  const Change changes[] = {
      {"a child's size",
       [&] {
         items[0]->SetSizeDelta({100, 80});
       }},
      {"a group setting", [&] { group->spacing = 12; }},
      {"a child switched off", [&] { items[1]->gameObject()->SetActive(false); }},
      {"a child's order", [&] { items[2]->SetAsFirstSibling(); }},
      {"a new child",
       [&] {
         UiTree::Rect("New", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {5, 5});
       }},
      {"a layout element",
       [&] { items[0]->gameObject()->AddComponent<LayoutElement>()->minHeight = 5; }},
      {"the group's own size",
       [&] {
         column->SetSizeDelta({400, 900});
       }},
      {"a label added",
       [&] {
         group->childControlHeight = true;
         harness->Step();
         label = items[0]->gameObject()->AddComponent<Text>();
       }},
      {"a label's text again", [&] { label->SetText("longer text"); }},
  };
  for (const Change& c : changes) {
    const int before = group->passes;
    c.apply();
    harness->Step();
    EXPECT_GT(group->passes, before) << c.what;
    const int after = group->passes;
    // Further frames must add no pass; a layout that marked itself changed by moving its children
    // would keep running here.
    harness->Step(3);
    EXPECT_EQ(group->passes, after) << "settled after " << c.what;
  }
  // The column is now 900 high, so its top is at 450, and the third item, moved to the front
  // earlier, starts below the top padding of 30.
  EXPECT_FLOAT_EQ(InParent(items[2]).yMax(), 450 - 30);
}

TEST_F(LayoutGroupTest, AContentSizeFitterSizesALabelToItsText) {
  RectTransform* rect = UiTree::Rect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
  auto* text = rect->gameObject()->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetText("Hello");
  auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  harness->Step();
  EXPECT_FLOAT_EQ(rect->rect().width, 5 * 22);
  EXPECT_FLOAT_EQ(rect->rect().height, 48);
  text->SetText("Hello there");
  harness->Step();
  EXPECT_FLOAT_EQ(rect->rect().width, 11 * 22);
}
