// Replaces the global allocator for this suite so that a test can count what a stretch of code
// allocates; outside a counted stretch it only passes through.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"

namespace {
// Atomic because operator new may be called from several threads at once.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Counts only while the flag is up, then allocates as usual.
void* Allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like running out of memory, while operator new has
  // to return a real pointer.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

// Returns the number of allocations made while run executes, by whichever thread. The counter is
// cleared before the flag goes up, so earlier ones are left out.
template <class Run>
long AllocationsDuring(Run run) {
  allocations = 0;
  counting = true;
  run();
  counting = false;
  return allocations;
}
}  // namespace

// These replacements belong together: memory now comes from malloc, so each form of delete has to
// hand it to free.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using UiAllocationTest = EngineTest;

TEST_F(UiAllocationTest, AnIdleFrameAndRaycastsOverThousandsOfElementsAllocateNothing) {
  RectTransform* canvas = UiTree::RootCanvas()->rectTransform();
  // 20 columns, 54 apart, span the 1080 units of width; each holds 50 cells with a label, which
  // makes 2020 objects.
  for (int column = 0; column < 20; ++column) {
    RectTransform* list =
        UiTree::Rect("List", canvas, {0, 0}, {0, 1}, {column * 54.f + 27, 0}, {50, 0});
    list->gameObject()->AddComponent<VerticalLayoutGroup>();
    for (int row = 0; row < 50; ++row) {
      Image* cell = UiTree::ImageRect("Cell", list, {}, {50, 30});
      cell->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
      RectTransform* label = UiTree::Stretched("Label", cell->transform());
      label->gameObject()->AddComponent<Text>()->SetText("Row");
    }
  }
  // A few frames and one raycast run uncounted, so one-time work on first use does not spoil the
  // count.
  harness->Step(3);
  GraphicRaycaster::Raycast({10, 10});

  // The last point is off the screen, so a ray without a hit is counted too.
  const Vector2 points[] = {{27, 1900}, {600, 1000}, {1079, 1}, {-5, -5}};
  RaycastResult hit;
  EXPECT_EQ(AllocationsDuring([&] {
              for (Vector2 p : points) hit = GraphicRaycaster::Raycast(p);
            }),
            0);
  // Shows that the rays really meet the tree; finding nothing would make zero allocations
  // meaningless.
  EXPECT_EQ(GraphicRaycaster::Raycast({27, 1900}).gameObject->name, "Label");
  // The stages of a frame with no input and nothing changed.
  EXPECT_EQ(AllocationsDuring([&] {
              Input::Apply({});
              EventSystem::Process();
              UiFrame::LayoutStage();
            }),
            0);
}
