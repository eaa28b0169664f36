#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/builders.h"
#include "engine/gui/element_list.h"
#include "net/server_records.h"

// The lobby window shows one of seven views at a time.

namespace qv {

class ServerView {
 public:
  explicit ServerView(std::u16string backgroundPath) : backgroundPath_(std::move(backgroundPath)) {}
  virtual ~ServerView() = default;

  // Adds the view's elements to the lobby window.
  virtual void Build() = 0;
  // Draws its background picture at the corner of the lobby's area.
  virtual void DrawBackground();
  // For every view but the current one, each time the window is built.
  virtual void Hide() {}
  virtual std::u16string ExitTooltip() const = 0;

 private:
  int backgroundSlot_ = 0;
  std::u16string backgroundPath_;
};

// The sign-in form; the registration form is one with an e-mail address.
class LoginForm : public ServerView {
 public:
  LoginForm() : ServerView(u"gui/serverlogin.bmp") {}
  void Build() override;
  std::u16string ExitTooltip() const override { return u"Exit the Sign In Screen"; }

 protected:
  virtual std::u16string Title() const { return u"Sign In"; }
  // Rows below the password; the bottom of the form.
  virtual void ExtraRows(int /*lineHeight*/) {}
  virtual bool IsComplete() const;
  virtual void ActionButton();
  virtual void SwitchLink();
};

class RegisterForm : public LoginForm {
 public:
  std::u16string ExitTooltip() const override { return u"Exit the Registration Screen"; }

 protected:
  std::u16string Title() const override { return u"Register"; }
  void ExtraRows(int lineHeight) override;
  bool IsComplete() const override;
  void ActionButton() override;
  void SwitchLink() override;
};

// One of the games view's three scrolling lists, with an element list of its own.
class ServerGameSection {
 public:
  explicit ServerGameSection(const Rect& area) : area_(area) {}
  virtual ~ServerGameSection() = default;

  void Render(int window);
  void Draw() { list_.Draw(); }
  void Empty() { list_.ClearElements(); }

 protected:
  virtual void BuildRows(int x, int y) = 0;

 private:
  EngGui list_;
  Rect area_;
};

class ServerGamesView : public ServerView {
 public:
  ServerGamesView() : ServerView(u"gui/ServerGames.bmp") {}
  void Build() override;
  void DrawBackground() override;
  void Hide() override;
  std::u16string ExitTooltip() const override { return u"Exit the Server Games"; }

  // The entry exists and this program can read its summary.
  static bool CanOpen(int key);

 private:
  void AddGameButtons();
  void AddChallengeButtons();

  std::vector<std::unique_ptr<ServerGameSection>> sections_;
};

// A challenge or game in detail, with its one action.
class ViewChallenge : public ServerView {
 public:
  ViewChallenge() : ServerView(u"gui/gameoptionsmenu.bmp") {}
  void Build() override;
  // Also draws the messages, where the build left room for them.
  void DrawBackground() override;
  std::u16string ExitTooltip() const override { return u"Exit My Challenge View"; }

  static constexpr int kLeft = 80;
  static constexpr int kRight = 430;
  static constexpr int kCentre = 255;

 protected:
  virtual void DrawOwnName(int y);
  virtual void MessageField(int y);
  virtual void ActionButton();
  virtual void AdjustSide() {}
  virtual void PasswordRow(int y);
  virtual std::u16string ViewTitle() const { return u"View My Challenge"; }
  virtual int GameKey() const;
  bool IsCreateView() const { return GameKey() == 0; }
  // Its line, heading and the button or text below.
  static void PasswordHeading(int y);

 private:
  void AddMessages(bool isPrivate);

  std::optional<Rect> messagesArea_;
};

class AcceptChallengeView : public ViewChallenge {
 public:
  std::u16string ExitTooltip() const override { return u"Exit Accept Challenge"; }

 protected:
  void MessageField(int) override {}
  void ActionButton() override;
  void AdjustSide() override;
  void PasswordRow(int y) override;
  std::u16string ViewTitle() const override { return u"Accept Challenge"; }
  int GameKey() const override;
};

class CreateChallengeView : public ViewChallenge {
 public:
  std::u16string ExitTooltip() const override { return u"Exit Create Challenge"; }

 protected:
  void ActionButton() override;
  void PasswordRow(int y) override;
  std::u16string ViewTitle() const override { return u"Create Challenge"; }
  int GameKey() const override { return 0; }
};

class ViewServerGame : public ViewChallenge {
 public:
  std::u16string ExitTooltip() const override { return u"Exit Server Game"; }

 protected:
  void DrawOwnName(int) override {}
  void MessageField(int) override {}
  void ActionButton() override;
  void PasswordRow(int) override {}
  std::u16string ViewTitle() const override { return u"Server Game"; }
  int GameKey() const override;
};

// Asks for a new value of an account field, which is then validated.
void PromptLoginField(std::u16string& field, std::u16string_view prompt);
// The forms' two operations; a registration signs in once it has succeeded.
void SignIn();
void RegisterAccount();
// Creates a challenge from the scenario picked for it, with the side, password and message chosen in its view.
void ChallengeWithPickedScenario();

// The coordinates of the lobby's 1280 by 768 area on the screen.
Point LobbyOrigin();
// Rebuilds after a click, as every lobby button does.
void HandleLobbyButton(int id);
// The lobby's small button with a label in the current font.
ElementRef AddLobbyButton(int id, std::function<void()> click, int x, int y, std::u16string_view label);

}  // namespace qv
