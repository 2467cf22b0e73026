#pragma once
#include <filesystem>

// A file holding only a PNG's signature and header chunk: all that readers of a picture's size
// look at, so fixtures need not carry real pictures.
namespace PngHeader {
void Write(const std::filesystem::path& file, int width, int height);
}
