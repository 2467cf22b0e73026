#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/AudioSettings.h"
#include "game/meta/AreaLayersContainer.h"
#include "game/meta/AreaPicture.h"
#include "support/UserDataTest.h"

namespace {
// The clips of the pooled sources that are playing.
std::vector<std::string> PlayingClips() {
  std::vector<std::string> clips;
  for (const auto& source : AudioSettings::Instance()->universalAudioSource) {
    if (source && source->isPlaying() && source->clip) clips.push_back(source->clip->name);
  }
  return clips;
}

bool IsPlaying(const std::string& clip) {
  for (const auto& name : PlayingClips()) {
    if (name.find(clip) != std::string::npos) return true;
  }
  return false;
}

std::string Pose(const AreaLayer& piece) {
  auto entry = piece._skeleton->AnimationState()->GetCurrent(0);
  return entry && entry->animation ? entry->animation->name : "";
}

class AreaLayersContainerTest : public UserDataTest {
 protected:
  // A picture of the pieces, each on a generated layer picture, copied into the scene.
  AreaLayersContainer* Build(const std::vector<nlohmann::json>& pieces) {
    AreaPicture picture;
    picture.Deserialize({{"name", "Test area"}, {"pieces", nlohmann::json(pieces)}});
    GameObject* copy = Instantiate(picture.Template(), GameObject::Create("Menu")->transform());
    auto* container = copy->GetComponent<AreaLayersContainer>();
    container->Initialize();
    return container;
  }

  static nlohmann::json Piece(const std::string& name, int id, float build, bool sound = true) {
    // 27 is CommonBuildSound.
    return {{"name", name},           {"Id", id},
            {"IsHaveSound", sound},   {"SoundType", 27},
            {"buildDuration", build}, {"picture", "Meta/Area0/layer_" + std::to_string(id)}};
  }
};
}  // namespace

TEST_F(AreaLayersContainerTest, TheLayerCountIsTheLargestIdPlusOne) {
  EXPECT_EQ(
      Build({Piece("a", 0, 1), Piece("b", 1, 1), Piece("c", 1, 1), Piece("d", 3, 1)})->LayerCount(),
      4);
  EXPECT_EQ(Build({})->LayerCount(), 1);
}

TEST_F(AreaLayersContainerTest, ABuyWaitsForTheShortestBuildThenSparklesEveryPieceOfTheId) {
  AreaLayersContainer* area =
      Build({Piece("long", 2, 1.2f), Piece("other", 1, 0.5f), Piece("short", 2, 0.8f)});
  std::vector<std::string> sparkled;
  bool completed = false;
  area->StartCoroutine(area->ActivateLayerAsync(
      [&sparkled](AreaLayer& piece) { sparkled.push_back(piece.gameObject()->name); }, 2, true,
      [&completed] { completed = true; }));
  AreaLayer& longPiece = *area->Layers[0];
  AreaLayer& otherPiece = *area->Layers[1];
  EXPECT_TRUE(longPiece.gameObject()->activeSelf());
  EXPECT_EQ(Pose(longPiece), "build");
  EXPECT_EQ(Pose(*area->Layers[2]), "build");
  EXPECT_FALSE(otherPiece.gameObject()->activeSelf());
  EXPECT_TRUE(IsPlaying("CommonBuildSound"));

  harness->StepSeconds(0.75);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(sparkled.empty());
  EXPECT_FALSE(IsPlaying("SparkleSound"));
  harness->StepSeconds(0.1);
  EXPECT_TRUE(completed) << "after the shorter build, not the longer";
  EXPECT_EQ(sparkled, (std::vector<std::string>{"long", "short"}));
  EXPECT_TRUE(IsPlaying("SparkleSound"));
}

TEST_F(AreaLayersContainerTest,
       WithoutACallbackPiecesShowWithNoSparkleAndASilentPieceMakesNoSound) {
  AreaLayersContainer* area = Build({Piece("quiet", 0, 0.4f, false), Piece("shown", 1, 0.4f)});
  int sparkles = 0;
  auto count = [&sparkles](AreaLayer&) { ++sparkles; };
  area->StartCoroutine(area->ActivateLayerAsync(count, 0, true, nullptr));
  EXPECT_EQ(Pose(*area->Layers[0]), "build");
  EXPECT_TRUE(PlayingClips().empty());
  area->StartCoroutine(area->ActivateLayerAsync(count, 1, false, nullptr));
  EXPECT_EQ(Pose(*area->Layers[1]), "finish");
  harness->StepSeconds(1);
  EXPECT_EQ(sparkles, 0);
  EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(AreaLayersContainerTest, ABuildOfAnIdThatNoPieceCarriesEndsAtOnce) {
  AreaLayersContainer* area = Build({Piece("ground", 0, 0.8f)});
  bool completed = false;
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
  piece.gameObject()->SetActive(true);
  harness->Step();
  EXPECT_EQ(alpha(), 0.f);
  area->StartCoroutine(area->ActivateLayerAsync(nullptr, 0, true, nullptr));
  harness->StepSeconds(0.5);
  EXPECT_GT(alpha(), 0.3f);
  EXPECT_LT(alpha(), 0.7f);
  area->FinishAllAnimations();
  harness->Step();
  EXPECT_EQ(alpha(), 1.f);
}
