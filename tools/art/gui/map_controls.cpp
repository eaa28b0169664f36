// What the interface lays over the map: theatre box buttons, markers, and the air counters' frames and icons.
#include <span>

#include "art/content.h"
#include "art/families.h"
#include "art/gui/style.h"
#include "art/symbols/badge.h"

namespace qv::art {
namespace {

// Normal, selected and inactive, each also under the pointer. In the campaign the game lays a box's status strip over
// the top of its button, so the icon sits low, clear of the strip.
void PaintTheatreButton(Canvas& cell, Box box, int index) {
  constexpr int kAxisTheatres = 8;
  constexpr std::string_view kTheatres[] = {
      ":axis-emblem", "sailing", ":fir-tree",      "west",     "account_balance", ":peaks",
      ":palm-tree",   "shield",  ":soviet-emblem", ":derrick", "ac_unit",         "wb_twilight",
  };
  const int theatre = index / kSwitchCells;
  const int pair = index % kSwitchCells / 2;
  const Look look = {.hovered = index % 2 == 1, .on = pair == 1, .disabled = pair == 2};
  PaintPlate(cell, box, theatre < kAxisTheatres ? Skin::Axis : Skin::Soviet, look, 3);
  PaintPictogram(cell, {kTheatres[theatre]}, Square({11, 13.5}, 13), InkOf(look));
}

// From best to worst: the bar shortens as it reddens. A thin strip along the top of the cell, which is left clear
// below it.
void PaintTheatreStatus(Canvas& cell, Box box, int level) {
  const Colour colours[] = {Paint("good"), Mix(Paint("good"), Paint("fair"), 0.55), Paint("fair"), Paint("poor"),
                            Paint("bad")};
  cell.RoundRect({box.x, box.y, box.width, 5}, 1.5).Fill(Paint("edge"));
  for (int pip = 0; pip < 5; ++pip) {
    cell.Rect({1.5 + 4 * pip, 1, 3, 3}).Fill(pip < 5 - level ? colours[level] : Paint("plate"));
  }
}

Canvas EventsSign(bool lit) {
  Canvas sign(128, 34);
  const Look look = {.on = lit};
  PaintPlate(sign, sign.Bounds(), Skin::Menu, look, 6);
  PaintPictogram(sign, {"newspaper"}, Square({20, 17}, 22), InkOf(look));
  sign.Text("NEW EVENTS", {38, 17}, {14, Face::CondensedBold, Align::Left, 0.4}).Fill(InkOf(look));
  return sign;
}

CellPainter AirIcons(std::span<const std::string_view> names, Colour ink) {
  return [=](Canvas& cell, Box box, int index) {
    KeepMargins(cell, box);
    PaintPictogram(cell, {names[index]}, box.Inset(1), ink);
  };
}

// From full to nearly empty.
void PaintReadiness(Canvas& cell, Box box, int index) {
  const int tenths = 10 - index;
  const Colour colour = Paint(tenths > 7 ? "good" : tenths > 5 ? "fair" : tenths > 3 ? "poor" : "bad");
  cell.RoundRect(box, 2).Fill(Paint("ink")).RoundRect(box.Inset(1), 1).Fill(Paint("edge"));
  cell.Rect({2, 2, 1.0 + 3 * tenths, 7}).Fill(colour);
}

void DrawAirIcons() {
  // Advance, retreat, flexible and hold; then arriving and leaving.
  constexpr std::string_view kStances[] = {"keyboard_double_arrow_up",
                                           "keyboard_double_arrow_down",
                                           "swap_vert",
                                           "push_pin",
                                           "flight_land",
                                           "flight_takeoff"};
  // By day, by day and night, by night, resting, mixed.
  constexpr std::string_view kMissions[] = {"light_mode", "contrast", "dark_mode", "hotel", "shuffle"};
  constexpr std::string_view kTies[] = {":headquarters", "anchor", "link"};
  Canvas sheet(175, 82);
  PaintCells(sheet, {6, 20, 20}, AirIcons(kStances, kWhite));
  PaintCells(sheet, {5, 20, 20, 0, 0, {0, 20}}, AirIcons(kMissions, kWhite));
  PaintCells(sheet, {3, 20, 20, 0, 0, {0, 40}}, AirIcons(kTies, kWhite));
  PaintCells(sheet, {10, 35, 11, 0, 5, {0, 60}}, PaintReadiness);
  SaveGui(sheet, "AOG-icons-white.tga");
  SaveGui(Sheet({6, 20, 20}, AirIcons(kStances, Paint("edge"))), "AOG-icons-black.tga");
}

Canvas CounterFrame(Colour colour, double width) {
  Canvas frame(41, 41);
  frame.RoundRect(frame.Bounds().Inset(0.5), 3).Stroke(Paint("edge"), 1);
  frame.RoundRect(frame.Bounds().Inset(1 + width / 2), 2).Stroke(colour, width);
  return frame;
}

Canvas CounterShadow() {
  Canvas shadow(41, 41);
  shadow.RoundRect(shadow.Bounds().Inset(2), 3).Fill(Faded(kBlack, 0.55)).Blur(1);
  return shadow;
}

// Strips of four widths for a counter's left edge.
Canvas CounterFlags(Colour colour) {
  Canvas strips(31, 12);
  double x = 0;
  for (const double width : {10, 8, 6, 4}) {
    strips.Rect({x, 0, width, 12}).Fill(Paint("edge")).Rect({x, 0, width - 1, 12}).Fill(colour);
    x += width + 1;
  }
  return strips;
}

// A pin whose point is the middle of the hex: for the Axis, the Soviet side, and both. The game draws it the same
// size at every zoom, before the counters: its head stands just above a counter at the nearest zoom, and is no larger
// than it must be to read, since at the far zooms it lies over the hexes to the north.
void PaintObjective(Canvas& cell, Box box, int owner) {
  constexpr Point kHead = {55, 23};
  constexpr double kRadius = 13;
  const bool shared = owner > kSoviet;
  KeepMargins(cell, box);
  cell.Path("M49 31H61L55 53z").FillOutlined(shared ? Paint("chosen") : Tone("side.rim", owner), Paint("edge"), 1);
  if (shared) {
    PaintDisc(cell, kHead, kRadius, Paint("ground"), Paint("chosen"));
  } else {
    PaintSideBadge(cell, owner, kHead, kRadius);
  }
  PaintPictogram(cell, {"emoji_events"}, Square(kHead, 17), shared ? Paint("chosen") : Tone("side.rim", owner));
}

Canvas Marker(Colour colour, std::string_view icon = {}) {
  Canvas marker(32, 32);
  PaintDisc(marker, marker.Bounds().Centre(), 16, colour, Paint("ink"));
  if (!icon.empty()) PaintPictogram(marker, {icon}, marker.Bounds().Inset(5), Paint("chosen"));
  return marker;
}

void DrawMarkers() {
  SaveGui(Sheet({3, 110, 110}, PaintObjective), "objectives-01.tga");
  SaveGui(Marker(Paint("ground"), "emoji_events"), "scorepoints.tga");
  SaveGui(Marker(Paint("ground"), "anchor"), "anchor.tga");
  SaveGui(Marker(Darker(Paint("dim"), 0.35)), "grey_circle.bmp");
  SaveGui(Marker(Tone("side", kSoviet)), "red_circle.bmp");
}

}  // namespace

void DrawMapControls() {
  DrawMarkers();
  SaveGui(Sheet({72, 22, 22, 0, kSwitchCells}, PaintTheatreButton), "JumpMapButton.tga");
  SaveGui(Sheet({5, 22, 9}, PaintTheatreStatus), "SoftFactor22x22.tga");
  SaveGui(Sheet({kSwitchCells, 32, 32, 0, 3},
                [](Canvas& cell, Box box, int index) {
                  PaintButton(cell, box, {"factory"}, Skin::Menu, SwitchLook(index));
                }),
          "FactoryButton.tga");
  SaveGui(EventsSign(false), "new-game-event-2a.tga");
  SaveGui(EventsSign(true), "new-game-event-2text.tga");
  DrawAirIcons();
  SaveGui(CounterFrame(Paint("good"), 1), "frame-green.tga");
  SaveGui(CounterFrame(Paint("bad"), 1), "frame-red.tga");
  SaveGui(CounterFrame(Paint("ink"), 1), "frame-white.tga");
  SaveGui(CounterFrame(Paint("chosen"), 2), "frame-highlight.tga");
  SaveGui(CounterShadow(), "framesShadow.tga");
  SaveGui(CounterFlags(Paint("bad")), "AOG-red flag.tga");
  SaveGui(CounterFlags(Paint("ink")), "AOG-white flag.tga");
}

}  // namespace qv::art
