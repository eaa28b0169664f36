#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The player's account on the multiplayer server, remembered between runs in the enciphered sign-in file.

namespace qv {

class ServerClient_c;

struct serverAccount_s {
  std::u16string version = u"1.3";  // a file with another tag is ignored
  std::u16string userName;          // 4 to 32 characters, or empty
  std::u16string password;          // 4 to 32 characters, or empty
  std::u16string email;
  std::uint16_t privacyAgreement = 0;  // 1 once the player has agreed to the privacy policy
  // Not saved.
  int userId = 0;
  int challengeSide = 1;  // the side taken in a challenge being created or accepted

  // Writes the sign-in file, enciphered. A file that cannot be written is left as it was.
  void SaveSignInFile() const;
  // Reads it when it exists and has this version; otherwise the fields keep their values.
  void LoadSignInFile();
  // Signs in with the stored name and password, and keeps the user id.
  void SignInAgain(ServerClient_c& client);
};

extern serverAccount_s gServerAccount;

// Where the sign-in file lives.
std::string SignInFilePath();
// Trims blanks and tabs from both ends, and empties a text of fewer than 4 or more than 32 characters.
void ValidateLoginField(std::u16string& field);

// The file's bytes before enciphering, and the account that they hold; exposed for tests.
std::string SignInFileText(const serverAccount_s& account);
void ReadSignInFileText(std::string_view text, serverAccount_s& account);

}  // namespace qv
