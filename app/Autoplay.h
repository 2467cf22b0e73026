#pragma once

class GameObject;
class HeadlessBackend;

// A bot that plays levels of the real game scene on the headless backend: it starts the game as
// the app does, accepts the consent screens of a first start by tapping them, waits for the game
// scene, follows the first level's tutorial, taps one side of every difference left of each level
// through scripted touches, answers the rating offer and the advertisements that follow a win, and
// continues from the level-complete window. The player's data stays in the data folder, as after a
// real session.
class Autoplay {
 public:
  explicit Autoplay(HeadlessBackend& backend) : backend_(backend) {}

  // Starts the game and steps, tapping accept in each consent screen that shows, until the game
  // scene is active; the frames that took, or -1 when maxFrames were not enough.
  int StartUp(int maxFrames);
  // Plays that many levels; 0 when every one was won, 1 when the game got stuck.
  int Play(int levels);

 private:
  // Steps until the predicate holds, at most `seconds` of game time; true when it held.
  bool StepUntil(bool (*predicate)(), double seconds);
  // After a win: declines the rating when it is offered and closes an interstitial once its
  // countdown has run, as a player does, until the level-complete window offers its buttons.
  bool FinishWin(int position);
  void Tap(float x, float y);
  void Tap(const GameObject* object);

  HeadlessBackend& backend_;
};
