/*
 * Checks how an area shows and builds the pieces of its picture: which ones appear, in which pose,
 * with which sounds and sparkles, and when the caller is told. Build turns JSON pieces into a
 * template, puts a copy into the scene and initializes it, and the tests run ActivateLayerAsync as
 * a coroutine on that copy. Its first part runs inside StartCoroutine, so poses and sounds are
 * checked without a step; the rest follows the harness clock. Pieces stand in Layers in the order
 * given, while the layer id is a separate number that several pieces may share.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AudioSettings.h"
#include "game/meta/AreaLayersContainer.h"
#include "game/meta/AreaPicture.h"
#include "game/scenes/MetaEffectsLayout.h"
#include "support/UserDataTest.h"

namespace {
// The clips of the pooled sources that are playing.
std::vector<std::string> PlayingClips() {
  // A pool slot may be empty, and a playing source may have no clip, so both are tested before the
  // name is read.
  std::vector<std::string> clips;
  for (const auto& source : AudioSettings::Instance()->universalAudioSource) {
    if (source && source->isPlaying() && source->clip) clips.push_back(source->clip->name);
  }
  return clips;
}

// Matches any part of the clip name, so a name with more text around the searched word counts too.
bool IsPlaying(const std::string& clip) {
  for (const auto& name : PlayingClips()) {
    if (name.find(clip) != std::string::npos) return true;
  }
  return false;
}

// The animation on track 0, or an empty string when nothing is set there. "build" marks a piece
// under construction and "finish" one that stands complete.
std::string Pose(const AreaLayer& piece) {
  auto entry = piece._skeleton->AnimationState()->GetCurrent(0);
  return entry && entry->animation ? entry->animation->name : "";
}

class AreaLayersContainerTest : public UserDataTest {
 protected:
  // A picture of the pieces, each on a generated layer picture, copied into the scene.
  AreaLayersContainer* Build(const std::vector<nlohmann::json>& pieces) {
    // The picture is a local object and gone when Build returns, so the copy in the scene has to
    // stand without it.
    AreaPicture picture;
    picture.Deserialize({{"name", "Test area"}, {"pieces", nlohmann::json(pieces)}});
    GameObject* copy = Instantiate(picture.Template(), GameObject::Create("Menu")->transform());
    auto* container = copy->GetComponent<AreaLayersContainer>();
    container->Initialize();
    return container;
  }

  // The menu's sparkle effects, on a canvas of their own.
  static VFXPool* Sparkles() {
    return MetaEffectsLayout::LayerSparkles(GameObject::Create("Fx")->transform());
  }

  // Passing false leaves out inactive effects. The call to front() needs every effect to own at
  // least one particle system.
  static std::vector<VfxObject*> PlayingSparkles(const VFXPool& pool) {
    std::vector<VfxObject*> playing;
    for (VfxObject* effect : pool.GetComponentsInChildren<VfxObject>(false)) {
      if (effect->_particle.front()->isPlaying()) playing.push_back(effect);
    }
    return playing;
  }

  // The id also picks the picture, so two pieces with id 2 both show layer_2.
  static nlohmann::json Piece(const std::string& name, int id, float build, bool sound = true) {
    // 27 is CommonBuildSound.
    return {{"name", name},           {"Id", id},
            {"IsHaveSound", sound},   {"SoundType", 27},
            {"buildDuration", build}, {"picture", "Meta/Area0/Layers#layer_" + std::to_string(id)}};
  }
};
}  // namespace

// Ids may repeat and leave gaps: 0, 1, 1 and 3 give 3 + 1 = 4. An area without pieces still counts
// one layer.
TEST_F(AreaLayersContainerTest, TheLayerCountIsTheLargestIdPlusOne) {
  EXPECT_EQ(
      Build({Piece("a", 0, 1), Piece("b", 1, 1), Piece("c", 1, 1), Piece("d", 3, 1)})->LayerCount(),
      4);
  EXPECT_EQ(Build({})->LayerCount(), 1);
}

TEST_F(AreaLayersContainerTest, ABuyWaitsForTheShortestBuildThenSparklesEveryPieceOfTheId) {
  AreaLayersContainer* area =
      Build({Piece("long", 2, 1.2f), Piece("other", 1, 0.5f), Piece("short", 2, 0.8f)});
  VFXPool* pool = Sparkles();
  bool completed = false;
  area->StartCoroutine(area->ActivateLayerAsync(pool, 2, true, [&completed] { completed = true; }));
  AreaLayer& longPiece = *area->Layers[0];
  AreaLayer& otherPiece = *area->Layers[1];
  EXPECT_TRUE(longPiece.gameObject()->activeSelf());
  EXPECT_EQ(Pose(longPiece), "build");
  EXPECT_EQ(Pose(*area->Layers[2]), "build");
  EXPECT_FALSE(otherPiece.gameObject()->activeSelf());
  EXPECT_TRUE(IsPlaying("CommonBuildSound"));

  // At 0.75 seconds the 0.8 second build is still running. The next step brings the clock to 0.85,
  // past the short build but well before the 1.2 seconds of the long one.
  harness->StepSeconds(0.75);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(PlayingSparkles(*pool).empty());
  EXPECT_FALSE(IsPlaying("SparkleSound"));
  harness->StepSeconds(0.1);
  EXPECT_TRUE(completed) << "after the shorter build, not the longer";
  const std::vector<VfxObject*> sparkles = PlayingSparkles(*pool);
  ASSERT_EQ(sparkles.size(), 2u);
  // Layers 0 and 2 carry the bought id, so the first sparkle belongs to layer 0 and the second to
  // layer 2.
  for (size_t i = 0; i < sparkles.size(); ++i) {
    const AreaLayer& piece = *area->Layers[i == 0 ? 0 : 2];
    const Rect box = static_cast<RectTransform*>(piece.transform())->ScreenRect();
    EXPECT_EQ(sparkles[i]->transform()->position(), Vector3(box.center().x, box.center().y, 0));
    EXPECT_EQ(sparkles[i]->_particle.front()->shape.mesh, piece.MeshParicle);
    EXPECT_EQ(sparkles[i]->_particle.front()->emission.rateOverTime, piece.EmissionParticle);
  }
  EXPECT_TRUE(IsPlaying("SparkleSound"));
}

TEST_F(AreaLayersContainerTest,
       WithoutACallbackPiecesShowWithNoSparkleAndASilentPieceMakesNoSound) {
  AreaLayersContainer* area = Build({Piece("quiet", 0, 0.4f, false), Piece("shown", 1, 0.4f)});
  VFXPool* pool = Sparkles();
  // A pool is handed over, so it is the null callback that keeps the sparkles away.
  area->StartCoroutine(area->ActivateLayerAsync(pool, 0, true, nullptr));
  EXPECT_EQ(Pose(*area->Layers[0]), "build");
  EXPECT_TRUE(PlayingClips().empty());
  // With false the piece skips its build and goes straight to "finish", without a sound although
  // its sound flag is on.
  area->StartCoroutine(area->ActivateLayerAsync(pool, 1, false, nullptr));
  EXPECT_EQ(Pose(*area->Layers[1]), "finish");
  // One second is well past the 0.4 second build, so a late sparkle or sound would show by now.
  harness->StepSeconds(1);
  EXPECT_TRUE(PlayingSparkles(*pool).empty());
  EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(AreaLayersContainerTest, ABuildOfAnIdThatNoPieceCarriesEndsAtOnce) {
  AreaLayersContainer* area = Build({Piece("ground", 0, 0.8f)});
  bool completed = false;
  // The callback has to run even though nothing is built, and already inside StartCoroutine; a
  // caller that waits for it would otherwise never go on.
  area->StartCoroutine(
      area->ActivateLayerAsync(nullptr, 5, true, [&completed] { completed = true; }));
  EXPECT_TRUE(completed);
  EXPECT_TRUE(
      harness->LoggedError("Meta: no piece of area 'Test area' carries layer 5; nothing to build"));
  EXPECT_TRUE(area->GetPrevRequierement(5).empty());
}

TEST_F(AreaLayersContainerTest, APieceIsHiddenInItsStartPoseAndFadesInOverItsBuild) {
  AreaLayersContainer* area = Build({Piece("ground", 0, 1.0f)});
  AreaLayer& piece = *area->Layers[0];
  auto alpha = [&piece] { return piece._skeleton->color.a; };
  area->ResetAllToStartState();
  // The piece is switched on by hand and given a frame, so that the start pose is applied and its
  // zero alpha can be read.
  piece.gameObject()->SetActive(true);
  harness->Step();
  EXPECT_EQ(alpha(), 0.f);
  area->StartCoroutine(area->ActivateLayerAsync(nullptr, 0, true, nullptr));
  // Half of the one second build should give an alpha near 0.5; the wide bounds leave room for the
  // shape of the curve.
  harness->StepSeconds(0.5);
  EXPECT_GT(alpha(), 0.3f);
  EXPECT_LT(alpha(), 0.7f);
  // Cuts the build short with half a second left. The frame after it applies the finished pose, so
  // the alpha is 1 at once instead of fading on.
  area->FinishAllAnimations();
  harness->Step();
  EXPECT_EQ(alpha(), 1.f);
}
