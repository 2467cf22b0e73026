/*
 * Connects a level's triggers, zoom and timer, counts finds and reports the result to the game
 * controller. Init must run before play: it subscribes to every trigger, and each find then
 * reaches OneTriggerCompleted, which counts it, tells listeners and tests for the win. The upper
 * and lower trigger lists are parallel, so index i names the same pair in both, and the methods
 * here rely on equal lengths. TemplateProblems checks that wiring.
 */
#include "game/gameplay/DifferencesLevel.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/LevelTimer.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/tutorial/Tutorial.h"

namespace {
// The tutorial's hint shows the pair at this index.
constexpr int kTutorialHintPair = 5;

// Null when the root has too few children or the child is not a RectTransform.
RectTransform* ScrollView(const Transform* root, int index) {
  if (root->childCount() <= index) return nullptr;
  return dynamic_cast<RectTransform*>(root->GetChild(index));
}
}  // namespace

void DifferencesLevel::Init(const LevelReferences& references) {
  _foundedDifferences = 0;
  // Replaces the template's number before the parts below receive this level, so IsHardLvl goes by
  // the real pair count.
  totalDifferences = static_cast<int>(components.upTriggers.size());
  // Init may run again; subscriptions left from an earlier run would count each find twice.
  _triggerConnections.clear();
  for (const auto* side : {&components.upTriggers, &components.downTriggers}) {
    for (const auto& trigger : *side) {
      // Both sides are subscribed because either may be tapped. The other side is marked through
      // SetIsComplete, which raises no event, so a pair still counts once.
      _triggerConnections.emplace_back(
          trigger->onComplete.Subscribe([this] { OneTriggerCompleted(); }));
    }
  }
  components.UiZoomImage->Init(references.zoomPercents.get(), references.tmpZoomPercents, this);
  // The level's own times win over the settings. With levelTime 0 and errorTime 5, the timer gets
  // the settings' level time and an error time of 5; without settings, a 0 is passed on as it is.
  int timerLevelTime = levelTime;
  int timerErrorTime = errorTime;
  if (auto settings = GameSettings::Instance()) {
    if (timerLevelTime == 0) timerLevelTime = settings->gameParametres.levelTime;
    if (timerErrorTime == 0) timerErrorTime = settings->gameParametres.errorTime;
  }
  components.Timer->Init(this, timerLevelTime, timerErrorTime);
  // Only a level with a Tutorial component has one to start, and it starts last, after the zoom
  // and timer have been initialised.
  if (auto* tutorial = GetComponent<Tutorial>()) tutorial->Init();
}

// The callbacks capture this level, so they must not outlive it.
void DifferencesLevel::OnDestroy() { _triggerConnections.clear(); }

// In a ten-pair level the result has 20 entries, and the lower side of pair i is at 10 + i.
std::vector<DifferenceTrigger*> DifferencesLevel::DifferenceTriggers() const {
  std::vector<DifferenceTrigger*> triggers;
  for (const auto* side : {&components.upTriggers, &components.downTriggers}) {
    for (const auto& trigger : *side) triggers.push_back(trigger.get());
  }
  return triggers;
}

Vector3 DifferencesLevel::UpImagePosition() const {
  return components.upImage->transform()->position();
}

Vector3 DifferencesLevel::DownImagePosition() const {
  return components.downImage->transform()->position();
}

// One complete side is enough for a pair to count as found. A level without pairs gives true.
bool DifferencesLevel::IsLastDifferenceTrigger() const {
  for (size_t i = 0; i < components.upTriggers.size(); ++i) {
    if (!components.upTriggers[i]->IsComplete() && !components.downTriggers[i]->IsComplete()) {
      return false;
    }
  }
  return true;
}

// Positions in the result are not pair indices once something is found: with only pairs 0 and 2
// open, entry 1 is pair 2.
std::vector<TriggersTuple> DifferencesLevel::FindUncompletedTriggers() const {
  std::vector<TriggersTuple> open;
  for (size_t i = 0; i < components.upTriggers.size(); ++i) {
    const auto& up = components.upTriggers[i];
    const auto& down = components.downTriggers[i];
    if (!up->IsComplete() && !down->IsComplete()) open.emplace_back(up, down);
  }
  return open;
}

std::vector<TriggersTuple> DifferencesLevel::GetTriggersByIndex(int getIndex) const {
  const int pairs = static_cast<int>(components.upTriggers.size());
  if (getIndex < 0 || getIndex >= pairs) {
    Debug::LogError("GetTriggersByIndex: no pair " + std::to_string(getIndex) + " in a level of " +
                    std::to_string(pairs) + " pairs");
    return {};
  }
  const auto index = static_cast<size_t>(getIndex);
  if (components.upTriggers[index]->IsComplete() || components.downTriggers[index]->IsComplete()) {
    return {};
  }
  // All pairs are returned, so getIndex is also the wanted pair's position in the result.
  std::vector<TriggersTuple> all;
  for (size_t i = 0; i < components.upTriggers.size(); ++i) {
    all.emplace_back(components.upTriggers[i], components.downTriggers[i]);
  }
  return all;
}

// Either pointer is null when its scroll view is absent, so callers have to check both.
std::pair<RectTransform*, RectTransform*> DifferencesLevel::GetScrollsRectTransform() const {
  return {ScrollView(transform(), 0), ScrollView(transform(), 1)};
}

void DifferencesLevel::DisableTapPossibility() {
  for (const auto& up : components.upTriggers) {
    up->TapPossibilityBlock(true);
    // The lower side is reached through the pair link and not the lower list, so every upper
    // trigger must be paired.
    up->Pair()->TapPossibilityBlock(true);
  }
}

// Called by Complete with _complete already set, so finds that follow from the controller's work
// are ignored.
void DifferencesLevel::OnComplete() {
  if (auto* controller = GameController::Instance()) controller->CompleteLevel();
}

void DifferencesLevel::Lose() {
  if (auto* controller = GameController::Instance()) controller->LoseLevel();
}

// The trigger marks itself and its pair before raising onComplete, so the test below already
// includes this find. In a ten-pair level the tenth find makes the count 10, meets no open pair
// and completes the level.
void DifferencesLevel::OneTriggerCompleted() {
  if (_complete) return;
  ++_foundedDifferences;
  // Raised before the win test, so listeners hear of the last find before the controller hears of
  // the win.
  OnTriggerComplete.Invoke();
  for (size_t i = 0; i < components.upTriggers.size(); ++i) {
    if (!components.upTriggers[i]->IsComplete() && !components.downTriggers[i]->IsComplete())
      return;
  }
  // The controller is told first; the zoom routine starts afterwards, and only if there is a zoom
  // image.
  Complete();
  if (auto* zoom = UIZoomImage::Instance()) StartCoroutine(zoom->ZoomRoutine(1));
}

std::vector<std::string> DifferencesLevel::TemplateProblems() const {
  std::vector<std::string> problems;
  const auto& c = components;
  if (!c.Timer || !c.UiZoomImage || !c.upImage || !c.downImage || !c.upCirclesParent ||
      !c.downCirclesParent || !c.upDifferencesParent || !c.downDifferencesParent) {
    problems.push_back("a part of the level is not wired");
    // The checks below dereference these parts, so nothing more can be examined without them.
    return problems;
  }
  if (!ScrollView(transform(), 0) || !ScrollView(transform(), 1)) {
    problems.push_back("root children 0 and 1 are not the two scroll views");
  }
  const int upCount = c.upDifferencesParent->childCount();
  const int downCount = c.downDifferencesParent->childCount();
  if (upCount != downCount) {
    problems.push_back(std::to_string(upCount) + " upper triggers but " +
                       std::to_string(downCount) + " lower triggers");
  }
  // With no pairs there is no trigger whose completion could ever finish the level.
  if (upCount == 0) problems.push_back("no difference pairs");
  if (static_cast<int>(c.upTriggers.size()) != upCount ||
      static_cast<int>(c.downTriggers.size()) != downCount) {
    problems.push_back("the trigger lists do not match the difference parents' children");
    // With lists of the wrong length, the comparison of each pair by position would mean little.
    return problems;
  }
  for (size_t i = 0; i < c.upTriggers.size() && i < c.downTriggers.size(); ++i) {
    const std::string pair = "pair " + std::to_string(i);
    const DifferenceTrigger* up = c.upTriggers[i].get();
    const DifferenceTrigger* down = c.downTriggers[i].get();
    const int position = static_cast<int>(i);
    // The null tests come first because the rest of the condition dereferences both sides. List
    // position, sibling position and parent must all agree.
    if (!up || !down || up->transform()->parent() != c.upDifferencesParent.get() ||
        down->transform()->parent() != c.downDifferencesParent.get() ||
        up->transform()->GetSiblingIndex() != position ||
        down->transform()->GetSiblingIndex() != position) {
      problems.push_back(pair + " is not child " + std::to_string(i) + " of both parents");
      // Skips the remaining checks of this pair, since either side may be null here.
      continue;
    }
    if (up->Index() != position || down->Index() != position) {
      problems.push_back(pair + " has indices " + std::to_string(up->Index()) + " and " +
                         std::to_string(down->Index()));
    }
    // The link must hold both ways, as a tap on either side marks the other through it.
    if (up->Pair() != down || down->Pair() != up) problems.push_back(pair + " is not paired");
    if (!up->components.tapImage || !down->components.tapImage) {
      problems.push_back(pair + " has no hit area");
    }
  }
  // Pair indices start at 0, so index 5 needs six pairs: a level with five ends at index 4 and is
  // reported.
  if (GetComponent<Tutorial>() && upCount <= kTutorialHintPair) {
    problems.push_back("the tutorial level needs at least " +
                       std::to_string(kTutorialHintPair + 1) + " pairs");
  }
  return problems;
}
