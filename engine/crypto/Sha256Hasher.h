#pragma once
#include <memory>
#include <string>
#include <string_view>

// A SHA-256 digest fed piece by piece, so that a download is hashed as it arrives instead of being
// read back whole afterwards.
class Sha256Hasher {
 public:
  Sha256Hasher();
  ~Sha256Hasher();
  Sha256Hasher(Sha256Hasher&&) noexcept;
  Sha256Hasher& operator=(Sha256Hasher&&) noexcept;

  void Update(std::string_view data);
  // The lower-case hex digest of everything fed so far; the hasher starts over afterwards.
  std::string FinishHex();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};
