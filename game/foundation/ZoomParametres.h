#pragma once
#include <nlohmann/json_fwd.hpp>

// Zoom and pan of the level pictures. A field without a code default (zero, false or empty here) is
// set by the settings asset alone.
struct ZoomParametres {
  float minZoom = 1.0f;
  // Largest zoom on a level with fewer than 12 differences.
  float maxZoom = 2.0f;
  // Largest zoom on a level with 12 or 15 differences.
  float hardLevelsMaxZoom = 2.5f;
  // Zoom change per pixel of change in pinch distance.
  float pinchSpeed = 0.01f;
  // Easing rate: each frame the scale covers min(zoomSpeed * frame time, 1) of the remaining way.
  float zoomSpeed = 0;
  // The same rate for a zoom the game forces.
  float forceZoomSpeed = 0;
  // Factor on the drag movement when panning.
  float moveTreshHold = 0;
  // Easing rate of the pan, used like zoomSpeed.
  float moveSpeed = 0;

  void Deserialize(const nlohmann::json& stored);
};
