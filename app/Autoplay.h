#pragma once

class GameObject;
class HeadlessBackend;

// A bot that plays levels of the real game scene on the headless backend: it starts the game as
// the app does, accepts the consent screens of a first start by tapping them, waits for the game
// scene, follows the tutorials, taps one side of every difference left of each level through
// scripted touches, answers the rating offer and the advertisements that follow a win, and taps
// the play and continue buttons once they are usable, after the next level pack has come in when
// one is due. The player's data stays in the data folder, as after a real session.
class Autoplay {
 public:
  explicit Autoplay(HeadlessBackend& backend) : backend_(backend) {}

  // Returned when the levels ran out because no level pack could be downloaded.
  static constexpr int kNoPack = 2;

  // Starts the game and steps, tapping accept in each consent screen that shows, until the game
  // scene is active; the frames that took, or -1 when maxFrames were not enough.
  int StartUp(int maxFrames);
  // Plays that many levels; 0 when every one was won, 1 when the game got stuck, kNoPack when
  // the next level pack cannot be downloaded.
  int Play(int levels);

 private:
  // Game time allowed for a pack to come in before the play button is pressed.
  static constexpr double kPackWaitSeconds = 120;

  // Waits for the play or continue button to be usable, downloads included, and taps it; false
  // when it waits for a pack that cannot be downloaded, with the reason printed unless every
  // asked level has been played.
  bool PressPlayButton(int played, int levels);
  // Steps until the predicate holds, at most `seconds` of game time; true when it held.
  bool StepUntil(bool (*predicate)(), double seconds);
  // After a win: declines the rating when it is offered and closes an interstitial once its
  // countdown has run, as a player does, until the level-complete window offers its buttons.
  bool FinishWin(int position);
  void Tap(float x, float y);
  void Tap(const GameObject* object);

  HeadlessBackend& backend_;
};
