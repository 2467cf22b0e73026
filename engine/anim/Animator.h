#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/StageList.h"

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A keyframe animator: named states, each playing one clip. It advances once a frame in the
// animation stage (after LateUpdate) while enabled on an active object, writes its clip's tracks
// and runs the clip's events through the handlers registered by name. When enabled it starts
// its default state from the beginning.
class Animator : public Component {
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  Animator();
  ~Animator() override;

  // A state named after its clip; a second clip of the same name replaces the first.
  void AddState(AnimationClip clip);
  bool HasState(const std::string& stateName) const;
  // Starts the state at normalizedTime (0 = its start); it advances from the next animation
  // stage on. Accepts "Base Layer.<name>" too. An unknown state logs a warning and changes
  // nothing.
  void Play(const std::string& stateName, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

  // What a clip's event named functionName calls; the template wires them to its components.
  void SetEventHandler(const std::string& functionName, EventHandler handler);
  void SetEventHandler(const std::string& functionName, std::function<void()> handler);

  std::string defaultState;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  void OnEnable() override;

  // The animation stage's pass over every animator.
  static void StepAll();

 private:
  static StageList<Animator>& Live();
  const std::string* ResolveState(const std::string& stateName) const;
  void Advance(float deltaTime);
  // Runs the events in (from, to] of the clip's own time.
  // False when a handler replaced the state or switched this animator off or destroyed it.
  bool FireEvents(const AnimationClip& clip, double from, double to);

  std::map<std::string, AnimationClip> states_;
  std::map<std::string, EventHandler> handlers_;
  const AnimationClip* current_ = nullptr;
  double time_ = 0;
  // The current state has not yet advanced since it was started.
  bool fresh_ = false;
  uint64_t playCount_ = 0;
};
