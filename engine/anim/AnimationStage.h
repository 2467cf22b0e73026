#pragma once

// Frame stage 5, after LateUpdate: tweens, keyframe animators, particle systems and skeletons
// advance by one frame.
namespace AnimationStage {
void Step();
}
