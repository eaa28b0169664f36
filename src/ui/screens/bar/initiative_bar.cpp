/*
 * Lays out the initiative box: a background, a horizontal scale of victory points, and letters and
 * captions that explain the stretches on it. DrawInitiativeBar adds nothing unless one of the
 * playing sides holds the initiative. A single PointScale turns points into x positions for all
 * the helpers and mirrors them for the Soviets, so the helpers need the side only to place their
 * captions. The bars share the same pixels, which makes the order of the calls matter: the white
 * bar of full length first, the coloured stretches after it.
 */
#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/rules/date_steps.h"
#include "game/turn/victory/victory_conditions.h"
#include "game/turn/victory/victory_rules.h"
#include "ui/image_ids.h"
#include "ui/screens/bar/turn_summary.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr Color kVictoryColor = 0xFF44FF44;
constexpr Color kSurplusColor = 0xFF11AA11;
constexpr Color kPointsColor = 0xFFFFAA44;
constexpr Color kLossColor = 0xFFFF6666;
constexpr Color kLossMarkColor = 0xFFFF5555;
constexpr Color kHighWaterColor = 0xFF6666FF;
constexpr Color kHighWaterMarkColor = 0xFF9999FF;

int NextSuddenVictoryTurn(Side side) {
  // Starting from 25 caps the search: with turn 10 and levels due in 4 and 30 weeks the result is
  // 14, and with none due it is 35. Past dates and the other side's levels are passed over.
  int weeks = 25;
  for (const suddenVictoryLevel_s& level : gVictoryConditions.suddenVictoryLevels) {
    const int until = level.player == side ? WeeksUntilDate(level.date.ToDate()) : 0;
    if (until > 0) weeks = std::min(weeks, until);
  }
  return gGame.turn + weeks;
}

// The scale of victory points. It runs from the left for the Axis, from the right for the Soviets.
class PointScale {
 public:
  // Heights from the top of the box; the bar itself lies between 94 and 114, so one row of letters
  // is above it and the other below.
  static constexpr int kUpperMarks = 78;
  static constexpr int kLowerMarks = 116;
  static constexpr int kEnd = 30000;

  PointScale(const Rect& box, bool fromLeft) : box_(box), fromLeft_(fromLeft) {}

  // Takes its ends in either order. On the mirrored scale x falls as points rise, hence the
  // sorting. The braces matter too: std::minmax over a list returns values, while its two-argument
  // form would return references to temporaries.
  void AddBar(int from, int to, Color color) const {
    constexpr int kTop = 94;
    constexpr int kBottom = 114;
    const auto [left, right] = std::minmax({X(from), X(to)});
    // Ends that fall on the same pixel give no bar, as with a margin of 0 or with two values past
    // the end of the scale.
    if (left != right) AddPaintedBox({left, box_.top + kTop, right, box_.top + kBottom}, color, DrawBarBox);
  }
  void AddTick(int points, Color color) const {
    AddLine(X(points), box_.top + 94, X(points), box_.top + 114, color, 2);
  }
  void AddMark(int points, char letter, int y, Color tint) const {
    AddElement(kPlaceFixed, X(points) - 9, box_.top + y);
    AddImageToElementAt(KeyGlyphImage(letter), X(points) - 9, box_.top + y, tint);
  }

 private:
  // Three points make one pixel, held within the 10-pixel margins. In a box 400 wide, 380 pixels
  // are usable and 600 points lie 200 pixels in: at left + 210 for the Axis, at right - 210 for
  // the Soviets. Negative points sit at the start, and kEnd, worth 10000 pixels, is cut to the far
  // margin. The box must be at least 20 wide, because std::clamp needs its bounds in order.
  int X(int points) const {
    constexpr int kMargin = 10;
    constexpr int kPointsPerPixel = 3;
    const int pixels = std::clamp(points / kPointsPerPixel, 0, box_.Width() - 2 * kMargin);
    return fromLeft_ ? box_.left + kMargin + pixels : box_.right - kMargin - pixels;
  }

  Rect box_;
  bool fromLeft_;
};

// The captions stand above the scale and below it.
constexpr int kUpperCaption = 60;
constexpr int kLowerCaption = 130;

void AddBackground(const Rect& box, Side side) {
  const int background =
      LoadImageFile(side == kSideAxis ? u"//gui//AxisInitiativeBack.bmp" : u"//gui//SovietInitiativeBack.bmp",
                    InitiativeBoxImage(side), kMagentaKey, true);
  AddImage(background, box.left, box.top, box.right, box.bottom);
}

// The points at which the side with the initiative wins at once, and the turn by which it must have them.
void AddSuddenVictoryTarget(const PointScale& scale, const Rect& box, Side side, int target) {
  const bool axis = side == kSideAxis;
  scale.AddBar(target, PointScale::kEnd, kVictoryColor);
  scale.AddMark(target, 'V', PointScale::kLowerMarks, kVictoryColor);
  AddText(axis ? box.right - 140 : box.left + 35, box.top + kLowerCaption, u"Sudden Victory %d", target)
      .Color(kVictoryColor);
  AddText(axis ? box.right - 80 : box.left + 35, box.top + kUpperCaption, u"Turn %d", NextSuddenVictoryTurn(side))
      .Color(kVictoryColor);
}

// A negative margin draws no bar and leaves its mark at the start of the scale, but the caption
// still shows the true number.
void AddPointMargin(const PointScale& scale, const Rect& box, bool axis, int margin) {
  scale.AddBar(0, margin, kPointsColor);
  scale.AddMark(margin, 'P', PointScale::kLowerMarks, kPointsColor);
  AddText(axis ? box.left + 15 : box.right - 110, box.top + kLowerCaption, u"Points %d", margin).Color(kPointsColor);
}

// The points at which the Axis would lose at once, or else lose the initiative.
void AddAxisDanger(const PointScale& scale, const Rect& box) {
  const int lossLevel = NextAxisSuddenLossLevel();
  // The loss level counts only while the Axis high-water mark is below it and a person plays the
  // Axis. With a level of 500, a mark of 450 gives the 'L' at 500; a mark of 500 gives the 'I' at
  // the initiative threshold instead.
  const bool suddenLoss =
      lossLevel > 0 && gVictoryConditions.axisHighWaterMark < lossLevel && !gGame.IsComputerRun(kSideAxis);
  const int level = suddenLoss ? lossLevel : InitiativeSwitchThreshold();
  // With neither level above zero there is nothing to warn of.
  if (level < 1) return;
  scale.AddBar(0, level, kLossColor);
  scale.AddMark(level, suddenLoss ? 'L' : 'I', PointScale::kUpperMarks, kLossMarkColor);
  AddText(box.left + 15, box.top + kUpperCaption, suddenLoss ? u"Sudden Loss %d" : u"Lose Initiative %d", level)
      .Color(kLossColor);
}

// The Axis high-water mark of victory points.
void AddAxisHighWater(const PointScale& scale, const Rect& box, bool axis) {
  const int highWater = gVictoryConditions.axisHighWaterMark;
  scale.AddTick(highWater, kHighWaterColor);
  scale.AddMark(highWater, 'H', PointScale::kUpperMarks, kHighWaterMarkColor);
  AddText(box.left + (axis ? 140 : 135), box.top + kUpperCaption, u"Axis High %d", highWater)
      .Color(kHighWaterMarkColor);
}

}  // namespace

void DrawInitiativeBar(const Rect& box) {
  const Side side = gVictoryConditions.initiativePlayer;
  if (!IsPlayingSide(side)) return;
  const bool axis = side == kSideAxis;
  AddBackground(box, side);
  SelectFont(FONT_SMALL);
  const PointScale scale(box, axis);
  scale.AddBar(0, PointScale::kEnd, kWhite);

  const int target = NextSuddenVictoryTarget();
  if (target > 0) AddSuddenVictoryTarget(scale, box, side, target);
  const int margin = VictoryPointMargin();
  AddPointMargin(scale, box, axis, margin);
  // The point bar has just covered the start of the victory stretch, so the surplus is painted
  // over it: with a target of 600 and a margin of 750, from 600 to 750.
  if (target > 0 && margin > target) scale.AddBar(target, margin, kSurplusColor);
  // Added after the point bar because it also starts at 0 and must show on top of it.
  if (axis) AddAxisDanger(scale, box);
  AddAxisHighWater(scale, box, axis);
}

}  // namespace qv
