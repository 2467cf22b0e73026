/*
 * Computes a digest of a whole string in one go through libcrypto's EVP calls and writes it as
 * hex; the two public digests differ only in the algorithm they pass to Hex.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Digest {
namespace {
std::string Hex(const EVP_MD* md, const std::string& data) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The checks stop at the first failure, so a null context never reaches libcrypto.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), out, &length) != 1) {
    throw std::runtime_error("digest failed");
  }
  return HexOf(out, length);
}
}  // namespace

std::string HexOf(const unsigned char* bytes, std::size_t length) {
  static const char* hex = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (std::size_t i = 0; i < length; ++i) {
    // High four bits first: 0x3f gives 3 and 15, written as "3f".
    text += hex[bytes[i] >> 4];
    text += hex[bytes[i] & 15];
  }
  return text;
}

std::string Sha1Hex(const std::string& data) { return Hex(EVP_sha1(), data); }
std::string Sha256Hex(const std::string& data) { return Hex(EVP_sha256(), data); }
}  // namespace Digest
