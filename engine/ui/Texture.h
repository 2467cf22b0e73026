#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An image that sprites cut from: a PNG file that the renderer loads, or pixels made in code
// (RGBA, 8 bits per channel, rows from the top).
struct Texture {
  // A file's pixels decoded ahead of the first draw, in the same layout.
  struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
  };

  std::string path;
  int width = 0;
  int height = 0;
  std::shared_ptr<const std::vector<uint8_t>> pixels;
  // Set by a load that decoded the file on a worker thread; the renderer uploads these instead
  // of reading the file, then lets them go.
  std::shared_ptr<const Decoded> decoded;
};
