#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Game files are enciphered as a whole with RC4, keyed by the MD5 of the setting "passPhrase". That keeps them opaque
// and tells foreign files apart; it is no protection, since everybody who exchanges files shares the phrase.
// Failures are reported to the player.

namespace qv {

// Enciphers plain bytes in place, or deciphers enciphered ones. False when no pass phrase is set.
bool ApplySaveCipher(std::span<std::uint8_t> bytes);
// Replaces a plain file by its enciphered form, in one step.
bool EncryptGameFile(std::string_view path);
// The plain bytes of an enciphered file. Another pass phrase gives no error, only nonsense.
std::optional<std::vector<std::uint8_t>> DecryptGameFile(std::string_view path);

}  // namespace qv
