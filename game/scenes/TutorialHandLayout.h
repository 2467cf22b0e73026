#pragma once
#include <string>

class Transform;
class TutorialHand;

// A pointing hand of the tutorials, hidden: its picture's fingertip sits on the hand's position,
// so placing the hand points it and its pulse grows about the fingertip.
namespace TutorialHandLayout {
TutorialHand* Build(const std::string& name, Transform* parent);
}
