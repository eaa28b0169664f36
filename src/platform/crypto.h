#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace qv::platform {

using Md5Digest = std::array<uint8_t, 16>;
Md5Digest Md5(std::span<const uint8_t> data);

// The RC4 stream cipher, which enciphers and deciphers alike. It is part of the save format, and no protection.
class Rc4 {
 public:
  // The key has 1 to 256 bytes.
  explicit Rc4(std::span<const uint8_t> key);
  ~Rc4();

  // Transforms the next bytes of the stream in place.
  void Apply(std::span<uint8_t> data);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A 2-byte mark, an 8-byte random salt and 22 bytes of PBKDF2-HMAC-SHA256. Read as UTF-16 the mark is the
// non-character U+FFFF, so a hash is never taken for an empty or a typed text.
using PasswordHash = std::array<uint8_t, 32>;
PasswordHash HashPassword(std::span<const uint8_t> password);
bool IsPasswordHash(const PasswordHash& stored);
bool PasswordMatches(std::span<const uint8_t> password, const PasswordHash& stored);

}  // namespace qv::platform
