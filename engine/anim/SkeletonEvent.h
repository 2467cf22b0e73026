#pragma once
#include "engine/anim/SkeletonData.h"

// An event that a playing animation reached: its definition and when on the timeline.
struct SkeletonEvent {
  const SkeletonData::EventData* data = nullptr;
  float time = 0;
};
