/*
 * Checks that ByteReader returns what ByteWriter wrote, and that a read past the end or an
 * impossible count gives 0 and clears Ok.
 */
#include "game/save/byte_stream.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ByteStream, ReadsBackWhatWasWrittenThenFailsPastTheEnd) {
  ByteWriter out;
  out.Write<std::int16_t>(-2);
  out.WriteChars(u"Kyiv");

  ByteReader in(out.Bytes());
  EXPECT_EQ(in.Read<std::int16_t>(), -2);
  EXPECT_EQ(in.ReadChars(4), u"Kyiv");
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(in.Read<std::int32_t>(), 0);
  EXPECT_FALSE(in.Ok());
}

TEST(ByteStream, RefusesACountThatTheDataCannotHold) {
  for (const int count : {-1, 3, 2'000'000'000}) {
    ByteWriter out;
    out.Write<std::int32_t>(count);
    // Eight bytes hold two elements of four, so 3 is just one too many.
    out.WriteZeros(8);

    ByteReader in(out.Bytes());
    EXPECT_EQ(in.ReadCount(4), 0);
    EXPECT_FALSE(in.Ok()) << count;
  }
}

}  // namespace
}  // namespace qv
