#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs/text_editor.h"
#include "engine/gfx/geometry.h"

namespace qv {

class EngGui;

// The input box: a prompt above a text being typed, with an OK and a Cancel button. It runs modally in a plain window,
// which several boxes may share.
class EngDialog_c {
 public:
  static constexpr int kLayer = 100'000;  // in front of every screen

  struct Button {
    int imageId = 0;   // 0 for no button
    Point position{};  // from the box's corner
  };

  EngDialog_c();
  ~EngDialog_c();
  EngDialog_c(const EngDialog_c&) = delete;
  EngDialog_c& operator=(const EngDialog_c&) = delete;

  // Takes the window with this key, creating it if need be, and returns its index. A key below 1 changes nothing.
  int SetDialogWindow(int key);
  // Selects the font with this id and keeps it for the box.
  void SetFont(int fontId);
  bool HasFont() const { return font_ >= 0; }
  void SetAlphanumeric(bool on) { alphanumeric_ = on; }

  // Moves the box onto a rectangle of the screen; `frame` is where the text goes.
  void Place(const Rect& rect, std::optional<Rect> frame = std::nullopt);
  // These centre the box on the screen. The text and prompt rectangles are relative to its corner.
  void CenterDialogOnRect(const Rect& rect, std::optional<Rect> text, std::optional<Rect> prompt);
  void CenterDialog(int imageSlot, bool center, std::optional<Rect> text, std::optional<Rect> prompt);

  // Lets the player edit the text until the box closes. The result is empty after Cancel.
  std::u16string Run(std::u16string_view prompt, std::u16string_view initialText);
  // Hides the box, which ends Run, unless it is kept open and not forced. Returns the layer it is left on.
  int Close(bool force = false);

  bool IsRunning() const { return running_; }
  // What has been typed so far, below what was asked.
  const std::u16string& Text() const { return editor_.text(); }
  const std::u16string& Question() const { return prompt_; }

  std::function<void(EngDialog_c&, const Rect& bounds)> drawHook;  // replaces the background
  std::function<void(EngDialog_c&)> buildHook;                     // runs before the buttons are placed
  int backgroundImage = 0;                                         // slot
  Color textColor = kWhite;
  Color cursorColor = 0xAAFFFFFF;
  Color promptBackground = kBlack;
  Color textBackground = kBlack;
  Button cancelButton;
  Button okButton;
  std::optional<Rect> textRect;  // on the screen; without one the box picks its own
  std::optional<Rect> promptRect;
  int maxLength = 0;  // that can be typed; 0 for no limit
  bool noBackground = false;
  bool multiLine = false;
  bool keepOpen = false;
  bool secret = false;     // each character is shown as a star
  bool cancelled = false;  // how the last run ended

 private:
  int Window() const;
  void Show();
  void RunModal();
  void Finish(bool cancel);

  void Build();
  void ChooseMissingRects(const Rect& bounds);
  void AddButton(const Button& button, bool cancels);
  void Draw();
  void DrawBackground(const Rect& bounds) const;
  std::vector<Point> CharacterPositions() const;
  std::u16string ShownText() const;

  int OnKey(int key);
  bool Edit(int key);
  int OnClick(Point point);

  TextEditor editor_;
  std::u16string prompt_;
  std::unique_ptr<EngGui> buttons_;
  int windowKey_ = 0;
  int font_ = -1;  // index in the font table
  bool alphanumeric_ = false;
  bool running_ = false;
  bool cursorShown_ = false;
};

// The box of all number and text prompts, and the one that some screens set up for themselves.
extern EngDialog_c gPromptBox;
extern EngDialog_c gSecondBox;

}  // namespace qv
