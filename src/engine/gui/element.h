#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gui/click_handler.h"

namespace qv {

class DropDownMenu;
class EngGui;

// The state of an element or key control, which is also the colour class it is drawn in. Hovered and pressed are
// bits, and combine.
enum ElementState : int {
  kStateNormal = 0,
  kStateHovered = 1,
  kStatePressed = 2,
  kStateDisabled = 4,
  kStateSelected = 5,
};
inline constexpr int kStateCount = 6;
inline constexpr int kAllStates = (1 << kStateCount) - 1;

// Sets or clears a bit of a state that is neither disabled nor selected. Whether that changed it.
bool ChangeStateBit(int& state, ElementState bit, bool on);

enum ElementKind : int {
  kKindText = 0x1,
  kKindImage = 0x2,
  kKindHighlights = 0x4,  // lights up under the pointer
  kKindLine = 0x200,
  kKindButton = kKindText | kKindImage | kKindHighlights,
};

enum ElementPlacement : int {
  kPlaceScrolled = 0,
  kPlaceFixed = 0x1,
  kPlaceNoPressFlash = 0x2,
  kPlaceScrollsVertically = 0x4,  // and not sideways
};

// In place of a button id that nothing else refers to: the builder picks a free one.
inline constexpr int kAutoId = -1;

// A text, image or line of an element.
struct EngGuiPart {
  enum class Type : std::uint8_t { Text, Image, Line, Box };
  // Draws a box part into its rectangle on the screen.
  using BoxPainter = void (*)(const Rect& rect, Color color);

  Type type = Type::Text;
  Point offset{};            // from the element's position
  Color color = 0x00c0c0c0;  // of a text only in the normal state, and only with a state mask
  Color background = 0;      // the bar behind the element, used with a state mask
  int stateMask = 0;         // bit n: drawn in state n; 0: always, in the list's colours

  std::u16string text;
  int font = -1;  // index in the font table

  int image = 0;  // slot
  int scale = kNaturalZoom;

  Point lineEnd{};  // from the element's position; the line starts at `offset`; a box's bottom right
  int lineWidth = 1;

  BoxPainter paint = nullptr;
};

// From the position of the part's element.
Rect PartBounds(const EngGuiPart& part);

struct EngGuiElement {
  std::vector<EngGuiPart> parts;
  int id = 0;  // 0: never under the pointer
  int state = kStateNormal;
  int kinds = 0;
  int placement = kPlaceFixed;
  bool visible = true;
  bool toggle = false;       // a click flips the pressed bit
  bool imageFrames = false;  // the images are its looks by state, and only their opaque pixels can be hit
  Point position{};          // from the corner of the list's view, like `bounds`
  Rect bounds{};
  // Of the elements that a scroll area shows together or leaves out together, like `bounds`; none for one alone.
  std::optional<Rect> block;
  // Of a row's colour band: the indices of the elements with the row's text, one for each line the band lies behind.
  // The scroll area draws the band, cut like any line, exactly when one of those texts is not left out up and down;
  // none for a line that marks no row.
  std::vector<int> bandOf;
  ClickHandler callback;
  int hotkey = 0;
  std::shared_ptr<DropDownMenu> dropDown;

  int sortColumn = 0;
  int sortRow = 0;
  int sortValue = 0;
  int userValue = 0;
  std::int64_t sortKey = 0;

  bool IsFixed() const { return (placement & kPlaceFixed) != 0; }
  bool Highlights() const { return (kinds & kKindHighlights) != 0; }
  // The first text part's text; empty without one.
  std::u16string_view Text() const;
  // To be called after changing the position or a part.
  void UpdateBounds();
};

inline int ElementWidth(const EngGuiElement& element) { return element.bounds.right - element.bounds.left; }

// What lies under a point, or has a hotkey.
struct ElementHit {
  int id = 0;  // 0: nothing
  int window = 0;
  int x = 0;
  int y = 0;
  int index = 0;
  EngGui* list = nullptr;
  bool changed = false;  // some element's hover state changed

  explicit operator bool() const { return id != 0; }
};

// Results above every element id.
inline constexpr int kInputTaken = 100'000'001;
inline constexpr int kHitVerticalBar = 100'000'003;
inline constexpr int kHitHorizontalBar = 100'000'004;

}  // namespace qv
