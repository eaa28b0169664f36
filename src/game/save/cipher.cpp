/*
 * Loads a whole game file into memory, runs RC4 over it and either writes the result back or
 * returns it. RC4 XORs the data with a key stream, so one function serves both directions.
 */
#include "game/save/cipher.h"

#include <cerrno>

#include "engine/files/config.h"
#include "game/log/messages.h"
#include "platform/crypto.h"
#include "platform/files/files.h"

namespace qv {
namespace {

// Many times the size of a whole campaign.
constexpr std::int64_t kLargestFile = 256 << 20;

std::optional<platform::Bytes> ReadOrComplain(std::string_view path, std::u16string_view cannotOpen) {
  const std::int64_t size = platform::FileSize(path);
  if (size < 0) {
    ShowTimedMessage(cannotOpen, ENOENT);
    return std::nullopt;
  }
  // Tested before the read, so that an oversized file is never loaded.
  if (size > kLargestFile) {
    ShowTimedMessage(u"Out of memory.");
    return std::nullopt;
  }
  std::optional<platform::Bytes> bytes = platform::ReadFile(path);
  if (!bytes) ShowTimedMessage(u"Error reading a file.");
  return bytes;
}

}  // namespace

// The key stream starts anew with each call, so a file must be passed whole, not in pieces. A
// second call with the same phrase restores the bytes.
bool ApplySaveCipher(std::span<std::uint8_t> bytes) {
  const std::string phrase = ReadConfigText("passPhrase");
  if (phrase.empty()) {
    ShowTimedMessage(u"Can't derive cryptographic key. Error %x", EINVAL);
    return false;
  }
  const platform::Md5Digest key = platform::Md5(platform::Bytes(phrase.begin(), phrase.end()));
  platform::Rc4(key).Apply(bytes);
  return true;
}

bool EncryptGameFile(std::string_view path) {
  std::optional<platform::Bytes> bytes = ReadOrComplain(path, u"Can't open a file. Error %x");
  // Up to here the file on disk is unchanged, also when no phrase is set.
  if (!bytes || !ApplySaveCipher(*bytes)) return false;
  if (platform::WriteFile(path, *bytes)) return true;
  ShowTimedMessage(u"Error writing encryption.");
  return false;
}

std::optional<platform::Bytes> DecryptGameFile(std::string_view path) {
  std::optional<platform::Bytes> bytes = ReadOrComplain(path, u"Can't open a file. 1 %x");
  if (!bytes || !ApplySaveCipher(*bytes)) return std::nullopt;
  return bytes;
}

}  // namespace qv
