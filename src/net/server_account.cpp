/*
 * Keeps the player's sign-in data on disk as one line of blank-separated items and signs in with
 * it again. Saving runs the account through ItemWriter, then the cipher, then the disk; loading
 * goes the other way and ends in ValidateLoginField. The writer and the reader share no table of
 * fields, so both must handle the same items in the same order.
 */
#include "net/server_account.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/files/game_folder.h"
#include "game/save/cipher.h"
#include "net/server_client.h"
#include "platform/files/files.h"

namespace qv {

serverAccount_s gServerAccount;

namespace {

// Both limits are inclusive and count UTF-16 units after trimming.
constexpr std::size_t kShortestField = 4;
constexpr std::size_t kLongestField = 32;

// The file is one byte a character; writing stops at the first character that does not fit in one.
class ItemWriter {
 public:
  // Once a character fails, failed_ stays set and every later item is dropped too, so the text
  // ends just before that character, without a closing blank.
  void Word(std::u16string_view text) {
    for (const char16_t character : text) {
      if (character > 0xFF) failed_ = true;
      if (failed_) return;
      text_.push_back(static_cast<char>(character));
    }
    if (!failed_) text_.push_back(' ');
  }
  void Number(int value) { Word(ToWide(std::to_string(value))); }
  // The count tells the reader where a field ends, so a field may contain blanks itself. An empty
  // field is just "0 ", with no second blank: the name "abcd" followed by an empty password gives
  // "4 abcd 0 ".
  void Counted(std::u16string_view text) {
    Number(static_cast<int>(text.size()));
    if (!text.empty()) Word(text);
  }
  const std::string& Text() const { return text_; }

 private:
  static std::u16string ToWide(const std::string& digits) { return {digits.begin(), digits.end()}; }
  std::string text_;
  bool failed_ = false;
};

// Reads the items back with one cursor, at_, that only moves forward, so calls must follow the
// order of writing.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {}

  std::u16string Word() {
    SkipBlanks();
    std::u16string word;
    while (at_ < text_.size() && !IsBlank(text_[at_])) word.push_back(static_cast<unsigned char>(text_[at_++]));
    return word;
  }
  // Gives nothing, rather than 0, when no sign or digit follows the blanks; Counted then leaves
  // its field alone.
  std::optional<int> Number() {
    SkipBlanks();
    const std::size_t start = at_;
    if (at_ < text_.size() && (text_[at_] == '-' || text_[at_] == '+')) ++at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    if (at_ == start) return std::nullopt;
    return std::stoi(std::string(text_.substr(start, at_ - start)));
  }
  // A count, one separator and that many characters; a short text gives what there is.
  void Counted(std::u16string& field) {
    const std::optional<int> count = Number();
    if (!count) return;
    field.clear();
    if (*count <= 0) return;
    // Steps over exactly one separator instead of all blanks, so that a field's own leading blanks
    // count as its characters.
    ++at_;
    for (int taken = 0; taken < *count && at_ < text_.size(); ++taken) {
      // Going through unsigned char keeps bytes from 128 up positive: 0xE9 becomes U+00E9, not
      // U+FFE9 where char is signed.
      field.push_back(static_cast<unsigned char>(text_[at_++]));
    }
  }

 private:
  static bool IsBlank(char character) { return character == ' ' || (character >= '\t' && character <= '\r'); }
  void SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::string SignInFilePath() { return MakePath(Folder::Save, u"qelServer.dat"); }

void ValidateLoginField(std::u16string& field) {
  const std::size_t first = field.find_first_not_of(u" \t");
  if (first == std::u16string::npos) {
    field.clear();
    return;
  }
  // For two blanks, "anna" and a tab, first is 2 and the last kept index is 5, so 5 - 2 + 1 = 4
  // characters remain, which is just long enough.
  field = field.substr(first, field.find_last_not_of(u" \t") - first + 1);
  if (field.size() < kShortestField || field.size() > kLongestField) field.clear();
}

// The version goes without a count and is read back up to the first blank, so a tag must not
// contain one.
std::string SignInFileText(const serverAccount_s& account) {
  ItemWriter out;
  out.Word(account.version);
  out.Counted(account.userName);
  out.Counted(account.password);
  out.Counted(account.email);
  out.Number(account.privacyAgreement);
  return out.Text();
}

// The checks at the end run whether or not the tag matches, so they also trim or empty values that
// the account already had. The email is held to the same limits as the name and password.
void ReadSignInFileText(std::string_view text, serverAccount_s& account) {
  ItemReader in(text);
  if (in.Word() == account.version) {
    in.Counted(account.userName);
    in.Counted(account.password);
    in.Counted(account.email);
    if (const std::optional<int> agreement = in.Number())
      account.privacyAgreement = static_cast<std::uint16_t>(*agreement);
  }
  ValidateLoginField(account.userName);
  ValidateLoginField(account.password);
  ValidateLoginField(account.email);
}

void serverAccount_s::SaveSignInFile() const {
  const std::string path = SignInFilePath();
  if (path.empty()) return;
  // The file holds a password, so it is enciphered before it reaches the disk, and only its owner may read it.
  const std::string text = SignInFileText(*this);
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  // The order of the two tests matters: when the cipher fails, nothing is written, so the plain
  // text does not reach the file.
  if (!ApplySaveCipher(bytes) || !platform::WriteFile(path, bytes)) return;
  // With an error code the call does not throw; a file whose permissions cannot be changed stays
  // written.
  std::error_code ignored;
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
}

void serverAccount_s::LoadSignInFile() {
  const std::string path = SignInFilePath();
  if (path.empty() || !platform::FileExists(path)) return;
  const std::optional<std::vector<std::uint8_t>> plain = DecryptGameFile(path);
  if (!plain) return;
  // The view points into plain, which has to live until the call returns.
  ReadSignInFileText(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()), *this);
}

void serverAccount_s::SignInAgain(ServerClient_c& client) {
  // A refused login throws here, and userId keeps its earlier value.
  client.Login(userName, password);
  userId = client.userId;
}

}  // namespace qv
