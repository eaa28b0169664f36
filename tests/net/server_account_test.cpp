/*
 * Checks the stored sign-in as text: a version, then name, password and e-mail, each after its
 * character count, then the agreement flag. One test takes that text through an enciphered file
 * into a new account; the others use the text functions and the field check directly. The counts
 * let a value contain blanks.
 */
#include "net/server_account.h"

#include <gtest/gtest.h>

#include "engine/files/game_folder.h"
#include "platform/files/files.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

TEST(SignInFile, ItemsAreCountedAndEndInABlank) {
  EXPECT_EQ(SignInFileText(serverAccount_s{}), "1.3 0 0 0 0 ");
  serverAccount_s account;
  account.userName = u"alpha";
  account.email = u"a@b.test1";
  account.privacyAgreement = 1;
  EXPECT_EQ(SignInFileText(account), "1.3 5 alpha 0 9 a@b.test1 1 ");
  // The count 9 is that of the wide string, while the text ends at the euro sign, so the e-mail
  // and the flag are not written either.
  account.password = u"pass\u20acword";
  EXPECT_EQ(SignInFileText(account), "1.3 5 alpha 9 pass");
}

TEST(SignInFile, SurvivesARunEncipheredAndIsReadByCount) {
  TempGameFolder folder;
  platform::MakeFolders(MakePath(Folder::Save));
  serverAccount_s saved;
  saved.userName = u"alpha";
  saved.password = u"two words";
  saved.privacyAgreement = 1;
  saved.SaveSignInFile();
  const std::string onDisk = platform::ReadTextFile(SignInFilePath()).value_or("");
  EXPECT_EQ(onDisk.size(), SignInFileText(saved).size());
  EXPECT_EQ(onDisk.find("two words"), std::string::npos);

  serverAccount_s loaded;
  loaded.LoadSignInFile();
  EXPECT_EQ(loaded.userName, u"alpha");
  EXPECT_EQ(loaded.password, u"two words");
  EXPECT_EQ(loaded.privacyAgreement, 1);

  platform::RemoveFile(SignInFilePath());
  serverAccount_s fresh;
  fresh.LoadSignInFile();
  EXPECT_TRUE(fresh.userName.empty());
}

TEST(SignInFile, OtherVersionsAndOverlongNamesAreDropped) {
  serverAccount_s account;
  ReadSignInFileText("1.2 5 alpha 0 0 1 ", account);
  EXPECT_TRUE(account.userName.empty());
  EXPECT_EQ(account.privacyAgreement, 0);
  // At 33 characters the name is dropped but still stepped over, so the password after it is read
  // from the right place.
  ReadSignInFileText("1.3 33 " + std::string(33, 'x') + " 4 abcd 0 1 ", account);
  EXPECT_TRUE(account.userName.empty());
  EXPECT_EQ(account.password, u"abcd");
  EXPECT_EQ(account.privacyAgreement, 1);
}

TEST(SignInFile, FieldsAreTrimmedAndKeptBetween4And32Characters) {
  struct Case {
    std::u16string typed, kept;
  };
  for (const Case& test :
       {Case{u"abc", u""}, Case{u"      ", u""}, Case{u"  \tabcd  ", u"abcd"},
        Case{std::u16string(32, u'a'), std::u16string(32, u'a')}, Case{std::u16string(33, u'a'), u""}}) {
    std::u16string field = test.typed;
    // Trimming comes before the length is judged: six blanks leave nothing. A value that is too
    // long is emptied, not cut to 32.
    ValidateLoginField(field);
    EXPECT_EQ(field, test.kept);
  }
}

}  // namespace
}  // namespace qv
