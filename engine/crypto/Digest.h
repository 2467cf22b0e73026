#pragma once
#include <string>

// Hex digests (lower case) through libcrypto.
namespace Digest {
std::string Sha1Hex(const std::string& data);
std::string Sha256Hex(const std::string& data);
}  // namespace Digest
