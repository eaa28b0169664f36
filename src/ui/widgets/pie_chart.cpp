/*
 * Turns a list of values into a pie image once and then reuses it for each drawing. AddSlice
 * collects the values, and Build sorts them, merges the small ones, gives out the angles and
 * paints. Setup calls Build and has to run while the panel is being built, as it takes its window
 * and element from there. Adding a slice drops the image, and the next Draw builds it again.
 */
#include "ui/widgets/pie_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <utility>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/scoped_font.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/text/number_text.h"

namespace qv {
namespace {

// Also the number of legend lines for which DrawLegend keeps room.
constexpr int kMostParts = 4;
constexpr int kFullTurn = 360;
constexpr int kHoverTextLimit = 2048;
// Applies to the hover text alone; the legend and the total are divided by divisor_ instead.
constexpr double kHoverScale = 0.25;
constexpr int kLegendPitch = 18;

constexpr Color kFrameColor = 0x44FFFFFF;
constexpr Color kBoxColor = 0x44444444;
constexpr Color kTotalColor = 0xFF222299;
constexpr Color kTotalBarColor = 0xFFEEEEEE;

double Sum(std::span<const pieSlice_s> slices) {
  double sum = 0;
  for (const pieSlice_s& slice : slices) sum += slice.value;
  return sum;
}

std::u16string Grouped(double value) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  // Clamped first, because converting a double outside the range of int is undefined.
  return FormatNumberGrouped(static_cast<int>(std::clamp(value, -kLargest, kLargest)));
}

std::vector<pieSlice_s> PartsToShow(std::span<const pieSlice_s> largestFirst) {
  if (std::ssize(largestFirst) <= kMostParts) return {largestFirst.begin(), largestFirst.end()};
  // With values 50, 20, 15, 10 and 5 the first three stay, and 10 and 5 become "Other" with 15, in
  // the colour of the fourth.
  const std::span<const pieSlice_s> others = largestFirst.subspan(kMostParts - 1);
  std::vector<pieSlice_s> parts(largestFirst.begin(), others.begin());
  parts.push_back({u"Other", Sum(others), others.front().color});
  return parts;
}

void AssignSectors(std::vector<pieSlice_s>& parts) {
  const double total = Sum(parts);
  int angle = 0;
  for (pieSlice_s& part : parts) {
    // Skips parts that can have no sector, and keeps a total of zero out of the division.
    if (total <= 0 || part.value <= 0) continue;
    part.startAngle = angle;
    // Degrees are cut to whole numbers: values 2, 2, 2 and 1 get 102, 102, 102 and 51, which ends
    // at 357, and the last part is then stretched to 360. A single part is held to 359 here and
    // closed in the same way.
    angle += static_cast<int>(std::min<double>(kFullTurn * part.value / total, kFullTurn - 1));
    part.endAngle = std::min(angle, kFullTurn - 1);
  }
  // What the rounding has left over closes the pie.
  if (!parts.empty()) parts.back().endAngle = kFullTurn;
}

// A new image of the pie; 0 when none can be made.
int PaintPie(std::span<const pieSlice_s> parts, int radius) {
  const int pie = CreateTargetImage(2 * radius, 2 * radius);
  if (pie == 0) return 0;
  for (int y = 0; y < 2 * radius; ++y) {
    for (int x = 0; x < 2 * radius; ++x) {
      const int east = x - radius;
      const int north = radius - y;
      // Pixels outside the circle are not written.
      if (east * east + north * north > radius * radius) continue;
      // East comes first, so angles run clockwise from the top, as the sectors do: due east is 90,
      // and due west comes out as -90 and becomes 270.
      double angle = std::atan2(east, north) * 180 / std::numbers::pi;
      if (angle < 0) angle += kFullTurn;
      for (const pieSlice_s& part : parts) {
        // The end angle is excluded, so a pixel on a border belongs to one sector only.
        if (part.value > 0 && part.startAngle <= angle && angle < part.endAngle) WriteImagePixel(pie, x, y, part.color);
      }
    }
  }
  return pie;
}

void DrawBox(const Rect& box, const Rect& clip) {
  DrawLine(box.left, box.top, box.right, box.top, kFrameColor, &clip);
  DrawLine(box.left, box.bottom, box.right, box.bottom, kFrameColor, &clip);
  DrawLine(box.left, box.top, box.left, box.bottom, kFrameColor, &clip);
  DrawLine(box.right, box.top, box.right, box.bottom, kFrameColor, &clip);
  ShadeRect(box, kBoxColor, &clip);
}

int CentredLeft(const Rect& box, std::u16string_view text) { return box.left + (box.Width() - TextWidth(text)) / 2; }

}  // namespace

pieChart_c::pieChart_c() = default;
pieChart_c::~pieChart_c() { FreeImage(image_); }

void pieChart_c::AddSlice(pieSlice_s slice) {
  slices_.push_back(std::move(slice));
  // Setting the slot to 0 is what makes Draw build the pie again.
  FreeImage(std::exchange(image_, 0));
}

void pieChart_c::Setup(int id, std::u16string title, int radius, const Rect& box, Color imageColor, int divisor,
                       std::u16string unitText) {
  title_ = std::move(title);
  unitText_ = std::move(unitText);
  // At least 1 for both, so that the image has a size and AmountText never divides by zero.
  radius_ = std::max(radius, 1);
  divisor_ = std::max(divisor, 1);
  imageColor_ = imageColor;
  window_ = gCurrentPanel != nullptr ? gCurrentPanel->window : 0;
  // Needs radius_ set, and has to precede HoverText, which lists the slices in the order sorted
  // here.
  Build();

  const ElementRef area = AddElement(kPlaceScrolled, box.left, box.top);
  if (!area) return;
  const Point corner = area.Get()->position;
  // The element is given no content, so its bounds are set by hand to the size of the box. The
  // copy is taken afterwards because Draw finds the box from it.
  area.Get()->bounds = Rect::FromSize(corner.x, corner.y, box.Width(), box.Height());
  area_ = *area.Get();
  if (id != 0) area.WithId(id).Tooltip(HoverText());
}

void pieChart_c::Build() {
  // PartsToShow relies on the largest coming first; equal values keep the order in which they were
  // added.
  std::ranges::stable_sort(slices_, std::greater(), &pieSlice_s::value);
  shown_ = PartsToShow(slices_);
  AssignSectors(shown_);
  FreeImage(std::exchange(image_, 0));
  image_ = PaintPie(shown_, radius_);
}

std::u16string pieChart_c::HoverText() const {
  std::u16string text = Format(u"%-20s~ ", title_);
  for (const pieSlice_s& slice : slices_) {
    AppendFormattedN(kHoverTextLimit, text, u"~", u"%-20s %20s", slice.name, Grouped(slice.value * kHoverScale));
  }
  return text;
}

std::u16string pieChart_c::AmountText(double value) const {
  return Format(u"%s %s", Grouped(value / divisor_), unitText_);
}

void pieChart_c::Draw() {
  const EngGuiInfo_s* panel = PanelOfWindow(window_);
  if (panel == nullptr || !panel->elements) return;
  if (image_ == 0) Build();
  if (image_ == 0) return;
  // Worked out at each drawing, so that the chart follows the panel as it scrolls.
  const Rect box = panel->elements->ScreenBounds(area_);
  const Rect clip = panel->elements->ScrollArea();
  const ScopedFont outerFont;
  SelectFont(FONT_HEADER);

  DrawBox(box, clip);
  DrawGuiText(CentredLeft(box, title_), box.top + 5, title_, &clip, GC_MAIN_TEXT);
  // Raised 20 pixels above the middle, towards the title and away from the legend.
  const Point centre{box.left + box.Width() / 2, box.top + box.Height() / 2 - 20};
  DrawImage(image_, centre.x - radius_, centre.y - radius_, &clip, imageColor_);
  DrawCircle(centre.x, centre.y, radius_, kWhite, &clip);
  DrawLegend(box, clip);
  DrawTotal(box, clip);
}

void pieChart_c::DrawLegend(const Rect& box, const Rect& clip) const {
  // Room for four lines, 72 pixels, is kept however many parts there are; with fewer, the space at
  // the bottom stays empty.
  int y = box.bottom - kMostParts * kLegendPitch;
  for (const pieSlice_s& part : shown_) {
    ShadeRect({box.left + 10, y, box.left + 18, y + TextHeight()}, part.color, &clip);
    DrawGuiText(box.left + 20, y, part.name, &clip, GC_MAIN_TEXT);
    DrawGuiText(box.left + 140, y, AmountText(part.value), &clip, GC_MAIN_TEXT);
    y += kLegendPitch;
  }
}

void pieChart_c::DrawTotal(const Rect& box, const Rect& clip) const {
  // The shown parts add up to the same total as all the slices, since "Other" holds the rest.
  const std::u16string total = AmountText(Sum(shown_));
  const int left = CentredLeft(box, total);
  const int y = box.top + 30;
  ShadeRect({left - 2, y, left + TextWidth(total) + 4, y + TextHeight()}, kTotalBarColor, &clip);
  DrawGuiText(left, y, total, &clip, kTotalColor);
}

}  // namespace qv
