#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/events/Event.h"
#include "game/gameplay/BaseLevel.h"
#include "game/gameplay/DifferencesLevelComponents.h"
#include "game/gameplay/LevelReferences.h"
#include "game/gameplay/TriggersTupleExtensions.h"

class LevelTimer;
class RectTransform;
class Sprite;

// The root of a level: one picture shown twice, and a pair of difference triggers per difference.
// The level counts the found pairs and hands over to the game controller when the last is found.
class DifferencesLevel : public BaseLevel {
 public:
  std::shared_ptr<Sprite> levelSprite;
  // Always the pair count once Init has run; 12 and 15 make a hard level.
  int totalDifferences = 10;
  // 0 takes the settings' times instead.
  int levelTime = 0;
  int errorTime = 0;
  DifferencesLevelComponents components;

  // Raised once per found pair, before the level tests for the win.
  Event<> OnTriggerComplete;

  void Init(const LevelReferences& references);
  void OnDestroy() override;

  int FoundedDifferences() const { return _foundedDifferences; }
  // Every upper trigger in pair order, then every lower one.
  std::vector<DifferenceTrigger*> DifferenceTriggers() const;
  LevelTimer* Timer() const { return components.Timer.get(); }
  Transform* UpCirclesParent() const { return components.upCirclesParent.get(); }
  Transform* DownCirclesParent() const { return components.downCirclesParent.get(); }
  Vector3 UpImagePosition() const;
  Vector3 DownImagePosition() const;

  bool IsHardLvl() const { return totalDifferences == 12 || totalDifferences == 15; }
  // Every pair has a complete side.
  bool IsLastDifferenceTrigger() const;
  // (upper, lower) of every pair with neither side complete, in pair order.
  std::vector<TriggersTuple> FindUncompletedTriggers() const;
  // Every pair, found or not, while pair getIndex is open; empty once it is found, and empty
  // (with an error logged) for an index that names no pair.
  std::vector<TriggersTuple> GetTriggersByIndex(int getIndex) const;
  // The upper and the lower scroll view: root children 0 and 1.
  std::pair<RectTransform*, RectTransform*> GetScrollsRectTransform() const;
  // Every trigger of both copies ignores releases from now on.
  void DisableTapPossibility();
  void OnComplete() override;
  void Lose();

  // What is wrong with this copy of a template, as play relies on it: empty for a sound level.
  std::vector<std::string> TemplateProblems() const;

 private:
  void OneTriggerCompleted();

  int _foundedDifferences = 0;
  std::vector<ScopedConnection> _triggerConnections;
};
