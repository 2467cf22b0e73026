#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"

// A timeline of tweens and callbacks played as one tween. Children start where they were placed
// and are driven by the sequence's clock; callbacks run when playing reaches their time.
class SequenceCore : public TweenCore {
 public:
  // Each returns false, changing nothing, when the sequence has already started or the tween
  // cannot be placed (it is in another sequence or already playing).
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool AppendInterval(double seconds);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(double at, std::function<void()> callback);

  float CycleDuration() const override { return static_cast<float>(duration_); }

 protected:
  void Render(double position, bool playing) override;
  void OnCycleRestart() override;

 private:
  struct Child {
    double at;
    std::shared_ptr<TweenCore> tween;
  };
  struct Callback {
    double at;
    std::function<void()> run;
  };
  bool CanChange() const;
  void MoveChildren(double position, bool playing);

  std::vector<Child> children_;
  std::vector<Callback> callbacks_;
  double duration_ = 0;
  double lastStart_ = 0;
  // Where the timeline stands inside the cycle; below 0 before its start, so that callbacks at
  // time 0 run when it starts.
  double head_ = -1;
};
