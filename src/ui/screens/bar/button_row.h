#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/screens/bar/toolbar_button.h"

namespace qv {

struct BarButton {
  ToolbarIcon icon;
  std::u16string_view tooltip;
  int keyGlyph = 0;  // an image id, shown while key hints are on
  ClickHandler command{};
  bool on = false;
};

// An entry of a button's drop-down.
struct BarChoice {
  std::u16string_view label;
  ToolbarIcon icon;
};

// Lays out one row of the top bar from left to right.
class ButtonRow {
 public:
  static constexpr int kUpperY = 40;
  static constexpr int kLowerY = 86;

  ButtonRow(int y, std::optional<SideColor> stripe, int x = kFirstX) : x_(x), y_(y), stripe_(stripe) {}

  ElementRef Add(const BarButton& button);
  ElementRef Add(const BarButton& button, ToolbarState state, bool functionKey = false);
  // A button that opens a list of pictures; `choose` gets the place of the one picked.
  void AddChooser(const BarButton& button, const std::vector<BarChoice>& choices, int current, ClickHandler choose);
  // Leaves the button's place empty unless it is `present`.
  void AddIf(bool present, const BarButton& button);

  void Skip(int places = 1) { x_ += kPitch * places; }
  void SetStripe(std::optional<SideColor> stripe) { stripe_ = stripe; }
  // Leaves a gap, and goes on in another colour.
  void StartSection(std::optional<SideColor> stripe, int gap = 1);

 private:
  static constexpr int kFirstX = 7;
  static constexpr int kPitch = 48;

  int x_;
  int y_;
  std::optional<SideColor> stripe_;
};

}  // namespace qv
