#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

// A captured frame: RGBA, 8 bits per channel, rows from the top.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  Color At(int x, int y) const;
  // Every pixel the same colour (or no pixels at all).
  bool IsBlank() const;
  // Logs an error and returns false when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;
};
