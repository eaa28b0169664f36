/*
 * Builds the sign-in and registration forms and runs their two server operations. LoginForm::Build
 * lays out both, calling virtual hooks for the title, extra row, action button and link that
 * differ. The values live in gServerAccount, not in the forms: a click on a field goes through
 * HandleLobbyButton, which prompts, saves and has the window rebuilt with the new value.
 * Registration ends by starting the sign-in, which leads to the games view.
 */
#include "engine/dialogs/prompts.h"
#include "engine/files/config.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "net/server_account.h"
#include "net/server_client.h"
#include "platform/desktop.h"
#include "ui/image_ids.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_views.h"
#include "ui/lobby/server_operation.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kLabelRight = 388;
constexpr int kValueX = 628;
constexpr int kLongestLoginField = 32;
constexpr int kAgreementId = 240;

// The two pages of the server's operator, from the installation's settings.
std::u16string RegistrationPage() { return FromUtf8(ReadConfigText("serverRegistrationPage")); }
std::u16string PrivacyPage() { return FromUtf8(ReadConfigText("serverPrivacyPage")); }

void OpenPage(const std::u16string& address) { platform::OpenUrl(ToUtf8(address)); }

void OpenRegistrationPage() { OpenPage(RegistrationPage()); }
void OpenPrivacyPage() { OpenPage(PrivacyPage()); }

void ToggleAgreement() {
  // Swaps 0 and 1, so the field must hold one of these. The refresh is needed because this click
  // bypasses HandleLobbyButton, and the action button depends on the agreement.
  gServerAccount.privacyAgreement = 1 - gServerAccount.privacyAgreement;
  gServerAccount.SaveSignInFile();
  RefreshLobby();
}

// A label ending at the column, and the value as a button that asks for it.
void AddFieldRow(int y, int lineHeight, int id, std::u16string_view label, std::u16string shown,
                 std::u16string_view missing) {
  AddTextRight(kLabelRight, y, std::u16string(label));
  // An empty value is replaced by its prompt in the warning colour, so that the row still has
  // something to click.
  const bool isMissing = shown.empty();
  const ElementRef value = AddTextButtonCentered(
      id, [id] { HandleLobbyButton(id); }, kValueX, y + lineHeight / 2, isMissing ? std::u16string(missing) : shown);
  if (isMissing) value.Color(GC_WARNING);
  value.Tooltip(u"Click to edit %s", label);
}

// Takes two ids, firstId for the caption and the next for the address, so callers must leave room:
// 220 uses 221 as well.
void AddWebLink(int y, int firstId, std::u16string_view caption, const std::u16string& address, void (*open)(),
                std::u16string_view tooltip) {
  SelectFont(FONT_MAIN_TAB);
  AddTextButtonCentered(firstId, open, 640, y, caption).Tooltip(tooltip);
  SelectFont(FONT_NARROW);
  AddTextButtonCentered(firstId + 1, open, 640, y + 20, address).Tooltip(tooltip);
}

void AddActionButton(int id, std::u16string_view label, std::u16string_view tooltip) {
  SelectFont(FONT_MEDIUM);
  AddCaptionedButton(kMenuButtonImage, 528, 460, label, [id] { HandleLobbyButton(id); }).WithId(id).Tooltip(tooltip);
}

}  // namespace

void PromptLoginField(std::u16string& field, std::u16string_view prompt) {
  // The prompt edits a copy, so a result of 0 or less leaves the field as it was. The prompt text
  // is passed as an argument to %s, so a percent sign in it is not read as a format.
  std::u16string typed = field;
  if (PromptWideText(typed, kLongestLoginField, u"%s", prompt) <= 0) return;
  field = typed;
  ValidateLoginField(field);
}

void SignIn() {
  RunServerOperation(u"signing in", [](OperationStage stage) {
    if (stage == OperationStage::Work) {
      gServerClient.Login(gServerAccount.userName, gServerAccount.password);
      // The client's user id is read only after Login has returned; if Login throws, neither the
      // id nor the lists are touched.
      gServerAccount.userId = gServerClient.userId;
      gServerClient.RefreshLists();
      // The lists have just been replaced, so keys selected from the old ones may no longer match
      // an entry.
      ClearLobbySelections();
    } else if (stage == OperationStage::Succeeded) {
      // The view changes only on success; after a failure the player is still on the form.
      gLobbyView = kLobbyGames;
      RefreshLobby();
    }
  });
}

void RegisterAccount() {
  RunServerOperation(u"registering", [](OperationStage stage) {
    if (stage == OperationStage::Work) {
      // The e-mail address makes this the registering form of Login. It does not fetch the lists
      // or set the account's user id; the sign-in that follows does both.
      gServerClient.Login(gServerAccount.userName, gServerAccount.password, gServerAccount.email);
    } else if (stage == OperationStage::Succeeded) {
      SignIn();
    }
  });
}

void LoginForm::Build() {
  SelectFont(FONT_MEDIUM);
  AddTextCentered(378, 20, Title());
  const int lineHeight = SelectLineFont(FONT_MAIN_TAB);
  AddFieldRow(229, lineHeight, 100, u"USERNAME", gServerAccount.userName, u"Enter Username");
  // Eight stars whatever the length, so the form shows neither the password nor how long it is.
  AddFieldRow(299, lineHeight, 101, u"PASSWORD", gServerAccount.password.empty() ? u"" : u"********",
              u"Enter Password");
  ExtraRows(lineHeight);

  SelectFont(FONT_MAIN_TAB);
  const ElementRef agreement = AddTextCentered(640, 430, u"I Agree to the Privacy Policy");
  if (gServerAccount.privacyAgreement == 0) agreement.Color(GC_WARNING);
  // Placed from the measured left edge of the centred text, so it keeps its distance if the font
  // changes: a text starting at 510 puts the box at 480.
  AddImageButton(gServerAccount.privacyAgreement != 0 ? kOptionOnImage : kOptionOffImage, kAgreementId, ToggleAgreement,
                 agreement.Bounds().left - 30, 422);
  // The button is left out until the policy is agreed to and the fields are filled. Each edit
  // rebuilds the window, so it appears as soon as both hold.
  if (gServerAccount.privacyAgreement != 0 && IsComplete()) ActionButton();
  SwitchLink();

  AddWebLink(632, 220, u"REGISTER FOR AN ACCOUNT ONLINE", RegistrationPage(), OpenRegistrationPage,
             u"Go To Online Registration Form");
  AddWebLink(702, 230, u"PRIVACY POLICY", PrivacyPage(), OpenPrivacyPage, u"Go to Privacy Policy Page");
}

bool LoginForm::IsComplete() const { return !gServerAccount.userName.empty() && !gServerAccount.password.empty(); }

void LoginForm::ActionButton() { AddActionButton(105, u"Sign In", u"Sign in to multiplayer server"); }

void LoginForm::SwitchLink() {
  SelectFont(FONT_MAIN_TAB);
  AddTextButtonCentered(
      103, [] { HandleLobbyButton(103); }, 640, 582, u"REGISTER FOR AN ACCOUNT")
      .Tooltip(u"Open Registration Form");
}

void RegisterForm::ExtraRows(int lineHeight) {
  AddFieldRow(371, lineHeight, 102, u"EMAIL", gServerAccount.email, u"Enter Email");
}

// The base version is named explicitly; an unqualified call would come back to this override
// without end.
bool RegisterForm::IsComplete() const { return LoginForm::IsComplete() && !gServerAccount.email.empty(); }

void RegisterForm::ActionButton() { AddActionButton(106, u"Register", u"Register to multiplayer server"); }

// Mirrors the base form's link: 103 leads to registration and 104 back to the sign-in.
void RegisterForm::SwitchLink() {
  SelectFont(FONT_MAIN_TAB);
  AddTextButtonCentered(
      104, [] { HandleLobbyButton(104); }, 640, 582, u"Sign In")
      .Tooltip(u"Open Sign In Form");
}

}  // namespace qv
