/*
 * Checks the digest and the stream cipher against known results, and the password hash by its
 * behaviour, since its salt changes the value from call to call.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv::platform {
namespace {

std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Crypto, Md5MatchesItsPublishedVector) {
  EXPECT_EQ(Md5(BytesOf("abc")), (Md5Digest{0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0, 0xd6, 0x96, 0x3f, 0x7d,
                                            0x28, 0xe1, 0x7f, 0x72}));
}

TEST(Crypto, Rc4CarriesItsStreamAcrossCalls) {
  std::vector<uint8_t> data = BytesOf("Plaintext");
  Rc4 cipher(BytesOf("Key"));
  cipher.Apply(std::span(data).first(4));
  // Must go on at the fifth byte of the key stream; starting it anew would spoil the bytes from
  // here on.
  cipher.Apply(std::span(data).subspan(4));
  EXPECT_EQ(data, (std::vector<uint8_t>{0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3}));
}

TEST(Crypto, PasswordHashIsSaltedAndMatchesOnlyItsPassword) {
  const PasswordHash hash = HashPassword(BytesOf("kursk"));
  EXPECT_NE(hash, HashPassword(BytesOf("kursk")));
  EXPECT_TRUE(PasswordMatches(BytesOf("kursk"), hash));
  EXPECT_FALSE(PasswordMatches(BytesOf("Kursk"), hash));
  // A blank hash does not match even an empty password.
  EXPECT_FALSE(PasswordMatches({}, PasswordHash{}));
}

}  // namespace
}  // namespace qv::platform
