#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An image that sprites cut from: a PNG file that the renderer loads, or pixels made in code
// (RGBA, 8 bits per channel, rows from the top).
struct Texture {
  std::string path;
  int width = 0;
  int height = 0;
  std::shared_ptr<const std::vector<uint8_t>> pixels;
};
