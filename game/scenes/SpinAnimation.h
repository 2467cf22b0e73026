#pragma once

class Animator;
class GameObject;

// A looping "Spin" state that turns the object once around, clockwise, every `period` seconds:
// the spinners that say something is loading.
namespace SpinAnimation {
Animator* Add(GameObject* object, float period);
}
