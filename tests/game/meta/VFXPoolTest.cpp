/*
 * Tests the effect pool together with the helpers that play clips and draw outside masks. An
 * effect is popped under a parent, played, and after its particles and a further delay goes back
 * to the idle queue under the pool's push parent. The pool tests count idle and total effects
 * around that cycle, stepping time to either side of the return. The last two tests cover a stored
 * animation callback and the material of an inverted mask.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/meta/AnimatorWithCallbacks.h"
#include "game/meta/MaskInverter.h"
#include "game/meta/ParticleActivator.h"
#include "game/meta/VFXPool.h"
#include "support/EngineTest.h"

namespace {
constexpr float kEffectSeconds = 0.5f;
// Added to the effect's length: a played effect goes back 0.5 + 0.25 = 0.75 s after Play, and the
// steps below are set around that moment.
constexpr float kAfterComplete = 0.25f;

Prefab Effect() {
  return Prefab{"Sparkle", [](Transform* parent) {
                  GameObject* root = GameObject::Create("Sparkle", parent);
                  auto* effect = root->AddComponent<VfxObject>();
                  auto* system = root->AddComponent<ParticleSystem>();
                  // Popping activates the effect, so playing on awake would start the particles
                  // before Play is called.
                  system->main.playOnAwake = false;
                  system->main.loop = false;
                  system->main.duration = kEffectSeconds;
                  effect->_particle = {system};
                  effect->delayAfterComplete = kAfterComplete;
                  return root;
                }};
}

class VFXPoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* holder = GameObject::Create("Effects");
    pool = holder->AddComponent<VFXPool>();
    pool->_templates = {Effect()};
    idleParent = GameObject::Create("Idle", holder->transform())->transform();
    // Away from the origin, so an effect moved back to its idle parent can be told from one merely
    // reset to zero.
    idleParent->SetPosition({40, 50, 0});
    pool->_pushParent = idleParent;
    inUse = GameObject::Create("In use")->transform();
  }

  VFXPool* pool = nullptr;
  Transform* idleParent = nullptr;
  Transform* inUse = nullptr;
};
}  // namespace

TEST_F(VFXPoolTest, PoppingMoreThanItsCapacityGrowsThePoolByItsCapacity) {
  std::set<VfxObject*> taken;
  // The pool starts with five. The sixth Pop finds none idle and adds five more, which makes ten
  // in total with four left idle. The set would shrink if one effect were handed out twice.
  for (int i = 0; i < 6; ++i) taken.insert(pool->Pop(inUse));
  EXPECT_EQ(taken.size(), 6u);
  EXPECT_EQ(pool->allCount(), 10);
  EXPECT_EQ(pool->idleCount(), 4);
  for (VfxObject* effect : taken) {
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->transform()->parent(), inUse);
  }
}

TEST_F(VFXPoolTest, APlayedEffectComesBackIdleUnderItsParentAtItsPosition) {
  VfxObject* effect = pool->Pop(inUse);
  effect->SetPosition({300, 400, 0});
  effect->Play();
  // At 0.7 s the effect is still waiting out its delay; the next step takes it to 0.8 s, past the
  // 0.75 s return.
  harness->StepSeconds(kEffectSeconds + kAfterComplete - 0.05);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  harness->StepSeconds(0.1);

  EXPECT_FALSE(effect->gameObject()->activeSelf());
  EXPECT_EQ(effect->transform()->parent(), idleParent);
  EXPECT_EQ(effect->transform()->position(), idleParent->position());
  EXPECT_EQ(pool->idleCount(), 5);
}

TEST_F(VFXPoolTest, AnEffectPlayedTwiceIsQueuedOnceAndNotHandedOutTwice) {
  VfxObject* effect = pool->Pop(inUse);
  effect->Play();
  harness->StepSeconds(0.2);
  // The second Play comes while the first is still running, so two returns could fall due, near
  // 0.75 s and 0.95 s. The wait of 1.5 s covers both.
  effect->Play();
  harness->StepSeconds(2 * (kEffectSeconds + kAfterComplete));
  EXPECT_EQ(pool->idleCount(), 5);

  std::set<VfxObject*> handedOut;
  // Five pops empty the pool exactly. An effect queued twice would come out twice and leave fewer
  // than five in the set.
  for (int i = 0; i < 5; ++i) handedOut.insert(pool->Pop(inUse));
  EXPECT_EQ(handedOut.size(), 5u);
  EXPECT_EQ(pool->allCount(), 5);
}

TEST_F(VFXPoolTest, AnExplosionPlaysAPooledEffectWhereItIsAsked) {
  auto* activator = GameObject::Create("Chest")->AddComponent<ParticleActivator>();
  activator->_explosionPool = pool;
  activator->Explosion({120, 340});
  ASSERT_EQ(pool->idleCount(), 4);
  VfxObject* shown = nullptr;
  for (Transform* child : pool->transform()->children()) {
    // The idle parent is an active child of the pool too, so it has to be skipped to find the
    // effect being shown.
    if (child->gameObject()->activeSelf() && child != idleParent) {
      shown = child->gameObject()->GetComponent<VfxObject>();
    }
  }
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform()->position(), Vector3(120, 340, 0));
  EXPECT_TRUE(shown->_particle.front()->isPlaying());
}

TEST_F(VFXPoolTest, AnAnimatorCallbackRunsOnceAndACallLeftOutKeepsTheStoredOne) {
  GameObject* chest = GameObject::Create("Chest");
  auto* animator = chest->AddComponent<Animator>();
  animator->AddState(AnimationClip("ChestInit", 1));
  animator->AddState(AnimationClip("ChestOpening", 1));
  auto* callbacks = chest->AddComponent<AnimatorWithCallbacks>();
  std::vector<int> calls;
  callbacks->PlayAnimation("ChestInit", [&] { calls.push_back(1); });
  // With no callback given, the one stored for the first clip stays. The first InvokeCallback runs
  // it and the second finds nothing left to run.
  callbacks->PlayAnimation("ChestOpening");
  callbacks->InvokeCallback();
  callbacks->InvokeCallback();
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "ChestOpening");

  // A callback that plays the next clip with its own callback keeps that one for the next event.
  callbacks->PlayAnimation("ChestInit", [&] {
    calls.push_back(2);
    callbacks->PlayAnimation("ChestOpening", [&] { calls.push_back(3); });
  });
  // The stored callback has to be cleared before it runs. Cleared afterwards, the one it stores
  // for the next clip would be lost and 3 would not be recorded.
  callbacks->InvokeCallback();
  callbacks->InvokeCallback();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(VFXPoolTest, AMaskInverterDrawsOutsideMasksWithAFreshMaterialEachTime) {
  auto* image = GameObject::Create("Outside")->AddComponent<MaskInverter>();
  const auto first = image->materialForRendering();
  EXPECT_EQ(first->stencilComparison(), CompareFunction::NotEqual);
  EXPECT_NE(image->materialForRendering(), first);
  // The shared default material keeps its own comparison, so the inverter must not change it in
  // place.
  EXPECT_EQ(Material::defaultUI()->stencilComparison(), CompareFunction::Always);
}
