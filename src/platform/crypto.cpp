/*
 * Wraps Nettle's MD5 and RC4, and keeps passwords as salted PBKDF2 hashes. HashPassword puts the
 * mark and the salt into the array and has DeriveKey fill the rest; PasswordMatches repeats the
 * derivation with the stored salt and compares the results.
 */
#include "platform/crypto.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>
#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <algorithm>
#include <random>

namespace qv::platform {
namespace {

constexpr uint8_t kMarkByte = 0xFF;
constexpr size_t kMarkSize = 2;
constexpr size_t kSaltSize = 8;
constexpr size_t kKeyOffset = kMarkSize + kSaltSize;
// Stored hashes do not record this, so it can never change.
constexpr unsigned kIterations = 100'000;

// Fills in the key that belongs to the password and to the hash's salt.
void DeriveKey(std::span<const uint8_t> password, PasswordHash& hash) {
  // An empty span may hold a null pointer, so PBKDF2 gets a valid address along with the length 0.
  const uint8_t nothing = 0;
  pbkdf2_hmac_sha256(password.size(), password.empty() ? &nothing : password.data(), kIterations, kSaltSize,
                     &hash[kMarkSize], hash.size() - kKeyOffset, &hash[kKeyOffset]);
}

}  // namespace

Md5Digest Md5(std::span<const uint8_t> data) {
  md5_ctx context;
  md5_init(&context);
  if (!data.empty()) md5_update(&context, data.size(), data.data());
  Md5Digest digest;
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}

struct Rc4::State {
  arcfour_ctx context;
};

Rc4::Rc4(std::span<const uint8_t> key) : state_(std::make_unique<State>()) {
  arcfour_set_key(&state_->context, key.size(), key.data());
}

Rc4::~Rc4() = default;

// The cipher state moves on with each call, so two calls of 5 bytes give the same result as one of
// 10.
void Rc4::Apply(std::span<uint8_t> data) { arcfour_crypt(&state_->context, data.size(), data.data(), data.data()); }

PasswordHash HashPassword(std::span<const uint8_t> password) {
  PasswordHash hash{kMarkByte, kMarkByte};
  std::random_device entropy;
  // The salt must be in place before DeriveKey reads it from the hash.
  std::generate_n(&hash[kMarkSize], kSaltSize, [&] { return uint8_t(entropy()); });
  DeriveKey(password, hash);
  return hash;
}

bool IsPasswordHash(const PasswordHash& stored) { return stored[0] == kMarkByte && stored[1] == kMarkByte; }

bool PasswordMatches(std::span<const uint8_t> password, const PasswordHash& stored) {
  if (!IsPasswordHash(stored)) return false;
  // The copy brings the mark and salt along, so the two arrays can differ only in the derived key.
  PasswordHash derived = stored;
  DeriveKey(password, derived);
  // The comparison takes equally long wherever the first difference lies.
  return memeql_sec(derived.data(), stored.data(), stored.size()) != 0;
}

}  // namespace qv::platform
