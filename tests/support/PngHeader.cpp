/*
 * Writes 29 bytes: the signature, the header chunk's length and type, and its 13 data bytes.
 */
#include "support/PngHeader.h"

#include <fstream>

namespace PngHeader {
void Write(const std::filesystem::path& file, int width, int height) {
  // PNG stores numbers with the highest byte first, so a width of 300 becomes 0, 0, 1, 44.
  auto byte = [](int value, int shift) { return static_cast<unsigned char>(value >> shift); };
  const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                 'I', 'H', 'D', 'R', byte(width, 24), byte(width, 16),
                                 byte(width, 8), byte(width, 0), byte(height, 24),
                                 byte(height, 16), byte(height, 8), byte(height, 0),
                                 8, 6, 0, 0, 0};
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
}  // namespace PngHeader
