/*
 * Stores a side's password in the game record and checks what the player types against it. Apart
 * from older files, a field is empty until the player has been asked, then holds either a hash or,
 * when he chose none, the text of kNoPassword.
 */
#include "game/save/passwords.h"

#include <bit>

#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/frontend.h"
#include "game/save/byte_stream.h"
#include "platform/crypto.h"

namespace qv {
namespace {

constexpr int kLongestPassword = 15;
constexpr std::u16string_view kNoPassword = u"no password";

// Setting and asking must both turn text into bytes here, or a right password would no longer
// match its hash.
ByteWriter CodeUnitsOf(std::u16string_view text) {
  ByteWriter out;
  out.WriteChars(text);
  return out;
}

}  // namespace

bool HasChosenPassword(Side side) { return !FieldText(gGame.passwords.get(side)).empty(); }

void SetPlayerPassword(Side side) {
  const std::u16string typed =
      gFrontend->PromptSecret(Format(u"Enter new password for %s player:", gSideNames[side]), kLongestPassword);
  if (!gGame.passwords.contains(side)) return;
  // Typing the marker text itself counts as choosing none. The marker is not empty, so
  // HasChosenPassword is true afterwards.
  if (typed.empty() || typed == kNoPassword) {
    SetField(gGame.passwords[side], kNoPassword);
  } else {
    gGame.passwords[side] = std::bit_cast<Password>(platform::HashPassword(CodeUnitsOf(typed).Bytes()));
  }
}

bool AskPlayerPassword(Side side) {
  const std::u16string typed =
      gFrontend->PromptSecret(Format(u"Password for %s player:", gSideNames[side]), kLongestPassword);
  const Password& stored = gGame.passwords.get(side);
  const auto hash = std::bit_cast<platform::PasswordHash>(stored);
  if (platform::IsPasswordHash(hash)) return platform::PasswordMatches(CodeUnitsOf(typed).Bytes(), hash);
  // Older files hold the password itself.
  return typed == FieldText(stored) || (typed.empty() && FieldText(stored) == kNoPassword);
}

}  // namespace qv
