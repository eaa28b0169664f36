/*
 * Checks that a payload is UTF-16 text compressed with zlib and written as base64, and that file
 * bytes pass through the text form unchanged.
 */
#include "net/payload.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <cpprest/asyncrt_utils.h>

#include "engine/text/unicode.h"
#include "platform/files/files.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

TEST(Payload, TextIsPackedUtf16LowByteFirst) {
  const unsigned char plain[] = {0x61, 0, 0x62, 0, 0x63, 0};
  // Sized for the worst case. compress then stores the real length in size, and the buffer is cut
  // to it before encoding.
  std::vector<unsigned char> packed(compressBound(sizeof plain));
  uLongf size = packed.size();
  compress(packed.data(), &size, plain, sizeof plain);
  packed.resize(size);

  std::u16string encoded;
  EncodeB64Payload(u"abc", encoded);
  EXPECT_EQ(ToUtf8(encoded), utility::conversions::to_base64(packed));
  std::u16string decoded;
  DecodeB64Payload(encoded, decoded);
  EXPECT_EQ(decoded, u"abc");
}

TEST(Payload, EmptyTextsLeaveTheTargetAlone) {
  std::u16string target = u"kept";
  EncodeB64Payload(u"", target);
  DecodeB64Payload(u"", target);
  EXPECT_EQ(target, u"kept");
}

TEST(Payload, DecodedTextStopsAt2048Characters) {
  // One length at the limit and one beyond it: 3000 characters come back as 2048 without an error.
  // Both bytes of the character are non-zero, so losing either would show.
  for (const std::size_t length : {2048u, 3000u}) {
    std::u16string packed, decoded;
    EncodeB64Payload(std::u16string(length, u'\u0416'), packed);
    DecodeB64Payload(packed, decoded);
    EXPECT_EQ(decoded, std::u16string(std::min<std::size_t>(length, 2048), u'\u0416'));
  }
  std::u16string target;
  EXPECT_ANY_THROW(DecodeB64Payload(u"#not base64#", target));
}

TEST(Payload, FilesTravelAsTheyAre) {
  TempGameFolder folder;
  std::u16string text = u"kept";
  ReadFileBytes(folder.Write("dat/empty", ""), text);
  EXPECT_EQ(text, u"kept");
  EXPECT_ANY_THROW(ReadFileBytes(folder.path() + "/dat/missing", text));

  const std::string path = folder.path() + "/dat/copy";
  // An empty text still creates the file, with no bytes in it.
  WriteFileBytes(path, u"");
  EXPECT_EQ(platform::FileSize(path), 0);
  text.clear();
  // The byte 0xff is not valid UTF-8, so any conversion on the way would damage it.
  ReadFileBytes(folder.Write("dat/save", "\x01\x02\xff"), text);
  WriteFileBytes(path, text);
  EXPECT_EQ(platform::ReadTextFile(path).value_or(""), "\x01\x02\xff");
}

}  // namespace
}  // namespace qv
