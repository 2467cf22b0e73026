#pragma once
#include <functional>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

class Object;
class Transform;

// Fast takes the shorter way round on each axis; FastBeyond360 turns by the full difference, so
// an end of 720 degrees makes two turns.
enum class RotateMode { Fast, FastBeyond360 };

// The tweening library: tweens of transforms and of any value reached through a getter and a
// setter. Every tween is linked to its target object (the link argument for the value tweens)
// and dies with it. Start values are read when the tween first plays, after its delay.
namespace Tweens {

Tween To(Object* link, std::function<float()> get, std::function<void(float)> set, float end,
         float duration);
Tween To(Object* link, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
         float duration);
Tween To(Object* link, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration);
// Tweens only the alpha of a colour; red, green and blue are read back at every step.
Tween Fade(Object* link, std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
           float duration);

Tween Scale(Transform* target, Vector3 end, float duration);
Tween Scale(Transform* target, float end, float duration);
Tween Move(Transform* target, Vector3 end, float duration);
Tween LocalMove(Transform* target, Vector3 end, float duration);
Tween Rotate(Transform* target, Vector3 endEuler, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* target, Vector3 endEuler, float duration,
                  RotateMode mode = RotateMode::Fast);

// Punches push the value out by the punch and let it swing back to where it started: vibrato
// half-swings over the tween, dying away, with elasticity (0 to 1) scaling the swings past the
// start. They run linearly unless given an ease.
Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);

// Kills every tween linked to the object; with complete they first jump to their end.
int Kill(const Object* target, bool complete = false);
bool IsTweening(const Object* target);

}  // namespace Tweens
