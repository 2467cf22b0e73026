/*
 * Keeps a libcrypto digest context open between calls, so data can be fed in pieces of any size
 * and gives the same digest as one whole string.
 */
#include "engine/crypto/Sha256Hasher.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "engine/crypto/Digest.h"

struct Sha256Hasher::Context {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  Context() {
    if (!md || EVP_DigestInit_ex(md, EVP_sha256(), nullptr) != 1) {
      throw std::runtime_error("SHA-256 cannot be started");
    }
  }
  ~Context() { EVP_MD_CTX_free(md); }
};

Sha256Hasher::Sha256Hasher() : context_(std::make_unique<Context>()) {}
Sha256Hasher::~Sha256Hasher() = default;
// A moved-from hasher holds no context; assign a new one to it before calling Update or FinishHex.
Sha256Hasher::Sha256Hasher(Sha256Hasher&&) noexcept = default;
Sha256Hasher& Sha256Hasher::operator=(Sha256Hasher&&) noexcept = default;

void Sha256Hasher::Update(std::string_view data) {
  if (EVP_DigestUpdate(context_->md, data.data(), data.size()) != 1) {
    throw std::runtime_error("SHA-256 update failed");
  }
}

std::string Sha256Hasher::FinishHex() {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Finalising ends the digest, so the context is started again at once for the next Update.
  if (EVP_DigestFinal_ex(context_->md, out, &length) != 1 ||
      EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 cannot be finished");
  }
  return Digest::HexOf(out, length);
}
