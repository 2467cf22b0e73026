#pragma once
#include <cstdint>

// Frame time, as the engine's Time class: written by Engine::Step, read by everyone.
class Time {
 public:
  static inline float deltaTime = 0;
  static inline float unscaledDeltaTime = 0;
  static inline float time = 0;
  static inline float unscaledTime = 0;
  static inline float realtimeSinceStartup = 0;
  static inline float timeScale = 1;
  // The largest frame step that scaled time takes, however long the frame really was.
  static inline float maximumDeltaTime = 1.f / 3.f;
  static inline uint64_t frameCount = 0;

  // Sums kept in double so that long runs and wait deadlines do not drift.
  static double TimeAsDouble() { return timeD_; }
  static double UnscaledTimeAsDouble() { return unscaledD_; }

  // Frame steps are floats, so a sum of them can fall a hair short of a deadline that the same
  // steps reach in exact arithmetic; deadlines count as reached within this margin.
  static constexpr double kDeadlineSlack = 1e-5;
  static bool Reached(double now, double deadline) { return now + kDeadlineSlack >= deadline; }

  static void Advance(double unscaledDelta);
  static void Reset();

 private:
  static inline double timeD_ = 0;
  static inline double unscaledD_ = 0;
};

