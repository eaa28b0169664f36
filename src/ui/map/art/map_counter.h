#pragma once

#include <string>

#include "engine/gfx/geometry.h"
#include "game/data/ids.h"
#include "ui/map/art/counter_frames.h"

namespace qv {

// A labelled rectangle over the map, from which the counters of the air war are derived.
class mapCounter_c {
 public:
  mapCounter_c() = default;
  mapCounter_c(const Rect& rect, Color color, std::u16string label, Color textColor, int ownerA, int ownerB);
  virtual ~mapCounter_c() = default;

  virtual void Draw() = 0;
  virtual void BuildHoverInfo() = 0;
  // Whether it took the click.
  virtual bool OnClick() = 0;
  virtual Side OwnerSide() const = 0;

  virtual void DrawBackground();
  // The shadow, which grows under the mouse.
  virtual void DrawHoverFrame();
  // With the part below the band darker.
  void DrawTwoToneBackground(int bandHeight);
  void DrawTypeFrame();
  void DrawText();

  void CentreLabel();
  void CentreLabelInBand(int bandHeight);
  void ShiftLabel(int dx, int dy);
  // The mouse is on it, and nothing lies in between.
  bool IsHighlighted() const;

  Rect rect;
  CounterFrameKind type = CounterFrameKind::Green;
  Color color = kWhite;
  std::u16string label;
  Color textColor = kWhite;
  Point labelAnchor;
  int font = 0;
  int kind = 0;    // orders the counters for their separation, drawing and the pointer test
  int ownerA = 0;  // what it stands for
  int ownerB = 0;
  Point scroll;            // of the map when it was made
  bool highlight = false;  // the current selection's
  bool inactive = false;
};

// Keeps the alpha.
Color ScaleColour(Color color, int percent);

}  // namespace qv
