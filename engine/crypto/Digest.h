#pragma once
#include <cstddef>
#include <string>

// Hex digests (lower case) through libcrypto.
namespace Digest {
std::string Sha1Hex(const std::string& data);
std::string Sha256Hex(const std::string& data);
// Lower-case hex of raw digest bytes.
std::string HexOf(const unsigned char* bytes, std::size_t length);
}  // namespace Digest
